// Drawing a frame: world sprites through the main camera, then the UI canvases.
#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/EngineState.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextCheck.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A plain rectangle of an Image without a picture: white, tinted when drawn.
const ImageSource& WhiteImage() {
    static const ImageSource white{"", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                                       "<rect width='4' height='4' fill='#ffffff'/></svg>"};
    return white;
}

// The side that upright pictures of one colour are rasterised at: a few
// texels look the same drawn at any size.
constexpr int PLAIN_TEXELS = 4;

Vec2i PixelSize(Vec2 size) {
    return {std::max(1, static_cast<int>(std::lround(size.x))), std::max(1, static_cast<int>(std::lround(size.y)))};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void DrawMesh(EngineState& s, const Camera& cam, const SpriteRenderer& r) {
    const Transform& t = r.GetTransform();
    const Vec3 scale = t.LossyScale();
    const float angle = t.Rotation();
    const Vec2 origin = t.Position().xy();
    s.meshVertices.clear();
    for (const Vertex& v : r.mesh) {
        const Vec2 world = origin + Rotate({v.position.x * scale.x, v.position.y * scale.y}, angle);
        s.meshVertices.push_back({cam.WorldToScreenPoint({world, 0}).xy(), Multiply(v.color, r.color)});
    }
    s.platform->DrawTriangles(s.meshVertices);
}

void DrawSprite(EngineState& s, const Camera& cam, SpriteRenderer& r) {
    if (!r.mesh.empty()) {
        if (r.color.a > 0) DrawMesh(s, cam, r);
        return;
    }
    const Transform& t = r.GetTransform();
    const Vec3 scale = t.LossyScale();
    const float ppu = cam.PixelsPerUnit();
    const Vec2 pixels{std::abs(r.size.x * scale.x) * ppu, std::abs(r.size.y * scale.y) * ppu};
    if (pixels.x < 0.5f || pixels.y < 0.5f || r.color.a <= 0) return;
    const float angle = t.Rotation();
    const Vec2i texels = r.plain && angle == 0 ? Vec2i{PLAIN_TEXELS, PLAIN_TEXELS} : PixelSize(pixels);
    const TextureInfo tex = s.textures->Image(r.cached, r.image, texels, s.frame);
    if (!tex.Valid()) return;
    const Vec2 shift{(0.5f - r.pivot.x) * r.size.x * scale.x, (0.5f - r.pivot.y) * r.size.y * scale.y};
    const Vec3 centerWorld{t.Position().xy() + Rotate(shift, angle), 0};
    DrawCommand cmd;
    cmd.texture = tex.id;
    cmd.source = r.sourceRect;
    if (r.flipX) {
        cmd.source.x += cmd.source.width;
        cmd.source.width = -cmd.source.width;
    }
    cmd.center = cam.WorldToScreenPoint(centerWorld).xy();
    cmd.size = pixels;
    cmd.angle = angle;
    cmd.tint = r.color;
    s.platform->Draw(cmd);
}

struct UiPass {
    EngineState& s;
    float canvasScale;

    void Node(GameObject& g, const RectTransform::ScreenQuad& quad, bool clipped, RectI clip) {
        if (!g.ActiveSelf()) return;
        if (g.GetComponent<RectMask>()) {
            clip = clipped ? Intersect(clip, quad.Bounds()) : quad.Bounds();
            clipped = true;
        }
        for (int i = 0; i < g.ComponentCount(); ++i) {
            Component* c = g.ComponentAt(i);
            if (!c->IsEnabled() || c->IsDestroyed()) continue;
            if (auto* image = dynamic_cast<Image*>(c))
                DrawImage(*image, quad, clipped, clip);
            else if (auto* text = dynamic_cast<Text*>(c))
                DrawText(*text, quad, clipped, clip);
        }
        for (int i = 0; i < g.ChildCount(); ++i) {
            GameObject* child = g.Child(i);
            if (RectTransform* r = child->Rect()) Node(*child, quad.Child(*r), clipped, clip);
        }
    }

    void DrawImage(Image& image, const RectTransform::ScreenQuad& quad, bool clipped, RectI clip) {
        if (image.color.a <= 0 || image.fillAmount <= 0) return;
        Vec2 size = quad.PixelSize();
        if (image.preserveAspect && image.spriteAspect > 0 && size.y > 0) {
            if (size.x / size.y > image.spriteAspect)
                size.x = size.y * image.spriteAspect;
            else
                size.y = size.x / image.spriteAspect;
        }
        if (size.x < 0.5f || size.y < 0.5f) return;
        const bool plain = image.sprite.path.empty() && image.sprite.svgText.empty();
        DrawCommand cmd;
        if (plain && quad.angle == 0) {
            // An upright plain rectangle is filled, not drawn from a picture:
            // a full-screen shade or curtain holds no pixels at all.
            cmd.kind = DrawCommand::Kind::Rectangle;
        } else {
            // Turned, it is a white picture of its own size (turned edges are smoothed as a picture's).
            // Shown smaller than at rest (its scale animated), the size it will rest at.
            const Vec2 shrink{std::abs(quad.scale.x) / canvasScale, std::abs(quad.scale.y) / canvasScale};
            const bool shrunk = shrink.x > 0.01f && shrink.y > 0.01f && shrink.x < 0.999f && shrink.y < 0.999f;
            const Vec2i rest = shrunk ? PixelSize({size.x / shrink.x, size.y / shrink.y}) : Vec2i{};
            const TextureInfo tex =
                s.textures->Image(image.cached, plain ? WhiteImage() : image.sprite, PixelSize(size), s.frame, rest);
            if (!tex.Valid()) return;
            cmd.texture = tex.id;
        }
        const float fill = std::min(1.0f, image.fillAmount);
        const float from = image.fillFromRight ? 1 - fill : 0;
        cmd.source = {from, 0, fill, 1};
        cmd.size = {size.x * fill, size.y};
        // The edge it fills from stays put.
        const float shift = size.x * (1 - fill) * 0.5f;
        cmd.center = quad.Center() + Rotate({image.fillFromRight ? shift : -shift, 0}, quad.angle);
        cmd.angle = quad.angle;
        cmd.tint = image.color;
        cmd.clip = clipped;
        cmd.clipRect = clip;
        s.platform->Draw(cmd);
    }

    void DrawText(Text& text, const RectTransform::ScreenQuad& quad, bool clipped, RectI clip) {
        if (text.color.a <= 0 || text.GetText().empty()) return;
        // Laid out at the scale it is drawn at once that holds still (a picture
        // shown smaller keeps crisp, unscaled text); animated scales stretch
        // the canvas-scale layout instead of rasterising the text every frame.
        const float drawn = std::abs(quad.scale.y);
        const float scale = drawn > 0 ? text.LayoutScaleFor(drawn, canvasScale) : canvasScale;
        const Vec2 extra{quad.scale.x / scale, quad.scale.y / scale};
        const Vec2 rectPixels{quad.size.x * scale, quad.size.y * scale};
        auto& pieces = text.Layout(scale, rectPixels.x, rectPixels.y);
        const Vec2 block = text.LayoutSize();
        if (TextCheck::Enabled()) TextCheck::See(text, block, rectPixels);
        const int column = text.Column(), row = static_cast<int>(text.alignment) / 3;
        // Upper-left of the block relative to the rect's centre, unscaled pixels.
        const float left = column == 0 ? -rectPixels.x / 2 : column == 1 ? -block.x / 2 : rectPixels.x / 2 - block.x;
        const float top = row == 0 ? rectPixels.y / 2 : row == 1 ? block.y / 2 : -rectPixels.y / 2 + block.y;
        const Vec2 center = quad.Center();
        for (auto& piece : pieces) {
            const TextureInfo tex = s.textures->Text(piece.cached, piece.text, piece.pixelSize, piece.bold, s.frame);
            if (!tex.Valid()) continue;
            const Vec2 local{left + piece.offset.x + piece.size.x / 2, top + piece.offset.y + piece.size.y / 2};
            DrawCommand cmd;
            cmd.texture = tex.id;
            cmd.center = center + Rotate({local.x * extra.x, local.y * extra.y}, quad.angle);
            cmd.size = {piece.size.x * std::abs(extra.x), piece.size.y * std::abs(extra.y)};
            cmd.angle = quad.angle;
            cmd.tint = piece.hasColor ? Multiply(piece.color, {1, 1, 1, text.color.a}) : text.color;
            cmd.clip = clipped;
            cmd.clipRect = clip;
            s.platform->Draw(cmd);
        }
    }
};

}  // namespace

void EngineState::Draw() {
    Camera* cam = Camera::Main();
    textures->BeginFrame();
    platform->BeginFrame(cam ? cam->background : Color::Black());
    if (cam) {
        drawList.clear();
        for (SpriteRenderer* r : sprites)
            if (r->IsActiveAndEnabled() && (!r->image.path.empty() || !r->image.svgText.empty() || !r->mesh.empty()))
                drawList.push_back(r);
        std::sort(drawList.begin(), drawList.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
            if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            return a->Serial() < b->Serial();
        });
        for (SpriteRenderer* r : drawList) DrawSprite(*this, *cam, *r);
    }
    // By sorting order, ties in registration order. A scene has a handful of
    // canvases: an insertion sort in the kept list allocates nothing, where
    // std::stable_sort asks for a buffer every frame.
    canvasList.assign(canvases.begin(), canvases.end());
    for (size_t i = 1; i < canvasList.size(); ++i) {
        Canvas* c = canvasList[i];
        size_t j = i;
        for (; j > 0 && canvasList[j - 1]->sortingOrder > c->sortingOrder; --j) canvasList[j] = canvasList[j - 1];
        canvasList[j] = c;
    }
    for (Canvas* c : canvasList) {
        if (!c->IsActiveAndEnabled()) continue;
        UiPass pass{*this, c->ScaleFactor()};
        pass.Node(*c->GetGameObject(), RectTransform::CanvasQuad(*c), false, {});
    }
    platform->EndFrame();
    textures->Sweep(frame);
}

}  // namespace engine
