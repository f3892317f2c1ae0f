#include "engine/sdl/SdlDrawing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/FadedCopy.h"
#include "engine/PixelSnap.h"
#include "engine/RectFill.h"
#include "engine/sdl/PixelView.h"
#include "engine/sdl/Stopwatch.h"

namespace engine::sdl {

SdlDrawing::~SdlDrawing() {
    for (auto& [id, texture] : textures) FreeTexture(texture);
    if (lastFrame) SDL_FreeSurface(lastFrame);
}

void SdlDrawing::Attach(SDL_Window* window_, SDL_Renderer* renderer_, bool software, bool keep, uint32_t opaque) {
    window = window_;
    renderer = renderer_;
    softwareRenderer = software;
    keepFrames = keep;
    opaqueFormat = opaque;
    copies.SetRenderer(renderer);
    rectangle.width = rectangle.height = 4;
    rectangle.opaque = rectangle.uniform = true;
    rectangle.solid = {0, 0, 4, 4};
    rectangle.colour = 0xFFFFFFFFu;
}

void SdlDrawing::BeginFrame(Color clear) {
    // The stretch buffer goes as soon as a frame scaled nothing big.
    if (!stretchUsed) std::vector<uint32_t>().swap(stretchBuffer);
    stretchUsed = false;
    frame.Begin(clear);
    under.FrameBegun();
}

void SdlDrawing::Draw(const DrawCommand& command) {
    if (command.tint.a <= 0 || command.size.x <= 0 || command.size.y <= 0) return;
    if (Texture* tex = PictureOf(command)) frame.Add(Landed(command, *tex));
}

void SdlDrawing::Present(bool whole) {
    // Only the software renderer keeps the last frame's pixels to draw over;
    // a GPU's back buffer is undefined after a swap.
    const std::vector<RectI> parts = ChangedAreas(shown, frame, outputSize);
    const bool partial = softwareRenderer && !whole && !keepFrames &&
                         AreaOf(parts) * 2 < static_cast<long>(outputSize.x) * outputSize.y;
    Replay(partial, parts);
    partialFrame = false;
    // Read back before presenting: after the swap the buffer's content is gone.
    if (keepFrames) {
        if (SDL_Surface* last = ReadFrame()) {
            if (lastFrame) SDL_FreeSurface(lastFrame);
            lastFrame = last;
        }
    }
    if (partial) {
        SDL_RenderFlush(renderer);
        std::vector<SDL_Rect> updated;
        for (const RectI& p : parts) updated.push_back({p.x, outputSize.y - (p.y + p.height), p.width, p.height});
        SDL_UpdateWindowSurfaceRects(window, updated.data(), static_cast<int>(updated.size()));
        ++framesInPart;
    } else {
        SDL_RenderPresent(renderer);
    }
    ++framesPresented;
    std::swap(shown, frame);
}

SDL_Surface* SdlDrawing::Screenshot(bool& owned) const {
    // Without kept frames, read what is there: the software renderer (and so
    // the offscreen mode) still holds the last presented frame.
    owned = !lastFrame;
    return lastFrame ? lastFrame : ReadFrame();
}

uint32_t SdlDrawing::OpaqueFormat() const { return opaqueFormat ? opaqueFormat : Uint32{SDL_PIXELFORMAT_ARGB8888}; }

TextureInfo SdlDrawing::AddTexture(SDL_Surface* surface, PixelFacts facts) {
    const Stopwatch watch(work.uploads);
    if (!facts.known) surface = ImageWorker::Prepared(surface, facts);
    if (!surface) return {};
    const int w = surface->w, h = surface->h;
    SDL_Texture* texture = nullptr;
    bool readable = false;
    if (softwareRenderer) {
        // Streaming: its pixels can be read back for turned and tinted copies.
        // An opaque picture's ARGB pixels are also the window's XRGB ones (its
        // unused byte stays 0xFF, so they still read as opaque ARGB).
        texture = SDL_CreateTexture(renderer, facts.opaque ? OpaqueFormat() : Uint32{SDL_PIXELFORMAT_ARGB8888},
                                    SDL_TEXTUREACCESS_STREAMING, w, h);
        if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        readable = texture != nullptr;
    }
    if (!texture) {
        // From the pixels' bytes, ARGB whatever the surface says (see Prepared).
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    SDL_FreeSurface(surface);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const TextureId id = nextTexture++;
    Texture entry;
    entry.texture = texture;
    entry.width = w;
    entry.height = h;
    entry.readable = readable;
    entry.solid = facts.solid;
    entry.opaque = facts.opaque;
    entry.uniform = facts.uniform;
    entry.colour = facts.colour;
    textures[id] = entry;
    return {id, w, h};
}

void SdlDrawing::FreeTexture(Texture& texture) {
    SDL_DestroyTexture(texture.texture);
    CopyCache::FreeCopies(texture);
}

SdlDrawing::PixelBytes SdlDrawing::HeldPixels() const {
    PixelBytes held;
    for (const auto& [id, texture] : textures) {
        held.pictures += int64_t{4} * texture.width * texture.height;
        held.copies += CopyCache::BytesOfCopies(texture);
    }
    held.copies += static_cast<int64_t>(under.Bytes());
    return held;
}

void SdlDrawing::ReleaseTexture(TextureId id) {
    auto it = textures.find(id);
    if (it == textures.end()) return;
    FreeTexture(it->second);
    textures.erase(it);
}

void SdlDrawing::SetClip(bool clip, const RectI& rect) {
    if (clip == clipOn && (!clip || rect == clipRect)) return;
    clipOn = clip;
    clipRect = rect;
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // Our rectangles stand on the lower-left corner, SDL's hang from the top.
    const SDL_Rect sdlRect{rect.x, outputSize.y - (rect.y + rect.height), rect.width, rect.height};
    SDL_RenderSetClipRect(renderer, &sdlRect);
}

DrawCommand SdlDrawing::Landed(const DrawCommand& command, const Texture& tex) const {
    // A slow drifting square lands on the same pixels for several frames
    // running: recorded where it lands, those frames are alike and nothing is
    // drawn again. What reaches the screen is exactly what DrawNow makes of
    // the command either way.
    DrawCommand landed = command;
    const bool wholePicture = command.source == Rect{0, 0, 1, 1};
    const bool pictureSize = std::lround(command.size.x) == tex.width && std::lround(command.size.y) == tex.height;
    const float height = static_cast<float>(outputSize.y);
    if (softwareRenderer && wholePicture && pictureSize && command.angle != 0 && tex.readable &&
        tex.width * tex.height <= ANGLED_MAX_TEXELS && command.angle / 90.0f != std::floor(command.angle / 90.0f)) {
        // Drawn from the turned copy of the nearest step, at its own size.
        const float stepAngle = 360.0f / ANGLE_STEPS;
        const int step = AngleStep(command.angle);
        landed.size = {static_cast<float>(tex.width), static_cast<float>(tex.height)};
        landed.angle = static_cast<float>(step) * stepAngle;
        if (step != 0) {
            const Vec2i turned = CopyCache::AngledSize(tex.width, tex.height, step);
            const float halfW = static_cast<float>(turned.x) * 0.5f, halfH = static_cast<float>(turned.y) * 0.5f;
            landed.center.x = std::round(command.center.x - halfW) + halfW;
            landed.center.y = height - (std::round(height - command.center.y - halfH) + halfH);
            return landed;
        }
    }
    if (landed.angle != 0) return landed;
    // Upright at the picture's size: copied texel for texel from a whole pixel.
    const Rect& s = command.source;
    const int texelsX = std::max(1, static_cast<int>(std::lround(s.width * tex.width)));
    const int texelsY = std::max(1, static_cast<int>(std::lround(s.height * tex.height)));
    const PixelSpan across = SnapSpan(command.center.x - command.size.x * 0.5f, command.size.x, texelsX);
    const PixelSpan down = SnapSpan(height - (command.center.y + command.size.y * 0.5f), command.size.y, texelsY);
    if (across.length != texelsX || down.length != texelsY) return landed;
    landed.size = {static_cast<float>(texelsX), static_cast<float>(texelsY)};
    landed.center.x = static_cast<float>(across.start) + landed.size.x * 0.5f;
    landed.center.y = height - (static_cast<float>(down.start) + landed.size.y * 0.5f);
    return landed;
}

void SdlDrawing::Replay(bool partial, const std::vector<RectI>& parts) {
    if (softwareRenderer) FindCovers();
    if (!partial) {
        ReplayPart(false, {});
        return;
    }
    // What each call may touch, once, so a part skips the calls outside it.
    callBounds.resize(frame.calls.size());
    for (size_t c = 0; c < frame.calls.size(); ++c) callBounds[c] = CallBounds(frame, frame.calls[c], outputSize);
    for (const RectI& part : parts) ReplayPart(true, part);
}

void SdlDrawing::ReplayPart(bool partial, const RectI& area) {
    partialFrame = partial;
    frameArea = area;
    SetClip(partial, area);
    if (softwareRenderer) FindCovers();
    const size_t start = partial || !softwareRenderer ? 0 : DrawStillBeginning();
    SDL_SetRenderDrawColor(renderer, ToByte(frame.clear.r), ToByte(frame.clear.g), ToByte(frame.clear.b), 255);
    if (start > 0) {
        // Cleared and drawn already: the kept picture.
    } else if (partial) {
        // Clearing ignores the clip: fill just the part instead.
        const SDL_Rect part{area.x, outputSize.y - (area.y + area.height), area.width, area.height};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &part);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(renderer);
    }
    std::vector<SDL_Vertex> corners;
    for (size_t c = start; c < frame.calls.size(); ++c) {
        if (partial && Overlap(callBounds[c], area).width <= 0) continue;
        const RecordedCall& call = frame.calls[c];
        if (call.vertexCount == 0) {
            if (covers.HiddenAfter(frame, c, outputSize.y)) continue;
            // Only big pictures are worth looking for what hides them, and
            // turned ones (balloons behind the dialog), drawn from a turned copy.
            const bool big = call.command.size.x * call.command.size.y >= 40000;
            DrawNow(call.command, (big || call.command.angle != 0) && !covers.Empty() ? covers.After(c) : RectI{});
            continue;
        }
        SetClip(partial, area);
        if (softwareRenderer &&
            FillInSurface(&frame.vertices[call.firstVertex], call.vertexCount, partial, area, covers.After(c)))
            continue;
        corners.resize(call.vertexCount);
        for (size_t i = 0; i < call.vertexCount; ++i) {
            const Vertex& v = frame.vertices[call.firstVertex + i];
            corners[i].position = {v.position.x, static_cast<float>(outputSize.y) - v.position.y};
            corners[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
            corners[i].tex_coord = {0, 0};
        }
        SDL_RenderGeometry(renderer, nullptr, corners.data(), static_cast<int>(corners.size()), nullptr, 0);
    }
}

size_t SdlDrawing::DrawStillBeginning() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const size_t rowPixels = surface ? static_cast<size_t>(surface->w) : 0;
    const StillBeginning::Plan plan =
        under.PlanFor(frame, shown, surface ? rowPixels * static_cast<size_t>(surface->h) : 0);
    if (!surface || surface->format->BytesPerPixel != 4 || plan.step == StillBeginning::Step::Whole) return 0;
    const bool again = plan.step == StillBeginning::Step::Make;
    if (again) {
        // Drawn on the window as usual, then its pixels are kept.
        SetClip(false, {});
        SDL_SetRenderDrawColor(renderer, ToByte(frame.clear.r), ToByte(frame.clear.g), ToByte(frame.clear.b), 255);
        SDL_RenderClear(renderer);
        for (size_t i = 0; i < plan.calls; ++i) DrawNow(frame.calls[i].command);
        under.Made(frame, plan.calls);
    }
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        under.Forget();
        return again ? plan.calls : 0;
    }
    std::vector<uint32_t>& kept = under.Pixels();
    if (again) {
        kept.resize(rowPixels * static_cast<size_t>(surface->h));
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&kept[rowPixels * static_cast<size_t>(y)], PixelAt(surface, 0, y), rowPixels * 4);
    } else {
        // What an opaque picture drawn later hides (the dialog's face) is not
        // copied back; a row at a time, through the cache, for what is drawn next.
        const RectI cut = Overlap(covers.After(under.Calls() - 1), {0, 0, surface->w, surface->h});
        for (int y = 0; y < surface->h; ++y) {
            const uint32_t* from = &kept[rowPixels * static_cast<size_t>(y)];
            if (cut.width > 0 && y >= cut.y && y < cut.y + cut.height) {
                std::memcpy(PixelAt(surface, 0, y), from, static_cast<size_t>(cut.x) * 4);
                const int right = cut.x + cut.width;
                std::memcpy(PixelAt(surface, right, y), from + right, static_cast<size_t>(surface->w - right) * 4);
            } else {
                std::memcpy(PixelAt(surface, 0, y), from, rowPixels * 4);
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    under.Used();
    ++framesOverKept;
    return under.Calls();
}

void SdlDrawing::FindCovers() {
    covers.Find(frame, outputSize.y, [this](TextureId id) -> std::optional<PictureCover> {
        auto it = textures.find(id);
        if (it == textures.end()) return std::nullopt;
        return PictureCover{{it->second.width, it->second.height}, it->second.solid, it->second.uniform};
    });
}

void SdlDrawing::CopyAround(SDL_Texture* source, const RectI& texels, const RectI& dst, const RectI& cut) {
    for (const RectI& strip : StripsAround(dst, cut)) {
        if (strip.width <= 0 || strip.height <= 0) continue;
        const SDL_Rect to{strip.x, strip.y, strip.width, strip.height};
        const SDL_Rect part{texels.x + strip.x - dst.x, texels.y + strip.y - dst.y, strip.width, strip.height};
        SDL_RenderCopy(renderer, source, &part, &to);
    }
}

DrawFacts SdlDrawing::FactsOf(const Texture& tex, const DrawCommand& command) const {
    DrawFacts facts;
    facts.software = softwareRenderer;
    facts.readable = tex.readable;
    facts.uniform = tex.uniform;
    facts.opaque = tex.opaque;
    facts.solidMiddle = tex.solid.width > 0 && tex.solid.height > 0;
    facts.wholePicture = command.source == Rect{0, 0, 1, 1};
    facts.texels = {tex.width, tex.height};
    facts.angle = command.angle;
    facts.tint = command.tint;
    facts.rectangle = command.kind == DrawCommand::Kind::Rectangle;
    return facts;
}

Texture* SdlDrawing::PictureOf(const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::Rectangle) return &rectangle;
    auto it = textures.find(command.texture);
    return it == textures.end() ? nullptr : &it->second;
}

void SdlDrawing::DrawNow(const DrawCommand& command, const RectI& hidden) {
    Texture* found = PictureOf(command);
    if (!found) return;
    Texture& tex = *found;
    if (partialFrame) {
        const RectI inside = command.clip ? Overlap(command.clipRect, frameArea) : frameArea;
        if (inside.width <= 0 || inside.height <= 0) return;
        SetClip(true, inside);
    } else {
        SetClip(command.clip, command.clipRect);
    }
    DrawFacts facts = FactsOf(tex, command);
    for (;;) {
        const DrawPath path = ChooseDrawPath(facts);
        switch (path) {
            case DrawPath::Fill:
                FillUniform(tex, command, hidden);
                return;
            case DrawPath::QuarterTurned:
                if (DrawQuarterTurned(tex, command, facts, hidden)) return;
                facts.noQuarterCopy = true;
                break;
            case DrawPath::Angled:
                if (DrawAngled(tex, command, hidden)) return;
                facts.noAngledCopy = true;
                break;
            default:
                DrawFromPicture(tex, command, facts, path == DrawPath::Turned ? command.angle : 0, hidden);
                return;
        }
    }
}

namespace {

// Source: normalised, lower-left origin -> texel rectangle from the top.
SDL_Rect SourceTexels(const Rect& s, int width, int height) {
    SDL_Rect src;
    src.x = static_cast<int>(std::lround(s.x * width));
    src.y = static_cast<int>(std::lround((1.0f - s.y - s.height) * height));
    src.w = std::max(1, static_cast<int>(std::lround(s.width * width)));
    src.h = std::max(1, static_cast<int>(std::lround(s.height * height)));
    return src;
}

}  // namespace

bool SdlDrawing::DrawQuarterTurned(Texture& tex, const DrawCommand& command, DrawFacts facts, const RectI& hidden) {
    const int quarter = ((static_cast<int>(command.angle / 90.0f) % 4) + 4) % 4;
    SDL_Texture* turned = copies.QuarterTurned(tex, quarter);
    if (!turned) return false;
    const Vec2 size = quarter % 2 == 1 ? Vec2{command.size.y, command.size.x} : command.size;
    SDL_SetTextureColorMod(turned, ToByte(command.tint.r), ToByte(command.tint.g), ToByte(command.tint.b));
    SDL_SetTextureAlphaMod(turned, ToByte(command.tint.a));
    facts.source = DrawFacts::Source::QuarterCopy;
    facts.angle = 0;
    // Sideways only when the turn really changes the drawn shape.
    const bool sideways = size.x != command.size.x;
    facts.texels = sideways ? Vec2i{tex.height, tex.width} : Vec2i{tex.width, tex.height};
    DrawUpright(tex, turned, facts, command, size, {0, 0, facts.texels.x, facts.texels.y}, hidden);
    return true;
}

bool SdlDrawing::DrawAngled(Texture& tex, const DrawCommand& command, const RectI& hidden) {
    const int step = AngleStep(command.angle);
    // A tint held still (a faint drifting square) is baked into the copy:
    // a tinted copy takes the slow blending path.
    Color tint = command.tint;
    SDL_Texture* turned = nullptr;
    if (!(tint == Color::White()) && copies.SteadyTinted(tex, tint)) {
        turned = copies.AngledCopy(tex, step, true);
        if (turned) tint = Color::White();
    }
    if (!turned) turned = copies.AngledCopy(tex, step, false);
    if (!turned) return false;
    int turnedW = 0, turnedH = 0;
    SDL_QueryTexture(turned, nullptr, nullptr, &turnedW, &turnedH);
    const Vec2 size = command.size;
    const float kx = size.x / static_cast<float>(tex.width), ky = size.y / static_cast<float>(tex.height);
    const float drawW = turnedW * kx, drawH = turnedH * ky;
    const SDL_FRect dst{std::round(command.center.x - drawW * 0.5f),
                        std::round(static_cast<float>(outputSize.y) - command.center.y - drawH * 0.5f), drawW, drawH};
    SDL_SetTextureColorMod(turned, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(turned, ToByte(tint.a));
    // Drawn at its own size, the part an opaque picture drawn later hides is left out.
    const RectI whole{static_cast<int>(dst.x), static_cast<int>(dst.y), turnedW, turnedH};
    const RectI cut = drawW == static_cast<float>(turnedW) && drawH == static_cast<float>(turnedH) ? Overlap(hidden, whole)
                                                                                                    : RectI{};
    if (cut.width > 0 && cut.height > 0)
        CopyAround(turned, {0, 0, turnedW, turnedH}, whole, cut);
    else
        SDL_RenderCopyF(renderer, turned, nullptr, &dst);
    return true;
}

void SdlDrawing::DrawFromPicture(Texture& tex, const DrawCommand& command, DrawFacts facts, float angle,
                                  const RectI& hidden) {
    SDL_Texture* source = tex.texture;
    facts.angle = angle;
    facts.uniform = false;  // past the fill: a one-colour picture here is turned (a full turn), drawn as any
    if (WantsTintedCopy(facts)) {
        if (SDL_Texture* tinted = copies.SteadyTinted(tex, command.tint)) {
            source = tinted;
            facts.source = DrawFacts::Source::TintedCopy;
            facts.tint = Color::White();
        }
    }
    const Color& tint = facts.tint;
    SDL_SetTextureColorMod(source, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(source, ToByte(tint.a));
    if (source == tex.texture) {
        const bool blend = !tex.opaque || command.tint.a < 1;
        if (blend != tex.blending) {
            SDL_SetTextureBlendMode(tex.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            tex.blending = blend;
        }
    }
    const SDL_Rect src = SourceTexels(command.source, tex.width, tex.height);
    if (angle == 0) {
        facts.texels = {src.w, src.h};
        DrawUpright(tex, source, facts, command, command.size, src, hidden);
        return;
    }
    const float left = command.center.x - command.size.x * 0.5f;
    const float top = static_cast<float>(outputSize.y) - (command.center.y + command.size.y * 0.5f);
    const SDL_FRect dst{left, top, command.size.x, command.size.y};
    ++turnedCopies;
    // Our angles turn counter-clockwise with y up; SDL's turn clockwise.
    SDL_RenderCopyExF(renderer, source, &src, &dst, -angle, nullptr, SDL_FLIP_NONE);
}

void SdlDrawing::DrawUpright(Texture& tex, SDL_Texture* source, DrawFacts facts, const DrawCommand& command, Vec2 size,
                              const SDL_Rect& texelRect, const RectI& hidden) {
    // Whole-pixel edges: a sprite rasterised at its drawn size is copied
    // texel for texel, the fast path and the crisp one.
    const float left = command.center.x - size.x * 0.5f;
    const float top = static_cast<float>(outputSize.y) - (command.center.y + size.y * 0.5f);
    const PixelSpan across = SnapSpan(left, size.x, facts.texels.x), down = SnapSpan(top, size.y, facts.texels.y);
    const SDL_Rect dst{across.start, down.start, across.length, down.length};
    const bool unscaled = dst.w == facts.texels.x && dst.h == facts.texels.y;
    if (!unscaled) ++scaledCopies;
    const RectI dstI{dst.x, dst.y, dst.w, dst.h};
    const RectI cut = unscaled ? Overlap(hidden, dstI) : RectI{};
    facts.landed = {dst.w, dst.h};
    facts.cut = cut.width > 0 && cut.height > 0;
    // The picture's own size, for its opaque middle.
    if (facts.source == DrawFacts::Source::Picture && facts.wholePicture) facts.texels = {tex.width, tex.height};
    const RectI texelsI{texelRect.x, texelRect.y, texelRect.w, texelRect.h};
    for (;;) {
        switch (ChooseDrawPath(facts)) {
            case DrawPath::FadedOnWindow:
                // A big picture fading in or out (scaled or not): the renderer's
                // slow paths; ours blends on the window's pixels.
                if (FadeOnWindow(tex, texelRect, dst, hidden, ToByte(facts.tint.a))) return;
                facts.noFade = true;
                continue;
            case DrawPath::CutAround:
                CopyAround(source, texelsI, dstI, cut);
                return;
            case DrawPath::SolidMiddle: {
                // A panel drawn whole, untinted: inside its rounded corners every
                // pixel is opaque, so that part is copied, not blended (a third of
                // the dialog's frame was its face blended pixel by pixel).
                const SDL_Rect inside{dst.x + tex.solid.x, dst.y + tex.solid.y, tex.solid.width, tex.solid.height};
                const SDL_Rect insideTexels{tex.solid.x, tex.solid.y, tex.solid.width, tex.solid.height};
                if (!CopyIntoSurface(tex, {inside.x, inside.y, inside.w, inside.h})) {
                    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
                    SDL_RenderCopy(renderer, source, &insideTexels, &inside);
                    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
                }
                CopyAround(source, texelsI, dstI, {inside.x, inside.y, inside.w, inside.h});
                return;
            }
            default:
                SDL_RenderCopy(renderer, source, &texelRect, &dst);
                return;
        }
    }
}

SDL_Surface* SdlDrawing::ReadFrame() const {
    // The renderer's size now, not the last one we heard of: between F11 and
    // its resize event the output is already bigger, and reading it all into a
    // buffer of the old size wrote past its end.
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return nullptr;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return nullptr;
    const SDL_Rect whole{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    // The back buffer's alpha means nothing; a screenshot is opaque.
    for (int y = 0; y < frame->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < frame->w; ++x) row[x] |= 0xFF000000u;
    }
    return frame;
}

}  // namespace engine::sdl
