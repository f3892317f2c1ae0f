/*
 * Draws a board's picture as three SVG layers of one common size and tints the colour layer. Build
 * fills the renderers, then shows the colour kept for the board or, failing that, the template's
 * own. Firing changeColorEvent reaches SetNextColor, which steps through the cycle, applies the
 * colour and writes it to the preferences under the board's name. Build sets that name, so a
 * colour picked before it is shown but not kept.
 */
#include "character/BoardPicture.h"

#include <algorithm>
#include <array>
#include <utility>

#include "character/PictureArt.h"
#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"

namespace character {

core::HexColor BoardPicture::ColorFromName(std::string_view name) {
    using H = core::HexColor;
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
    // The value is packed as 0xRRGGBB: 0xFF8000 gives red 1, green 128 / 255 (about 0.5) and blue
    // 0. Alpha is fixed at 1.
    const auto v = static_cast<uint32_t>(value);
    return {static_cast<float>((v >> 16) & 0xFF) / 255, static_cast<float>((v >> 8) & 0xFF) / 255,
            static_cast<float>(v & 0xFF) / 255, 1};
}

core::HexColor BoardPicture::NextColor(core::HexColor value) {
    const auto& colors = core::Constants::HexColors;
    const auto at = std::find(colors.begin(), colors.end(), value);
    // A colour off the cycle counts as its first entry.
    const size_t i = at == colors.end() ? 0 : static_cast<size_t>(at - colors.begin());
    // The remainder wraps the last entry round to the first.
    return colors[(i + 1) % colors.size()];
}

void BoardPicture::OnEnable() {
    // Passing this as the owner lets OnDisable drop the subscription, so the event doesn't call a
    // disabled picture.
    if (changeColorEvent) changeColorEvent->Subscribe([this] { SetNextColor(); }, this);
}

void BoardPicture::OnDisable() {
    if (changeColorEvent) changeColorEvent->Unsubscribe(this);
}

void BoardPicture::Build(const tessera::generation::BoardTemplate& board, std::string_view name) {
    boardName = std::string(name);
    const engine::Vec2 size = art::PictureSize(board);
    auto draw = [size](engine::SpriteRenderer* renderer, std::string svg) {
        if (!renderer) return;
        renderer->image = {"", std::move(svg)};
        renderer->size = size;
    };
    draw(pictureSpriteRenderer, art::ColorLayerSvg(board));
    draw(featuresSpriteRenderer, art::FeaturesSvg(board));
    draw(outlineSpriteRenderer, art::OutlineSvg(board));
    // Shows the colour without saving it: building a board leaves its preferences as they were.
    SetColor(StoredColor(board, boardName));
}

core::HexColor BoardPicture::StoredColor(const tessera::generation::BoardTemplate& board, std::string_view name) {
    const core::HexColor own = ColorFromName(board.picture.color);
    const std::string key = core::PlayerPreferences::BoardColor(name);
    return engine::Prefs::HasKey(key) ? static_cast<core::HexColor>(engine::Prefs::GetInt(key, static_cast<int>(own))) : own;
}

void BoardPicture::SetColor(core::HexColor value) {
    color = value;
    if (!pictureSpriteRenderer) return;
    pictureSpriteRenderer->color = ToColor(value);
    // White means no colour: the layer is hidden and the outline drawing shows.
    pictureSpriteRenderer->SetEnabled(value != core::HexColor::None);
}

void BoardPicture::SetNextColor() {
    const core::HexColor next = NextColor(color);
    SetColor(next);
    // Without a name there is no key to save under, so the change lasts only as long as this
    // picture.
    if (boardName.empty()) return;
    engine::Prefs::SetInt(core::PlayerPreferences::BoardColor(boardName), static_cast<int>(next));
    engine::Prefs::Save();
}

}  // namespace character
