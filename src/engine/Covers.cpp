#include "engine/Covers.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawPath.h"
#include "engine/PixelSnap.h"

namespace engine {

RectI PlainRect(const DrawCommand& command, int screenHeight) {
    // Placed as a picture rasterised at the drawn size would be copied.
    const float left = command.center.x - command.size.x * 0.5f;
    const float top = static_cast<float>(screenHeight) - (command.center.y + command.size.y * 0.5f);
    const PixelSpan across = SnapSpan(left, command.size.x, std::max(1, static_cast<int>(std::lround(command.size.x))));
    const PixelSpan down = SnapSpan(top, command.size.y, std::max(1, static_cast<int>(std::lround(command.size.y))));
    return {across.start, down.start, across.length, down.length};
}

void Covers::Find(const RecordedFrame& frame, int screenHeight,
                  const std::function<std::optional<PictureCover>(TextureId)>& pictureOf) {
    covers.clear();
    for (size_t i = 0; i < frame.calls.size(); ++i) {
        const RecordedCall& call = frame.calls[i];
        const DrawCommand& c = call.command;
        if (call.vertexCount != 0 || c.angle != 0 || ToByte(c.tint.a) != 255 || !(c.source == Rect{0, 0, 1, 1})) continue;
        // A filled rectangle is a cover of one colour, at any size.
        const std::optional<PictureCover> tex = c.kind == DrawCommand::Kind::Rectangle
                                                    ? PictureCover{{1, 1}, {0, 0, 1, 1}, true}
                                                    : pictureOf(c.texture);
        if (!tex || tex->solid.width <= 0) continue;
        RectI covered;
        if (tex->uniform) {
            // A plain opaque rectangle hides all that lies under it, at any size.
            covered = PlainRect(c, screenHeight);
        } else {
            const PixelSpan across = SnapSpan(c.center.x - c.size.x * 0.5f, c.size.x, tex->texels.x);
            const PixelSpan down =
                SnapSpan(static_cast<float>(screenHeight) - (c.center.y + c.size.y * 0.5f), c.size.y, tex->texels.y);
            if (across.length == tex->texels.x && down.length == tex->texels.y) {
                covered = {across.start + tex->solid.x, down.start + tex->solid.y, tex->solid.width, tex->solid.height};
            } else {
                // Scaled (a dialog growing in): its opaque middle, scaled, less
                // the pixels whose filtering may reach a texel outside it.
                const float kx = static_cast<float>(across.length) / static_cast<float>(tex->texels.x);
                const float ky = static_cast<float>(down.length) / static_cast<float>(tex->texels.y);
                const int margin = static_cast<int>(std::ceil(std::max(kx, ky))) + 1;
                const int x0 = across.start + static_cast<int>(std::ceil(static_cast<float>(tex->solid.x) * kx)) + margin;
                const int y0 = down.start + static_cast<int>(std::ceil(static_cast<float>(tex->solid.y) * ky)) + margin;
                const int x1 = across.start + static_cast<int>(std::floor(static_cast<float>(tex->solid.x + tex->solid.width) * kx)) - margin;
                const int y1 = down.start + static_cast<int>(std::floor(static_cast<float>(tex->solid.y + tex->solid.height) * ky)) - margin;
                if (x1 - x0 < 64 || y1 - y0 < 64) continue;  // not worth the care
                covered = {x0, y0, x1 - x0, y1 - y0};
            }
        }
        if (c.clip) {
            // The clip stands on the lower-left corner; ours hang from the top.
            const RectI& k = c.clipRect;
            covered = Overlap(covered, {k.x, screenHeight - (k.y + k.height), k.width, k.height});
        }
        if (covered.width > 0) covers.emplace_back(i, covered);
    }
}

RectI Covers::After(size_t index) const {
    RectI best;
    for (const auto& [call, covered] : covers)
        if (call > index && static_cast<long>(covered.width) * covered.height > static_cast<long>(best.width) * best.height)
            best = covered;
    return best;
}

bool Covers::HiddenAfter(const RecordedFrame& frame, size_t index, int screenHeight) const {
    if (covers.empty()) return false;
    const DrawCommand& c = frame.calls[index].command;
    // A tinted picture's draws are counted to earn its tinted copy: skipping
    // some would make what it looks like depend on how long a cover stayed.
    if (ToByte(c.tint.r) != 255 || ToByte(c.tint.g) != 255 || ToByte(c.tint.b) != 255 || ToByte(c.tint.a) != 255) return false;
    // Turned pictures are drawn from a copy turned to the nearest step: any
    // angle stays inside the circle through the corners.
    const float reach = c.angle == 0 ? 0 : std::hypot(c.size.x, c.size.y) * 0.5f;
    const Vec2 half = c.angle == 0 ? c.size * 0.5f : Vec2{reach, reach};
    constexpr float MARGIN = 2;  // smoothing reaches a pixel past the edge
    const float top = static_cast<float>(screenHeight) - c.center.y;
    const RectI box{static_cast<int>(std::floor(c.center.x - half.x - MARGIN)), static_cast<int>(std::floor(top - half.y - MARGIN)),
                    static_cast<int>(std::ceil(2 * (half.x + MARGIN))) + 1, static_cast<int>(std::ceil(2 * (half.y + MARGIN))) + 1};
    for (const auto& [call, covered] : covers)
        if (call > index && Overlap(covered, box) == box) return true;
    return false;
}

}  // namespace engine
