#pragma once
// The painter: a child paints a picture of up to 15 x 12 cells over the sky,
// erases, puts eyes on it, picks its colour, undoes, clears (by holding), and
// sees at once whether the pieces can cover it: the badge reads "ready" with
// the number of pieces, or "not yet". A ready picture saves as a board.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "menus/PaintGrid.h"
#include "menus/TileWorker.h"
#include "menus/MenuScreen.h"

namespace ui {
class Button;
}

namespace menus {

void BuildPainterScene();

class PainterUI : public MenuScreen<PainterUI> {
public:
    enum class Tool { Paint, Erase, Eyes };
    // Up to this many cells the badge is answered in the frame of the stroke;
    // larger pictures are searched on the worker thread.
    static constexpr int SAME_FRAME_CELLS = 60;

    // Configured by the builder.
    std::vector<engine::Image*> cells;  // index x + y * 15
    std::vector<engine::Image*> eyes;   // one per cell, hidden unless an eye sits there
    std::array<ui::Button*, 3> toolButtons{};
    engine::RectTransform* toolMarker = nullptr;
    std::vector<ui::Button*> colorButtons;
    engine::RectTransform* colorMarker = nullptr;
    ui::Button* undoButton = nullptr;
    ui::Button* saveButton = nullptr;
    ui::Button* backButton = nullptr;
    engine::Image* badgeFace = nullptr;
    engine::Image* badgeIcon = nullptr;
    engine::Text* badgeCount = nullptr;

    void Start() override;
    void OnUpdate() override;

    // What the finger does on the grid.
    void BeginStroke();
    void TouchCell(int x, int y);
    void EndStroke();
    void ClearPicture();
    // The back button: with unsaved paint it asks first (keep painting or leave).
    void Leave();
    engine::GameObject* LeaveCard() const { return leaveCard; }

    // Blocks until the search for the picture as it stands has answered
    // (tests: frames alone do not wait for another thread).
    void WaitForBadge();

    PaintGrid& Grid() { return grid; }
    const std::optional<tessera::generation::TileAnswer>& Badge() const { return badge; }

private:
    void SetTool(Tool tool);
    void SetColor(std::size_t index);
    void Refresh();
    void ShowBadge();
    void Save();
    void LeaveNow();

    PaintGrid grid;
    Tool tool = Tool::Paint;
    std::unique_ptr<TileWorker> worker;
    int askedVersion = -1;
    std::optional<tessera::generation::TileAnswer> badge;  // none while the search runs
    bool leaving = false;
    bool eyePlaced = false;  // this stroke has placed or taken its eye
    int savedVersion = 0;  // the grid's version as it was loaded or saved
    engine::GameObject* leaveCard = nullptr;
};

}  // namespace menus
