#pragma once
// The picture under the board's cells, drawn from the cells themselves: the
// colour layer in the picture's colour, a soft grid and a crisp outline.
#include <string_view>

#include "core/BaseComponent.h"
#include "core/HexColor.h"
#include "engine/SpriteRenderer.h"

namespace play {

class BlockBoard;
class BlockGame;

class BoardPicture : public core::BaseComponent {
public:
    engine::SpriteRenderer* pictureSpriteRenderer = nullptr;  // the colour layer
    engine::SpriteRenderer* outlineSpriteRenderer = nullptr;  // grid and outline
    core::HexColor color = core::HexColor::DarkGreen;
    BlockGame* Game = nullptr;

    void Awake() override;
    // Draws the picture of the board's cells; the stored colour of the board
    // (boardName + "_Color") wins over the template's.
    void Build(const BlockBoard& board, std::string_view boardName);
    virtual void SetColor(core::HexColor value);

    // The HexColor of a colour name ("DarkGreen"); DarkGreen when unknown.
    static core::HexColor ColorFromName(std::string_view name);
    static engine::Color ToColor(core::HexColor value);
};

}  // namespace play
