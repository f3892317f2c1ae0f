#pragma once
// The picture under the board's cells, drawn from the cells themselves: the
// colour layer in the picture's colour, the features in shades of it, a soft
// grid and a crisp outline. The colour cycles on the in-game colour button
// and is kept per board (board name + "_Color").
#include <string>
#include <string_view>

#include "core/BaseComponent.h"
#include "core/HexColor.h"
#include "engine/Event.h"
#include "engine/SpriteRenderer.h"
#include "generation/BoardTemplate.h"

namespace character {

class BoardPicture : public core::BaseComponent {
public:
    engine::SpriteRenderer* pictureSpriteRenderer = nullptr;  // the colour layer
    engine::SpriteRenderer* featuresSpriteRenderer = nullptr;  // shades over the colour
    engine::SpriteRenderer* outlineSpriteRenderer = nullptr;  // grid and outline
    core::HexColor color = core::HexColor::DarkGreen;
    // The in-game screen's colour button, configured by the scene that has one.
    engine::Event<>* changeColorEvent = nullptr;

    // Draws the board's picture; the stored colour of the board wins over the template's.
    virtual void Build(const tessera::generation::BoardTemplate& board, std::string_view boardName);
    virtual void SetColor(core::HexColor value);
    // The colour after the current one in the cycle, applied and kept for the board.
    void SetNextColor();
    const std::string& BoardName() const { return boardName; }

    void OnEnable() override;
    void OnDisable() override;

    // The HexColor of a colour name ("DarkGreen"); DarkGreen when unknown.
    static core::HexColor ColorFromName(std::string_view name);
    static engine::Color ToColor(core::HexColor value);
    // The colour a board's picture shows: the one chosen for it and kept, else its template's.
    static core::HexColor StoredColor(const tessera::generation::BoardTemplate& board, std::string_view boardName);
    // The colour that follows value in the cycle (Orange for one not in it).
    static core::HexColor NextColor(core::HexColor value);

private:
    std::string boardName;
};

}  // namespace character
