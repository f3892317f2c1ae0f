#pragma once
// The board of this game, built from a board template: its cells, the free
// rectangles of the table around it, and whether dragged pieces show a clue.
#include <string>
#include <vector>

#include "generation/BoardTemplate.h"
#include "play/Board.h"

namespace play {

class BlockBoard : public Board {
public:
    static constexpr int MAX_WIDTH = 15;
    static constexpr int MAX_HEIGHT = 12;

    std::vector<tessera::generation::PlaceDefinition> places;
    std::vector<tessera::generation::SlotDefinition> slotDefs;
    tessera::generation::BoardPicture picture;  // title, kind and colour of the picture

    bool ShowClue() const { return showClue; }

    // Builds the slots from slotTemplate (a template path), centred on the
    // world origin whatever the board object's own position.
    void Initialize(const std::string& slotTemplate);

    // Takes width, height, cells and places from a template read from disk.
    void Configure(const tessera::generation::BoardTemplate& board);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool showClue = true;
};

}  // namespace play
