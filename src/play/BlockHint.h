#pragma once
// Where one piece of the solution belongs. Made hidden at its solved place;
// buying a hint reveals it, and it pulses on the board until the level ends.
#include <vector>

#include "core/BaseComponent.h"
#include "engine/SpriteRenderer.h"

namespace play {

class BlockHint : public core::BaseComponent {
public:
    static constexpr float SPEED = 5;  // radians per second of the pulse

    engine::GameObject* visible = nullptr;  // scaled when revealed
    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<engine::Vec2i> shape;       // cell offsets from the anchor cell
    int blockId = 0;
    int angleIndex = 0;

    void Initialize(int col, int row);
    int Col() const { return col; }
    int Row() const { return row; }
    const std::vector<engine::Vec2i>& GetGridPositions() const { return gridPositions; }

    void OnEnable() override;
    void OnUpdate() override;

private:
    std::vector<engine::Vec2i> gridPositions;
    int col = 0;
    int row = 0;
    bool made = false;
    bool revealed = false;
};

}  // namespace play
