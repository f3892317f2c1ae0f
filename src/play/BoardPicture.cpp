/*
 * Draws the picture that lies under a board and gives it its colour. Build turns the board's slot
 * definitions into cells, makes one SVG text for the colour layer and one for the outline, and
 * gives both the same size so that they cover each other exactly. It then chooses between the
 * template's colour and the stored one and applies the result through SetColor. Either renderer
 * may be absent, and its layer is then left out.
 */
#include "play/BoardPicture.h"

#include <array>
#include <utility>

#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "play/BlockBoard.h"
#include "play/BlockGame.h"
#include "play/PlayArt.h"

namespace play {

// A Game that is already set is kept. Otherwise the search starts at this object and the nearest
// one upwards wins.
void BoardPicture::Awake() {
    BaseComponent::Awake();
    // The level controller of the scene, if there is one.
    for (engine::GameObject* go = GetGameObject(); go && !Game; go = go->Parent()) Game = go->GetComponent<BlockGame>();
}

core::HexColor BoardPicture::ColorFromName(std::string_view name) {
    using H = core::HexColor;
    // None is an entry of its own, so that name gives None and not the fallback for unknown names.
    static constexpr std::array<std::pair<std::string_view, H>, 12> NAMES = {{
        {"None", H::None}, {"DarkGreen", H::DarkGreen}, {"Red", H::Red}, {"LightGreen", H::LightGreen},
        {"Blue", H::Blue}, {"Turquoise", H::Turquoise}, {"Purple", H::Purple}, {"Orange", H::Orange},
        {"Yellow", H::Yellow}, {"LightPink", H::LightPink}, {"DarkPink", H::DarkPink}, {"Brown", H::Brown},
    }};
    for (const auto& [text, value] : NAMES)
        if (text == name) return value;
    return H::DarkGreen;
}

engine::Color BoardPicture::ToColor(core::HexColor value) {
    const auto v = static_cast<uint32_t>(value);
    // Red sits in the highest of the three bytes: 0xFF8000 gives 1, 128 / 255 (about 0.5) and 0,
    // with full opacity.
    return {static_cast<float>((v >> 16) & 0xFF) / 255, static_cast<float>((v >> 8) & 0xFF) / 255,
            static_cast<float>(v & 0xFF) / 255, 1};
}

void BoardPicture::Build(const BlockBoard& board, std::string_view boardName) {
    art::Cells cells;
    for (const auto& def : board.slotDefs) cells.push_back({def.x, def.y});
    // One cell is 0.8 world units wide, so 10 columns take 8 units plus the scaled margin on both
    // sides.
    constexpr float unitsPerSvg = 0.8f / art::CELL;
    const engine::Vec2 size{(static_cast<float>(board.width * art::CELL) + 2 * art::BOARD_MARGIN) * unitsPerSvg,
                            (static_cast<float>(board.height * art::CELL) + 2 * art::BOARD_MARGIN) * unitsPerSvg};
    if (pictureSpriteRenderer) {
        pictureSpriteRenderer->image = {"", art::BoardColorSvg(cells, board.width, board.height)};
        pictureSpriteRenderer->size = size;
    }
    if (outlineSpriteRenderer) {
        outlineSpriteRenderer->image = {"", art::BoardOutlineSvg(cells, board.width, board.height)};
        outlineSpriteRenderer->size = size;
    }
    core::HexColor chosen = ColorFromName(board.picture.color);
    const std::string key = core::PlayerPreferences::BoardColor(boardName);
    if (engine::Prefs::HasKey(key)) chosen = static_cast<core::HexColor>(engine::Prefs::GetInt(key, static_cast<int>(chosen)));
    // SetColor is virtual, so an override also sees this first colour.
    SetColor(chosen);
}

void BoardPicture::SetColor(core::HexColor value) {
    color = value;
    if (pictureSpriteRenderer) pictureSpriteRenderer->color = ToColor(value);
}

}  // namespace play
