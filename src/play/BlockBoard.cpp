/*
 * Turns a board template into slot objects on a centred grid. Configure must come before
 * Initialize, which reads the size and cell definitions it copied; while enabled, the board checks
 * itself on each piece put down.
 */
#include "play/BlockBoard.h"

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "play/BlockPiece.h"

namespace play {

void BlockBoard::Configure(const tessera::generation::BoardTemplate& board) {
    width = board.width;
    height = board.height;
    slotDefs = board.slotDefs;
    places = board.places;
    picture = board.picture;
}

void BlockBoard::Initialize(const std::string& slotTemplate) {
    constexpr float cell = core::Constants::BLOCK_SIZE;
    // Half the span between the outer cell centres: a width of 5 puts the columns at -2 to 2
    // cells.
    const engine::Vec2 c{cell * static_cast<float>(width - 1) / 2, cell * static_cast<float>(height - 1) / 2};
    // Cells without a definition stay nullptr, so readers must test each slot.
    slots.assign(static_cast<size_t>(width * height), nullptr);
    for (size_t i = 0; i < slotDefs.size(); ++i) {
        const auto& def = slotDefs[i];
        // A definition off the grid has no place in the slot array.
        if (def.x < 0 || def.x >= width || def.y < 0 || def.y >= height) continue;
        Slot* slot = engine::Templates::Instantiate<Slot>(slotTemplate, GetGameObject());
        if (!slot) continue;
        slot->id = static_cast<int>(i);
        slot->SetOccupied(false);
        slot->gridPosition = {def.x, def.y};
        slot->GetTransform().SetPosition({cell * static_cast<float>(def.x) - c.x, cell * static_cast<float>(def.y) - c.y, 0});
        // Row by row: with width 5, cell (3, 2) goes to index 13.
        slots[static_cast<size_t>(def.x + def.y * width)] = slot;
    }
    showClue = engine::Prefs::GetInt(core::PlayerPreferences::SHOW_BLOCK_CLUE, core::Constants::SHOW_BLOCK_CLUE_DEFAULT) > 0;
}

void BlockBoard::OnEnable() {
    BlockPiece::OnPutDownEvent.Subscribe([this](bool check) { CheckBoard(check); }, this);
}

void BlockBoard::OnDisable() { BlockPiece::OnPutDownEvent.Unsubscribe(this); }

}  // namespace play
