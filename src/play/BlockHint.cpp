#include "play/BlockHint.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Tween.h"

namespace play {

void BlockHint::Initialize(int c, int r) {
    col = c;
    row = r;
    gridPositions.clear();
    for (const engine::Vec2i p : shape) gridPositions.push_back({c + p.x, r + p.y});
}

void BlockHint::OnEnable() {
    // The first enable is the hint's creation (it is hidden right after); the
    // next one is the reveal.
    if (!made) {
        made = true;
        return;
    }
    if (revealed || !visible) return;
    revealed = true;
    visible->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    engine::Tweens::Scale(visible, {1, 1, 1}, 0.2f);
}

void BlockHint::OnUpdate() {
    if (!spriteRenderer) return;
    spriteRenderer->color.a = 0.7f + 0.3f * std::cos(SPEED * engine::Time::Now());
}

}  // namespace play
