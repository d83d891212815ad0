#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include "engine/core/EngineLog.h"
#include "engine/gui/InputField.h"
#include "engine/net/NetworkInterfaces.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/render/TextMeasurer.h"
#include "engine/sdl/PngRowReader.h"

namespace engine {

namespace {

constexpr int kTextCacheLimit = 512;
constexpr std::int64_t kTextIdleFrames = 120;  // unused this long: freed
constexpr std::int64_t kTextSweepFrames = 30;
// PNG pictures of this many pixels or more go to their texture in strips of
// about kStripBytes, never decoded whole beside it.
constexpr int kStripPixels = 256 * 256;
constexpr int kStripBytes = 64 * 1024;

// What the painter needs to know of a picture's pixels, gathered a row at a
// time: whether every pixel is opaque, and where its alpha covers.
struct PixelScan {
    PixelScan(int width, int height) : width(width), profile(width, height) {}
    void Row(const std::uint8_t* rgba) {
        profile.AddRow(rgba + 3, 4);
        for (int x = 0; x < width && opaque; ++x) opaque = rgba[x * 4 + 3] == 255;
    }
    int width;
    InteriorProfile::Builder profile;
    bool opaque = true;
};

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

struct TextureEntry {
    SDL_Texture* texture = nullptr;
    Vec2 size;
    InteriorProfile profile;
    bool opaque = false;  // every pixel's alpha full
    std::string file;  // loaded from it, and again from it after an unload
};

struct TextKey {
    std::string font;
    int size;
    bool wrap;
    int wrapWidth;
    std::string text;
    bool operator<(const TextKey& o) const {
        return std::tie(font, size, wrap, wrapWidth, text) < std::tie(o.font, o.size, o.wrap, o.wrapWidth, o.text);
    }
};

struct TextEntry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::int64_t lastUsed = 0;
};

class SdlDevice final : public RenderDevice {
public:
    SdlDevice(SDL_Renderer* renderer, std::string folder, FontTable fonts)
        : renderer_(renderer), folder_(std::move(folder)), fonts_(std::move(fonts)) {
        textures_.emplace_back();  // id 0: none
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        snapToPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        flipLayers_ = info.name && std::strncmp(info.name, "opengl", 6) == 0;
    }
    ~SdlDevice() override {
        for (auto& t : textures_)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : text_) SDL_DestroyTexture(t.texture);
        for (auto& l : layers_)
            if (l.texture) SDL_DestroyTexture(l.texture);
        for (auto& [file, f] : openFonts_)
            if (f.font) TTF_CloseFont(f.font);
    }

    TextureId Texture(std::string_view name) override {
        DropReleasedRuntimeSprites();
        auto it = byName_.find(name);
        if (it != byName_.end()) {
            Reload(textures_[it->second]);
            return it->second;
        }
        if (auto pixels = RuntimeSprites::Main().Pixels(name)) {
            const TextureId id = Upload(*pixels);
            byName_.emplace(std::string(name), id);
            if (id) runtimeNames_.emplace(std::string(name), pixels);
            return id;
        }
        const std::string path = folder_ + "/" + std::string(name) + ".png";
        TextureId id = 0;
        if (TextureEntry e = FromFile(path); e.texture) {
            textures_.push_back(std::move(e));
            id = static_cast<TextureId>(textures_.size() - 1);
        }
        if (id == 0) LogError("Sprite file \"" + path + "\" could not be loaded: " + IMG_GetError());
        byName_.emplace(std::string(name), id);
        return id;
    }

    void Unload(TextureId id) override {
        if (id <= 0 || id >= static_cast<int>(textures_.size())) return;
        TextureEntry& e = textures_[id];
        if (!e.texture || e.file.empty()) return;
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }

    void SkipPendingClear() override {
        if (!painting_) clearPending_ = false;
    }

    Vec2 TextureSize(TextureId id) const override {
        return id > 0 && id < static_cast<int>(textures_.size()) ? textures_[id].size : Vec2{};
    }

    bool TextureOpaque(TextureId id) const override {
        return id > 0 && id < static_cast<int>(textures_.size()) && textures_[id].texture && textures_[id].opaque;
    }

    const InteriorProfile& MaskProfile(TextureId id) override {
        static const InteriorProfile none;
        return id > 0 && id < static_cast<int>(textures_.size()) ? textures_[id].profile : none;
    }

    // The window's clear waits for the first thing drawn on it: an opaque
    // layer copied over the whole window holds the clear colour already, and
    // filling the window twice is a frame's worth of pixels for nothing.
    void Clear(Color c) override {
        clearColor_ = c;
        clearPending_ = true;
    }

    // Before drawing on the window (or reading or showing it).
    void ClearIfPending() {
        if (!clearPending_ || painting_) return;
        clearPending_ = false;
        const Color c = clearColor_;
        SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        SDL_RenderClear(renderer_);
    }

    void DrawMesh(const Mesh2D& mesh, TextureId id) override {
        if (mesh.Empty()) return;
        TextureEntry* e = id > 0 && id < static_cast<int>(textures_.size()) ? &textures_[id] : nullptr;
        if (e) Reload(*e);
        Submit(e ? e->texture : nullptr, mesh);
    }

    void SetClip(const PixelRect* r) override {
        if (!r) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        const int x0 = static_cast<int>(std::floor(r->x)), y0 = static_cast<int>(std::floor(r->y));
        const int x1 = static_cast<int>(std::ceil(r->x + r->width)), y1 = static_cast<int>(std::ceil(r->y + r->height));
        SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        if (painting_) {
            rect.x -= painting_->x, rect.y -= painting_->y;
            if (painting_->flipped) rect.y = painting_->h - rect.y - rect.h;
        }
        // SDL treats an empty clip as "no clip"; an empty mask must hide everything.
        if (rect.w == 0 || rect.h == 0) rect = {-10, -10, 1, 1};
        SDL_RenderSetClipRect(renderer_, &rect);
    }

    void DrawText(std::string_view utf8, const TextStyle& style, const Placement2D& place, Vec2 box) override {
        if (utf8.empty()) return;
        const TextEntry* t = Text(utf8, style, style.wrap ? static_cast<int>(box.x) : 0);
        if (!t) return;
        float x = 0.f;
        if (style.align == TextAlign::Centre) x = (box.x - t->w) * 0.5f;
        if (style.align == TextAlign::Right) x = box.x - t->w;
        const float y = (box.y - t->h) * 0.5f;
        const Placement2D at{place.Apply({x, y}), place.ax, place.ay};
        textQuad_.Clear();
        mesh::AddQuad(textQuad_, at, {float(t->w), float(t->h)}, {0.f, 0.f}, style.color);
        Submit(t->texture, textQuad_);
    }

    // Layout measures every text of every frame, and the font may be set to
    // another size in between: measurements are kept, as drawn text is.
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override {
        if (utf8.empty()) return {};
        TextKey& key = lookup_;
        key.font.assign(FontFile(style));
        key.size = FontSize(style);
        key.wrap = false;
        key.wrapWidth = 0;
        key.text.assign(utf8);  // NUL-terminated, in storage kept between calls
        auto it = measured_.find(key);
        if (it == measured_.end()) {
            TTF_Font* font = Font(style);
            if (!font) return {};
            int w = 0, h = 0;
            TTF_SizeUTF8(font, key.text.c_str(), &w, &h);
            it = measured_.emplace(key, Measured{{float(w), float(h)}, 0}).first;
        }
        it->second.lastUsed = frame_;
        return it->second.size;
    }

    float LineSkip(const TextStyle& style) {
        TTF_Font* font = Font(style);
        return font ? float(TTF_FontLineSkip(font)) : style.sizePixels * 1.2f;
    }

    Vec2 OutputSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {float(w), float(h)};
    }

    bool BeginLayer(int slot, bool opaque, const PixelRect& area) override {
        if (slot < 0 || !SDL_RenderTargetSupported(renderer_)) return false;
        if (static_cast<std::size_t>(slot) >= layers_.size()) layers_.resize(slot + 1);
        Layer& l = layers_[slot];
        int ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer_, &ww, &wh);
        const SDL_Rect want = WholePixels(area, ww, wh);
        if (want.w <= 0 || want.h <= 0) return false;
        // Kept while it holds the area and is not far larger: a layer covers
        // only what its run draws.
        const bool fits = l.texture && l.w >= want.w && l.h >= want.h && l.w * l.h <= 2 * want.w * want.h + 64 * 64;
        if (l.texture && !fits) {
            SDL_DestroyTexture(l.texture);
            l.texture = nullptr;
        }
        if (!l.texture) {
            const int w = std::min(ww, (want.w + 31) / 32 * 32), h = std::min(wh, (want.h + 31) / 32 * 32);
            l.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!l.texture) return false;
            l.w = w, l.h = h;
            SDL_SetTextureScaleMode(l.texture, SDL_ScaleModeNearest);  // copied pixel for pixel
        }
        // What was drawn into a cleared layer with ordinary blending holds
        // colours already multiplied by their alpha: over the window it goes
        // with "one, one minus source alpha", which gives exactly the pixels
        // drawing straight onto the window would. An opaque layer replaces.
        const SDL_BlendMode over = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (SDL_SetTextureBlendMode(l.texture, opaque ? SDL_BLENDMODE_NONE : over) != 0) return false;
        if (SDL_SetRenderTarget(renderer_, l.texture) != 0) return false;
        l.x = std::min(want.x, ww - l.w), l.y = std::min(want.y, wh - l.h);
        l.flipped = flipLayers_;
        l.opaque = opaque;
        painting_ = &l;
        const Color c = opaque ? clearColor_ : Color{0.f, 0.f, 0.f, 0.f};
        SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        SDL_RenderClear(renderer_);
        return true;
    }

    void EndLayer() override {
        painting_ = nullptr;
        SDL_SetRenderTarget(renderer_, nullptr);
    }

    void DrawLayer(int slot, const PixelRect& area) override {
        if (slot < 0 || static_cast<std::size_t>(slot) >= layers_.size() || !layers_[slot].texture) return;
        const Layer& l = layers_[slot];
        SDL_Rect r = WholePixels(area, l.x + l.w, l.y + l.h);
        const int x0 = std::max(r.x, l.x), y0 = std::max(r.y, l.y);
        r = {x0, y0, r.x + r.w - x0, r.y + r.h - y0};
        if (r.w <= 0 || r.h <= 0) return;
        int ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer_, &ww, &wh);
        if (l.opaque && r.x == 0 && r.y == 0 && r.w == ww && r.h == wh) clearPending_ = false;
        ClearIfPending();
        const int tx = r.x - l.x, ty = r.y - l.y;
        if (!l.flipped) {
            const SDL_Rect from{tx, ty, r.w, r.h};
            SDL_RenderCopy(renderer_, l.texture, &from, &r);
            return;
        }
        const SDL_Rect from{tx, l.h - ty - r.h, r.w, r.h};
        SDL_RenderCopyEx(renderer_, l.texture, &from, &r, 0.0, nullptr, SDL_FLIP_VERTICAL);
    }

    // Frees text nobody drew for a while, so changing numbers (a loading
    // percentage, a counter running up) don't pile up: each is a texture.
    void EndFrame() {
        ++frame_;
        if (frame_ % kTextSweepFrames != 0 && text_.size() <= kTextCacheLimit) return;
        for (auto it = text_.begin(); it != text_.end();) {
            if (frame_ - it->second.lastUsed > kTextIdleFrames || text_.size() > kTextCacheLimit) {
                SDL_DestroyTexture(it->second.texture);
                it = text_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = measured_.begin(); it != measured_.end();) {
            if (frame_ - it->second.lastUsed > kTextIdleFrames || measured_.size() > kTextCacheLimit)
                it = measured_.erase(it);
            else
                ++it;
        }
    }

private:
    struct Layer {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;      // the texture's size
        int x = 0, y = 0;      // the window pixel its top-left holds
        bool flipped = false;  // painted upside down
        bool opaque = false;
    };

    // The whole pixels `r` touches, within (0, 0)..(w, h).
    static SDL_Rect WholePixels(const PixelRect& r, int w, int h) {
        const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, w);
        const int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, h);
        const int x1 = std::clamp(static_cast<int>(std::ceil(r.x + r.width)), 0, w);
        const int y1 = std::clamp(static_cast<int>(std::ceil(r.y + r.height)), 0, h);
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // The software renderer truncates positions to whole pixels, and turns
    // any two consecutive triangles it takes for an upright rectangle into
    // one copy whose top and height it truncates apart. Fractional
    // rectangles meeting at a row so leave that row unpainted (dark seams
    // between liquid bands and along streams), and with whole-pixel
    // positions its test also takes some other triangle pairs for
    // rectangles (one right angle on their shared edge) and paints the wrong
    // area. So there: positions are rounded to whole pixels, so edges that
    // meet in the mesh meet in pixels; pairs that truly are upright
    // rectangles go in alone and keep the fast copy; every other triangle
    // goes in alone, where nothing can be merged. Accelerated renderers
    // rasterise fractional positions exactly and get the mesh as it is.
    void Submit(SDL_Texture* tex, const Mesh2D& mesh) {
        ClearIfPending();
        scratch_.resize(mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Vertex& v = mesh.vertices[i];
            Vec2 p = snapToPixels_ ? Vec2{std::floor(v.position.x + 0.5f), std::floor(v.position.y + 0.5f)}
                                   : v.position;
            if (painting_) {
                p.x -= float(painting_->x), p.y -= float(painting_->y);
                if (painting_->flipped) p.y = float(painting_->h) - p.y;
            }
            scratch_[i] = {{p.x, p.y},
                           {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                           {v.uv.x, v.uv.y}};
        }
        const int vertices = static_cast<int>(scratch_.size());
        const int* index = mesh.indices.data();
        const int count = static_cast<int>(mesh.indices.size());
        if (!snapToPixels_) {
            SDL_RenderGeometry(renderer_, tex, scratch_.data(), vertices, index, count);
            return;
        }
        for (int i = 0; i + 3 <= count;) {
            const int n = i + 6 <= count && UprightRectangle(index + i) ? 6 : 3;
            SDL_RenderGeometry(renderer_, tex, scratch_.data(), vertices, index + i, n);
            i += n;
        }
    }

    // Whether the two triangles at `t` (six indices into scratch_) tile an
    // upright rectangle of positive size, split along a diagonal, in one
    // colour, with the texture running the same way as the screen: exactly
    // what a copy draws.
    bool UprightRectangle(const int* t) const {
        const int n = static_cast<int>(scratch_.size());
        for (int k = 0; k < 6; ++k)
            if (t[k] < 0 || t[k] >= n) return false;
        const SDL_Vertex& first = scratch_[t[0]];
        float x0 = first.position.x, x1 = x0, y0 = first.position.y, y1 = y0;
        for (int k = 1; k < 6; ++k) {
            const SDL_Vertex& v = scratch_[t[k]];
            if (std::memcmp(&v.color, &first.color, sizeof v.color) != 0) return false;
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        if (!(x1 > x0 && y1 > y0)) return false;
        // Each triangle: corners of the box, one at each of three different
        // corners; the two share one diagonal and so cover the box exactly.
        int corners[2] = {0, 0};
        float u[2][2] = {}, w[2][2] = {};
        bool seen[2][2] = {};
        for (int k = 0; k < 6; ++k) {
            const SDL_Vertex& v = scratch_[t[k]];
            const bool onLeft = v.position.x == x0, onRight = v.position.x == x1;
            const bool onTop = v.position.y == y0, onBottom = v.position.y == y1;
            if (!(onLeft || onRight) || !(onTop || onBottom)) return false;
            const int cx = onRight ? 1 : 0, cy = onBottom ? 1 : 0;
            const int bit = 1 << (cx + 2 * cy);
            if (corners[k / 3] & bit) return false;
            corners[k / 3] |= bit;
            if (seen[cx][cy] && (u[cx][cy] != v.tex_coord.x || w[cx][cy] != v.tex_coord.y)) return false;
            seen[cx][cy] = true;
            u[cx][cy] = v.tex_coord.x;
            w[cx][cy] = v.tex_coord.y;
        }
        if ((corners[0] | corners[1]) != 15) return false;
        const int shared = corners[0] & corners[1];
        if (shared != (1 | 8) && shared != (2 | 4)) return false;  // a diagonal
        return u[0][0] == u[0][1] && u[1][0] == u[1][1] && w[0][0] == w[1][0] && w[0][1] == w[1][1] &&
               u[1][0] > u[0][0] && w[0][1] > w[0][0];
    }

    const std::string& FontFile(const TextStyle& style) const {
        return style.fontFile.empty() ? fonts_.Resolve(style.language, style.face) : style.fontFile;
    }

    static int FontSize(const TextStyle& style) { return std::max(1, static_cast<int>(std::lround(style.sizePixels))); }

    // One open font per file, set to the size asked for: each open (file,
    // size) pair would hold its own FreeType face and shaping tables.
    // Changing the size drops the font's glyph cache, which only new text
    // and new measurements pay for.
    TTF_Font* Font(const TextStyle& style) {
        const std::string& file = FontFile(style);
        const int size = FontSize(style);
        auto it = openFonts_.find(file);
        if (it == openFonts_.end()) {
            TTF_Font* font = TTF_OpenFont(file.c_str(), size);
            if (!font && badFonts_.insert(file).second)
                LogError("Font file \"" + file + "\" could not be opened: " + TTF_GetError() + "; its text is not drawn");
            it = openFonts_.emplace(file, OpenFont{font, size}).first;
        }
        OpenFont& f = it->second;
        if (f.font && f.size != size && TTF_SetFontSize(f.font, size) == 0) f.size = size;
        return f.size == size ? f.font : nullptr;
    }

    const TextEntry* Text(std::string_view utf8, const TextStyle& style, int wrapWidth) {
        TTF_Font* font = Font(style);
        if (!font) return nullptr;
        // The key is filled in place, so finding a text drawn before allocates nothing.
        TextKey& key = lookup_;
        key.font.assign(FontFile(style));
        key.size = FontSize(style);
        key.wrap = style.wrap;
        key.wrapWidth = wrapWidth;
        key.text.assign(utf8);
        auto it = text_.find(key);
        if (it == text_.end()) {
            const SDL_Color white{255, 255, 255, 255};
            SDL_Surface* s = style.wrap && wrapWidth > 0
                                 ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, static_cast<Uint32>(wrapWidth))
                                 : TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
            if (!s) return nullptr;
            TextEntry e;
            e.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.w = s->w;
            e.h = s->h;
            SDL_FreeSurface(s);
            if (!e.texture) return nullptr;
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            it = text_.emplace(key, e).first;
        }
        it->second.lastUsed = frame_;
        return &it->second;
    }

    // The picture in `path`; no texture when it cannot be read.
    TextureEntry FromFile(const std::string& path) {
        if (TextureEntry e = FromPngRows(path); e.texture) {
            e.file = path;
            return e;
        }
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return {};
        // Pictures with alpha decode as RGBA32 already: a copy would only
        // hold a second window of pixels for a moment.
        SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                                ? loaded
                                : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        TextureEntry e = rgba ? Entry(rgba) : TextureEntry{};
        if (rgba && rgba != loaded) SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
        e.file = path;
        return e;
    }

    // A large PNG read in strips straight into its texture. No texture when
    // the file is small, not such a PNG or damaged: decoded whole instead,
    // which reports what is wrong.
    TextureEntry FromPngRows(const std::string& path) {
        PngRowReader png;
        if (!png.Open(path) || png.Width() * png.Height() < kStripPixels) return {};
        const int w = png.Width(), h = png.Height();
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!texture) return {};
        const int rows = std::max(1, kStripBytes / (w * 4));
        std::vector<std::uint8_t> strip(static_cast<std::size_t>(w) * 4 * rows);
        PixelScan scan(w, h);
        for (int y = 0; y < h;) {
            const int n = png.ReadRows(strip.data(), rows);
            const SDL_Rect rect{0, y, w, n};
            if (n <= 0 || SDL_UpdateTexture(texture, &rect, strip.data(), w * 4) != 0) {
                SDL_DestroyTexture(texture);
                return {};
            }
            for (int r = 0; r < n; ++r) scan.Row(strip.data() + static_cast<std::size_t>(r) * w * 4);
            y += n;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        TextureEntry e;
        e.texture = texture;
        e.size = {float(w), float(h)};
        e.profile = scan.profile.Finish();
        e.opaque = scan.opaque;
        return e;
    }

    // An unloaded picture loaded again, under the same id. One that can no
    // longer be read is logged once and draws untextured.
    void Reload(TextureEntry& e) {
        if (e.texture || e.file.empty()) return;
        TextureEntry fresh = FromFile(e.file);
        if (!fresh.texture) {
            LogError("Sprite file \"" + e.file + "\" could not be loaded again: " + IMG_GetError());
            e.file.clear();
            return;
        }
        e = std::move(fresh);
    }

    // An RGBA32 surface as a texture; 0 when the renderer refuses it.
    TextureId AddTexture(SDL_Surface* rgba) {
        TextureEntry e = Entry(rgba);
        if (!e.texture) return 0;
        textures_.push_back(std::move(e));
        return static_cast<TextureId>(textures_.size() - 1);
    }

    // An RGBA32 surface's texture entry; no texture when the renderer refuses it.
    TextureEntry Entry(SDL_Surface* rgba) {
        TextureEntry e;
        e.size = {float(rgba->w), float(rgba->h)};
        SDL_LockSurface(rgba);
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        PixelScan scan(rgba->w, rgba->h);
        for (int y = 0; y < rgba->h; ++y) scan.Row(pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        e.profile = scan.profile.Finish();
        e.opaque = scan.opaque;
        SDL_UnlockSurface(rgba);
        e.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
        if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        return e;
    }

    TextureId Upload(const DecodedImage& image) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) return 0;
        const TextureId id = AddTexture(s);
        SDL_FreeSurface(s);
        return id;
    }

    // A released or replaced run-time sprite frees its texture; the id stays
    // allocated (empty) so ids held elsewhere never name another picture.
    void DropReleasedRuntimeSprites() {
        const std::uint64_t generation = RuntimeSprites::Main().Generation();
        if (generation == runtimeGeneration_) return;
        runtimeGeneration_ = generation;
        for (auto it = runtimeNames_.begin(); it != runtimeNames_.end();) {
            if (RuntimeSprites::Main().Pixels(it->first) == it->second) {
                ++it;
                continue;
            }
            auto named = byName_.find(it->first);
            if (named != byName_.end()) {
                TextureEntry& e = textures_[named->second];
                if (e.texture) SDL_DestroyTexture(e.texture);
                e = TextureEntry{};
                byName_.erase(named);
            }
            it = runtimeNames_.erase(it);
        }
    }

    SDL_Renderer* renderer_;
    std::map<std::string, std::shared_ptr<const DecodedImage>, std::less<>> runtimeNames_;
    std::uint64_t runtimeGeneration_ = 0;
    std::string folder_;
    FontTable fonts_;
    std::vector<TextureEntry> textures_;
    std::map<std::string, TextureId, std::less<>> byName_;
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;  // the size it is set to
    };
    struct Measured {
        Vec2 size;
        std::int64_t lastUsed = 0;
    };
    std::map<std::string, OpenFont, std::less<>> openFonts_;
    std::map<TextKey, Measured> measured_;
    std::set<std::string> badFonts_;
    std::map<TextKey, TextEntry> text_;
    std::vector<SDL_Vertex> scratch_;
    TextKey lookup_;
    Mesh2D textQuad_;
    std::vector<Layer> layers_;
    Color clearColor_;
    std::int64_t frame_ = 0;
    bool snapToPixels_ = false;
    // OpenGL keeps a window's rows bottom first and a texture's top first,
    // so a layer painted the right way up rasterises every edge that falls
    // exactly on a pixel's centre on the other side of it. Painted upside
    // down (and copied back flipped), a layer gets the window's very pixels.
    bool flipLayers_ = false;
    const Layer* painting_ = nullptr;  // the layer drawing goes into
    bool clearPending_ = false;
};

// Lays text out with the same fonts the device draws it with.
class SdlMeasurer final : public TextMeasurer {
public:
    explicit SdlMeasurer(SdlDevice& device) : device_(device) {}
    float Width(std::string_view font, float size, FontStyle style, std::string_view text) const override {
        return device_.MeasureText(text, Style(font, size, style)).x;
    }
    float LineHeight(std::string_view font, float size) const override {
        return device_.LineSkip(Style(font, size, FontStyle::Normal));
    }

private:
    // Filled in place: layout asks for every text of every frame.
    const TextStyle& Style(std::string_view font, float size, FontStyle style) const {
        TextStyle& t = style_;
        const bool file = font.size() > 4 && font.substr(font.size() - 4) == ".ttf";
        t.fontFile.assign(file ? font : std::string_view{});
        t.language.assign(file ? std::string_view{"en"} : font);
        t.sizePixels = size;
        t.face = style == FontStyle::Bold         ? FontFace::Bold
                 : style == FontStyle::Italic     ? FontFace::Italic
                 : style == FontStyle::BoldItalic ? FontFace::BoldItalic
                                                  : FontFace::Regular;
        return t;
    }
    SdlDevice& device_;
    mutable TextStyle style_;
};

}  // namespace

struct SdlBackend::Data {
    SdlSettings settings;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDevice> device;
    std::unique_ptr<SdlMeasurer> measurer;
    std::unique_ptr<SdlAudio> audio;
    bool ttf = false;
    bool image = false;
    bool vSyncActive = false;
    bool paused = false;
    Uint64 start = 0, last = 0, nextFrame = 0;
    bool firstFrame = true;
    int presented = 0;
    Application* app = nullptr;
    std::map<SDL_FingerID, int> fingers;  // touch id -> pointer id

    Vec2 PixelScale() const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        return {ww > 0 ? float(pw) / ww : 1.f, wh > 0 ? float(ph) / wh : 1.f};
    }
    int OutputHeight() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return h;
    }
};

SdlBackend::SdlBackend() : data(std::make_unique<Data>()) {}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlSettings& settings, std::string& error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    Data& d = *b->data;
    d.settings = settings;
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (settings.softwareRenderer) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // naming a driver would turn batching off
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back to a driver that shows nothing: a window
    // there is none, unless that driver was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!SDL_getenv("SDL_VIDEODRIVER") && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display found";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    d.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, flags);
    if (!d.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 rflags = settings.softwareRenderer ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (settings.vSync && !settings.softwareRenderer) rflags |= SDL_RENDERER_PRESENTVSYNC;
    d.renderer = SDL_CreateRenderer(d.window, -1, rflags);
    if (!d.renderer && !settings.softwareRenderer) {
        LogWarning(std::string("Renderer: no accelerated renderer, using software (") + SDL_GetError() + ")");
        d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d.renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d.renderer, &info);
    d.vSyncActive = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    d.image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!d.image) LogError(std::string("PNG support is missing: ") + IMG_GetError());
    d.ttf = TTF_Init() == 0;
    if (!d.ttf) LogError(std::string("Text rendering is unavailable: ") + TTF_GetError());
    d.device = std::make_unique<SdlDevice>(d.renderer, settings.spritesFolder, settings.fonts);
    d.audio = std::make_unique<SdlAudio>(settings.soundsFolder);
    if (d.ttf) {
        d.measurer = std::make_unique<SdlMeasurer>(*d.device);
        TextMeasurer::Install(d.measurer.get());
    }
    d.start = d.last = SDL_GetPerformanceCounter();
    d.device->Clear(settings.clearColor);
    return b;
}

SdlBackend::~SdlBackend() {
    Data& d = *data;
    d.audio.reset();
    if (d.measurer) TextMeasurer::Install(nullptr);
    d.measurer.reset();
    d.device.reset();  // textures and fonts before the renderer and TTF
    if (d.ttf) TTF_Quit();
    if (d.image) IMG_Quit();
    if (d.renderer) SDL_DestroyRenderer(d.renderer);
    if (d.window) SDL_DestroyWindow(d.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
}

double SdlBackend::AdvanceClock() {
    Data& d = *data;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = double(now - d.last) / double(SDL_GetPerformanceFrequency());
    d.last = now;
    if (d.firstFrame) {
        d.firstFrame = false;
        return 1.0 / 60.0;
    }
    return dt;
}

double SdlBackend::RealTimeSinceStartup() const {
    return double(SDL_GetPerformanceCounter() - data->start) / double(SDL_GetPerformanceFrequency());
}

void SdlBackend::PollEvents(Input& input, Application& app) {
    Data& d = *data;
    d.app = &app;
    const int height = d.OutputHeight();
    const Vec2 scale = d.PixelScale();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(d.renderer, &outW, &outH);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                app.RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                app.NotifyPause(true);
                break;
            case SDL_APP_LOWMEMORY:
                app.NotifyLowMemory();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                app.NotifyPause(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        d.paused = true;
                        app.NotifyPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (d.paused) {
                            d.paused = false;
                            app.NotifyPause(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        app.NotifyFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        input.Reset();
                        d.fingers.clear();
                        app.NotifyFocus(false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        app.RequestQuit();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat &&
                    (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                    input.AddBackKeyDown();
                // Editing keys of a focused text field.
                if (InputField* field = InputField::Focused()) {
                    if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) field->Backspace();
                    if (e.key.keysym.scancode == SDL_SCANCODE_RETURN && !e.key.repeat) field->Submit();
                }
                break;
            case SDL_TEXTINPUT:
                if (InputField* field = InputField::Focused()) field->InsertText(e.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.AddPointerEvent({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                                           e.button.x * scale.x, height - e.button.y * scale.y});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                    input.AddPointerEvent({PointerPhase::Move, 0, e.motion.x * scale.x, height - e.motion.y * scale.y});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Pointer ids for touches start at 1; 0 is the mouse.
                auto it = d.fingers.find(e.tfinger.fingerId);
                if (it == d.fingers.end()) {
                    if (e.type != SDL_FINGERDOWN) break;
                    int id = 1;
                    for (;; ++id) {
                        bool used = false;
                        for (auto& [f, p] : d.fingers) used = used || p == id;
                        if (!used) break;
                    }
                    it = d.fingers.emplace(e.tfinger.fingerId, id).first;
                }
                const PointerPhase phase = e.type == SDL_FINGERDOWN   ? PointerPhase::Down
                                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
                input.AddPointerEvent({phase, it->second, e.tfinger.x * outW, outH - e.tfinger.y * outH});
                if (phase == PointerPhase::Up) d.fingers.erase(it);
                break;
            }
            default:
                break;
        }
    }
    d.device->Clear(d.settings.clearColor);
}

// The last stretch before a frame's deadline waited by spinning.
constexpr double kSpinMicroseconds = 300.0;

void SdlBackend::Present(const Time& time) {
    Data& d = *data;
    ++d.presented;
    if (!d.settings.screenshotPath.empty() && d.presented == d.settings.screenshotFrames) {
        std::string error;
        if (!SaveScreenshot(d.settings.screenshotPath, error)) LogError(error);
        else LogInfo("Screenshot written to " + d.settings.screenshotPath);
        if (d.app) d.app->RequestQuit();
    }
    d.device->ClearIfPending();
    SDL_RenderPresent(d.renderer);
    d.device->EndFrame();
    // Vertical sync paces the frames when it works; otherwise wait for the
    // target frame rate here.
    const bool syncing = time.vSync && d.vSyncActive;
    if (syncing || time.targetFrameRate <= 0) return;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / static_cast<Uint64>(time.targetFrameRate);
    const Uint64 now = SDL_GetPerformanceCounter();
    // Deadlines advance by whole periods; after a long hitch they restart
    // from now rather than racing to catch up.
    if (d.nextFrame == 0 || now > d.nextFrame + period) d.nextFrame = now;
    d.nextFrame += period;
    // Sleeps to within a few tenths of a millisecond of the deadline (a
    // sleep of the system's timers overshoots by less than that) and spins
    // only the rest: spinning whole milliseconds kept a core busy on a menu
    // at rest.
    for (;;) {
        const Uint64 t = SDL_GetPerformanceCounter();
        if (t >= d.nextFrame) break;
        const double usLeft = double(d.nextFrame - t) * 1e6 / double(freq);
        if (usLeft > kSpinMicroseconds)
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(usLeft - kSpinMicroseconds)));
    }
}

ScreenInfo SdlBackend::Screen() const {
    const Data& d = *data;
    ScreenInfo s;
    SDL_GetRendererOutputSize(d.renderer, &s.width, &s.height);
    float ddpi = 0.f;
    const int display = SDL_GetWindowDisplayIndex(d.window);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0.f) ddpi = 96.f;
    s.dpi = ddpi * d.PixelScale().x;
    const float top = float(std::clamp(d.settings.safeTop, 0, s.height));
    const float bottom = float(std::clamp(d.settings.safeBottom, 0, s.height - int(top)));
    s.safeArea = {0.f, bottom, float(s.width), float(s.height) - top - bottom};
    s.orientation = s.width <= s.height ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    return s;
}

RenderDevice& SdlBackend::Device() { return *data->device; }
SdlAudio& SdlBackend::Audio() { return *data->audio; }
int SdlBackend::BannerHeight() const { return data->settings.bannerHeight; }
int SdlBackend::FramesPresented() const { return data->presented; }

std::vector<unsigned char> SdlBackend::ReadPixels(int& width, int& height) {
    SDL_GetRendererOutputSize(data->renderer, &width, &height);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    data->device->ClearIfPending();
    SDL_RenderSetClipRect(data->renderer, nullptr);
    if (SDL_RenderReadPixels(data->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        LogError(std::string("Cannot read the frame: ") + SDL_GetError());
        pixels.assign(pixels.size(), 0);
    }
    return pixels;
}

bool SdlBackend::SaveScreenshot(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    std::vector<unsigned char> pixels = ReadPixels(w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = std::string("cannot make the screenshot: ") + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) error = "cannot write screenshot \"" + path + "\": " + IMG_GetError();
    return ok;
}

void SdlBackend::Push(SyntheticEvent event) {
    SDL_Event e{};
    const Uint32 windowId = SDL_GetWindowID(data->window);
    auto window = [&](Uint8 what) {
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = windowId;
        e.window.event = what;
    };
    auto key = [&](SDL_Scancode code) {
        e.type = SDL_KEYDOWN;
        e.key.windowID = windowId;
        e.key.keysym.scancode = code;
        e.key.state = SDL_PRESSED;
    };
    switch (event) {
        case SyntheticEvent::Close: window(SDL_WINDOWEVENT_CLOSE); break;
        case SyntheticEvent::Minimise: window(SDL_WINDOWEVENT_MINIMIZED); break;
        case SyntheticEvent::Restore: window(SDL_WINDOWEVENT_RESTORED); break;
        case SyntheticEvent::FocusLost: window(SDL_WINDOWEVENT_FOCUS_LOST); break;
        case SyntheticEvent::FocusGained: window(SDL_WINDOWEVENT_FOCUS_GAINED); break;
        case SyntheticEvent::Escape: key(SDL_SCANCODE_ESCAPE); break;
        case SyntheticEvent::AndroidBack: key(SDL_SCANCODE_AC_BACK); break;
        case SyntheticEvent::LowMemory: e.type = SDL_APP_LOWMEMORY; break;
    }
    SDL_PushEvent(&e);
}

}  // namespace engine

namespace engine {

NetworkReachability SdlBackend::Reachability() const {
    return AnyNetworkInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                   : NetworkReachability::NotReachable;
}

}  // namespace engine
