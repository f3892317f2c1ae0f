/*
 * Builds a shaded overlay with one panel of labels from rows that must arrive in display order,
 * since nothing here sorts or ranks them. Open creates everything once and does not keep the rows,
 * so newer scores need a new screen. The close button and the back check in EngineUpdate both end
 * in Close, which destroys the overlay's object.
 */
#include "services/LeaderboardScreen.h"

#include <algorithm>

#include "engine/Language.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "services/PlatformUi.h"

namespace tessera::services {
namespace {

constexpr engine::Color SHADE{0, 0, 0, 0.6f};

}  // namespace

LeaderboardScreen* LeaderboardScreen::Open(const std::vector<LeaderboardRow>& rows) {
    engine::BuildScope scope;
    engine::GameObject* root = PlatformUi::CreateOverlay("Leaderboard", SHADE);
    auto* screen = root->AddComponent<LeaderboardScreen>();
    engine::GameObject* panel = PlatformUi::AddPanel(root, {640, 500})->GetGameObject();
    PlatformUi::AddLabel(panel, "Title", engine::Tr("LEADERBOARD"), {0, 210}, {600, 50}, 36);
    if (rows.empty()) PlatformUi::AddLabel(panel, "Empty", engine::Tr("NO SCORES YET"), {0, 40}, {600, 40}, 28);

    const size_t shown = std::min(rows.size(), ROWS_SHOWN);
    for (size_t i = 0; i < shown; ++i) {
        // Rows step down by 40: the first sits at 150 and the eighth at 150 - 7 * 40 = -130, still
        // above the close button at -205.
        const float y = 150 - static_cast<float>(i) * 40;
        PlatformUi::AddLabel(panel, "Rank", "#" + std::to_string(rows[i].rank), {-250, y}, {80, 36}, 26);
        PlatformUi::AddLabel(panel, "Name", rows[i].playerName, {-40, y}, {300, 36}, 26);
        PlatformUi::AddLabel(panel, "Score", std::to_string(rows[i].value), {220, y}, {160, 36}, 26);
    }
    PlatformUi::AddButton(panel, "Close", engine::Tr("CLOSE"), {0, -205}, {220, 60}, [screen] { screen->Close(); });
    return screen;
}

void LeaderboardScreen::Close() { engine::Destroy(GetGameObject()); }

void LeaderboardScreen::EngineUpdate() {
    if (PlatformUi::TakeBack(*this)) Close();
}

}  // namespace tessera::services
