#include "engine/render/DrawListPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/MeshTestUtil.h"
#include "engine/render/RuntimeSprites.h"

namespace engine {
namespace {

// Records what the painter asks of a device 200 x 100 pixels large.
class RecordingDevice final : public RenderDevice {
public:
    struct Draw {
        Mesh2D mesh;
        TextureId texture;
        bool clipped;
        PixelRect clip;
    };
    struct TextDraw {
        std::string text;
        TextStyle style;
        Vec2 at;
    };
    std::vector<Draw> draws;
    std::vector<TextDraw> texts;
    // With layers on: what happened to them, in order ("paint 0 opaque",
    // "copy 1 at 10,20 30x40"), and how many draws went into a layer.
    bool keepsLayers = false;
    std::vector<std::string> layerLog;
    int drawsIntoLayers = 0;
    bool inLayer = false;
    // "night" and "mint" are pictures as large as the window.
    std::map<std::string, TextureId, std::less<>> known{{"mask", 1}, {"panel", 2}, {"night", 3}, {"mint", 4}};
    InteriorProfile profile = InteriorProfile::Box(20.f, 40.f);
    bool clipped = false;
    PixelRect clip;

    // Textures whose every pixel is opaque, and every name asked for.
    std::vector<TextureId> opaque;
    std::vector<std::string> requested;
    // Names asked for and textures unloaded, in order: "mint", "unload 3".
    std::vector<std::string> textureLog;
    int clearsSkipped = 0;

    TextureId Texture(std::string_view name) override {
        requested.emplace_back(name);
        textureLog.emplace_back(name);
        auto it = known.find(name);
        return it == known.end() ? 0 : it->second;
    }
    bool TextureOpaque(TextureId id) const override {
        return std::find(opaque.begin(), opaque.end(), id) != opaque.end();
    }
    Vec2 TextureSize(TextureId id) const override {
        return id == 1 ? Vec2{20, 40} : id == 2 ? Vec2{64, 64} : id >= 3 ? Vec2{200, 100} : Vec2{};
    }
    void Unload(TextureId id) override { textureLog.push_back("unload " + std::to_string(id)); }
    void SkipPendingClear() override { ++clearsSkipped; }
    const InteriorProfile& MaskProfile(TextureId) override { return profile; }
    void Clear(Color) override {}
    void DrawMesh(const Mesh2D& mesh, TextureId texture) override {
        draws.push_back({mesh, texture, clipped, clip});
        drawsIntoLayers += inLayer ? 1 : 0;
    }
    bool BeginLayer(int slot, bool opaque, const PixelRect&) override {
        if (!keepsLayers) return false;
        inLayer = true;
        layerLog.push_back("paint " + std::to_string(slot) + (opaque ? " opaque" : ""));
        return true;
    }
    void EndLayer() override { inLayer = false; }
    void DrawLayer(int slot, const PixelRect& r) override {
        char text[96];
        std::snprintf(text, sizeof text, "copy %d at %g,%g %gx%g", slot, r.x, r.y, r.width, r.height);
        layerLog.push_back(text);
    }
    void NextFrame() {
        draws.clear();
        layerLog.clear();
        drawsIntoLayers = 0;
    }
    void SetClip(const PixelRect* r) override {
        clipped = r != nullptr;
        if (r) clip = *r;
    }
    void DrawText(std::string_view utf8, const TextStyle& style, const Placement2D& place, Vec2) override {
        texts.push_back({std::string(utf8), style, place.origin});
    }
    Vec2 MeasureText(std::string_view utf8, const TextStyle&) override { return {float(utf8.size()) * 5.f, 10.f}; }
    Vec2 OutputSize() const override { return {200.f, 100.f}; }
};

void Rect(DrawCommand& c, float x, float y, float w, float h) {
    c.quad[0] = {x, y}, c.quad[1] = {x + w, y}, c.quad[2] = {x + w, y + h}, c.quad[3] = {x, y + h};
}

TEST(DrawListPainter, FlipsToTheWindowAndTranslatesMasks) {
    DrawList list;
    DrawCommand& sprite = list.Add(DrawKind::Sprite);
    sprite.texture = "mask";
    Rect(sprite, 10.f, 20.f, 20.f, 40.f);  // bottom-left origin: top edge at y 60
    DrawCommand& image = list.Add(DrawKind::Image);
    image.texture = "panel";
    Rect(image, 0.f, 0.f, 100.f, 50.f);
    image.clipped = true;
    image.clip = {5.f, 10.f, 50.f, 30.f};
    DrawCommand& text = list.Add(DrawKind::Text);
    text.text = "Hello world";
    text.font = "title";
    text.fontStyle = FontStyle::Bold;
    text.fontSize = 20.f;
    text.lines = {{0, 5, {30.f, 70.f}, 25.f}, {6, 5, {30.f, 50.f}, 25.f}};

    RecordingDevice d;
    DrawListPainter().Paint(list, d, 0.0);
    ASSERT_EQ(d.draws.size(), 2u);
    // The sprite's top-left corner (10, 60) is (10, 40) from the window's top.
    EXPECT_EQ(d.draws[0].mesh.vertices[0].position, (Vec2{10.f, 40.f}));
    EXPECT_EQ(d.draws[0].mesh.vertices[0].uv, (Vec2{0.f, 0.f}));
    EXPECT_EQ(d.draws[0].mesh.vertices[2].position, (Vec2{30.f, 80.f}));
    EXPECT_FALSE(d.draws[0].clipped);
    // The mask from y 10 to 40 above the bottom is y 60..90 from the top.
    EXPECT_TRUE(d.draws[1].clipped);
    EXPECT_FLOAT_EQ(d.draws[1].clip.y, 60.f);
    EXPECT_FLOAT_EQ(d.draws[1].clip.height, 30.f);
    EXPECT_FALSE(d.clipped);  // cleared after the list
    ASSERT_EQ(d.texts.size(), 2u);
    EXPECT_EQ(d.texts[0].text, "Hello");
    EXPECT_EQ(d.texts[1].text, "world");
    EXPECT_EQ(d.texts[0].style.language, "title");
    EXPECT_EQ(d.texts[0].style.face, FontFace::Bold);
    // A line box's bottom at y 70 with 10 pixels of text: top at 100 - 80 = 20.
    EXPECT_EQ(d.texts[0].at, (Vec2{30.f, 20.f}));

    // Scaled down to under a pixel (popping in or out), it leaves no mark.
    text.fontSize = 0.4f;
    RecordingDevice small;
    DrawListPainter().Paint(list, small, 0.0);
    EXPECT_TRUE(small.texts.empty());
}

TEST(DrawListPainter, MaterialsPickTheirGeometry) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        const char* what;
        void (*setup)(DrawCommand&);
        float expectArea;
    };
    const Case cases[] = {
        {"plain sprite", [](DrawCommand&) {}, 800.f},
        {"liquid half full",
         [](DrawCommand& c) {
             c.properties.SetColor("_Color1", {1, 0, 0, 1});
             c.properties.SetFloat("_Float0", 1.f);
             c.properties.SetFloat("_FillAmount", 0.5f);
         },
         400.f},
        {"liquid hidden",
         [](DrawCommand& c) {
             c.material = "Liquid";
             c.properties.SetColor("_Color1", {1, 0, 0, 1});
             c.properties.SetFloat("_Alpha", 0.f);
         },
         0.f},
        {"radial quarter",
         [](DrawCommand& c) {
             c.material = "RadialFill";
             c.properties.SetFloat("_FillAmount", 0.25f);
         },
         200.f},
        {"gradient", [](DrawCommand& c) { c.material = "gradient"; }, 800.f},
    };
    for (const Case& k : cases) {
        DrawList list;
        DrawCommand& c = list.Add(DrawKind::Sprite);
        c.texture = "mask";
        Rect(c, 50.f, 30.f, 20.f, 40.f);
        k.setup(c);
        RecordingDevice d;
        DrawListPainter().Paint(list, d, 0.0);
        ASSERT_EQ(d.draws.size(), 1u) << k.what;
        EXPECT_NEAR(meshtest::Area(d.draws[0].mesh), k.expectArea, 0.5f) << k.what;
    }
    // A gradient's colours come from its properties, tinted by the command.
    DrawList list;
    DrawCommand& g = list.Add(DrawKind::Sprite);
    Rect(g, 0.f, 0.f, 10.f, 10.f);
    g.material = "Gradient";
    g.properties.SetColor("_Color1", red);
    g.properties.SetColor("_Color2", blue);
    g.color = {1, 1, 1, 0.5f};
    RecordingDevice d;
    DrawListPainter().Paint(list, d, 0.0);
    EXPECT_EQ(d.draws[0].mesh.vertices[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(d.draws[0].mesh.vertices[3].color, (Color{0, 0, 1, 0.5f}));
}

TEST(DrawListPainter, ImagesSliceAndFill) {
    struct Case {
        const char* what;
        ImageType type;
        FillMethod method;
        int origin;
        float amount;
        float expectArea;
    };
    const Case cases[] = {
        {"sliced", ImageType::Sliced, FillMethod::Radial360, 0, 1.f, 200.f * 50.f},
        {"filled horizontally", ImageType::Filled, FillMethod::Horizontal, 0, 0.3f, 60.f * 50.f},
        {"filled vertically", ImageType::Filled, FillMethod::Vertical, 0, 0.5f, 100.f * 50.f},
        {"filled radially", ImageType::Filled, FillMethod::Radial360, 2, 0.5f, 100.f * 50.f},
        {"empty fill", ImageType::Filled, FillMethod::Horizontal, 0, 0.f, 0.f},
    };
    for (const Case& k : cases) {
        DrawList list;
        DrawCommand& c = list.Add(DrawKind::Image);
        c.texture = "panel";
        Rect(c, 0.f, 0.f, 200.f, 50.f);
        c.imageType = k.type;
        c.fillMethod = k.method;
        c.fillOrigin = k.origin;
        c.fillAmount = k.amount;
        c.border = {20.f, 20.f, 20.f, 20.f};
        RecordingDevice d;
        DrawListPainter().Paint(list, d, 0.0);
        ASSERT_EQ(d.draws.size(), 1u) << k.what;
        EXPECT_NEAR(meshtest::Area(d.draws[0].mesh), k.expectArea, 1.f) << k.what;
        if (k.type == ImageType::Sliced) {
            EXPECT_EQ(d.draws[0].mesh.indices.size(), 9u * 6u);
        }
    }
    // A vertical fill from the bottom keeps the bottom half (window y 75..100).
    DrawList list;
    DrawCommand& c = list.Add(DrawKind::Image);
    c.texture = "panel";
    Rect(c, 0.f, 0.f, 200.f, 50.f);
    c.imageType = ImageType::Filled;
    c.fillMethod = FillMethod::Vertical;
    c.fillAmount = 0.5f;
    RecordingDevice d;
    DrawListPainter().Paint(list, d, 0.0);
    for (const auto& v : d.draws[0].mesh.vertices) EXPECT_GE(v.position.y, 75.f - 1e-3f);
}

TEST(DrawListPainter, LinesAndParticles) {
    DrawList list;
    DrawCommand& line = list.Add(DrawKind::Line);
    line.points = {{0.f, 50.f}, {100.f, 50.f}};
    line.width = 4.f;
    line.color = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    DrawCommand& dots = list.Add(DrawKind::Particles);
    dots.texture = "panel";
    dots.color = {1, 1, 1, 0.5f};
    dots.particles = {{{10.f, 10.f}, 8.f, 0.f, {1, 1, 0, 1}}, {{30.f, 90.f}, 4.f, 45.f, {0, 1, 1, 1}}};
    RecordingDevice d;
    DrawListPainter().Paint(list, d, 0.0);
    ASSERT_EQ(d.draws.size(), 2u);
    EXPECT_NEAR(meshtest::Area(d.draws[0].mesh), 400.f, 0.5f);
    EXPECT_FLOAT_EQ(std::fabs(d.draws[0].mesh.vertices[0].position.y - 50.f), 2.f);  // flipped: 100 - 50, +-2
    EXPECT_NEAR(meshtest::Area(d.draws[1].mesh), 64.f + 16.f, 0.1f);
    EXPECT_EQ(d.draws[1].mesh.vertices[0].color, (Color{1, 1, 0, 0.5f}));
    EXPECT_EQ(d.draws[1].texture, 2);
}

// A background, two small stacks (a panel, an icon, a frame) side by side and
// a stack far below them, all still; a panel in the middle that moves every
// frame; a waving liquid.
DrawList LayeredFrame(float moving) {
    DrawList list;
    DrawCommand& bg = list.Add(DrawKind::Image);
    bg.texture = "panel";
    Rect(bg, 0.f, 0.f, 200.f, 100.f);
    DrawCommand& mover = list.Add(DrawKind::Image);
    Rect(mover, moving, 40.f, 10.f, 10.f);
    const auto stack = [&](float x, float y, float w, float h) {
        for (const char* texture : {"panel", "mask", "panel"}) {
            DrawCommand& c = list.Add(DrawKind::Image);
            c.texture = texture;
            Rect(c, x, y, w, h);
        }
    };
    stack(20.f, 70.f, 20.f, 20.f);
    stack(50.f, 70.f, 20.f, 20.f);
    stack(150.f, 2.f, 40.f, 10.f);
    DrawCommand& liquid = list.Add(DrawKind::Sprite);
    liquid.texture = "mask";
    liquid.material = "Liquid";
    liquid.properties.SetColor("_Color1", {1, 0, 0, 1});
    liquid.properties.SetVector("_Wave", {2.f, 0.1f, 1.f, 0.f});
    Rect(liquid, 100.f, 0.f, 20.f, 40.f);
    return list;
}

// Frames a second apart: every run that stays the same has held still long
// enough for a layer.
TEST(DrawListPainter, KeepsWhatStaysTheSameInLayers) {
    RecordingDevice d;
    d.keepsLayers = true;
    DrawListPainter painter;
    const std::size_t commands = LayeredFrame(0.f).Size();

    // The first frame knows nothing from before: all painted on the window.
    painter.Paint(LayeredFrame(0.f), d, 0.0);
    EXPECT_TRUE(d.layerLog.empty());
    EXPECT_EQ(d.draws.size(), commands);

    // The second: the background goes into the opaque layer (it spares a
    // whole window), the three still stacks after the mover into a
    // transparent one copied over their own areas (margins for edges), not
    // the gaps between them; the mover and the liquid are painted every frame.
    const std::vector<std::string> copies = {"copy 0 at 0,0 200x100", "copy 1 at 18,8 24x24", "copy 1 at 48,8 24x24",
                                             "copy 1 at 148,86 44x14"};
    d.NextFrame();
    painter.Paint(LayeredFrame(1.f), d, 1.0);
    EXPECT_EQ(d.layerLog, (std::vector<std::string>{"paint 0 opaque", copies[0], "paint 1", copies[1], copies[2],
                                                    copies[3]}));
    EXPECT_EQ(d.drawsIntoLayers, 10);
    EXPECT_EQ(d.draws.size(), commands);

    // The third: copied, nothing painted into them again.
    d.NextFrame();
    painter.Paint(LayeredFrame(2.f), d, 2.0);
    EXPECT_EQ(d.layerLog, copies);
    EXPECT_EQ(d.draws.size(), 2u);  // the mover and the liquid

    // An icon of the first stack changes: that frame it and the panel under
    // it are painted on the window and the rest of the run forms a new
    // layer; the frame after, the whole run is one layer again.
    const auto changed = [](float moving) {
        DrawList list = LayeredFrame(moving);
        const_cast<DrawCommand&>(list[3]).color = {0.5f, 0.5f, 0.5f, 1.f};
        return list;
    };
    d.NextFrame();
    painter.Paint(changed(3.f), d, 3.0);
    EXPECT_EQ(d.drawsIntoLayers, 7);
    EXPECT_EQ(d.draws.size(), commands - 1);  // all but the background
    d.NextFrame();
    painter.Paint(changed(4.f), d, 4.0);
    EXPECT_EQ(d.drawsIntoLayers, 9);

    // Off: every command on the window, every frame.
    painter.SetRetained(false);
    d.NextFrame();
    painter.Paint(changed(5.f), d, 5.0);
    EXPECT_TRUE(d.layerLog.empty());
    EXPECT_EQ(d.draws.size(), commands);
}

// A layer not made yet is made for a transparent run only once the run has
// held still for half a second: what holds still only while a screen fades
// in is painted on the window. A layer already made is reused at once.
TEST(DrawListPainter, MakesANewTransparentLayerOnlyForWhatHoldsStill) {
    RecordingDevice d;
    d.keepsLayers = true;
    DrawListPainter painter;
    const std::size_t commands = LayeredFrame(0.f).Size();
    const auto paint = [&](const DrawList& list, double t) {
        d.NextFrame();
        painter.Paint(list, d, t);
        return std::count(d.layerLog.begin(), d.layerLog.end(), "paint 1");
    };
    const auto changed = [](float moving) {
        DrawList list = LayeredFrame(moving);
        const_cast<DrawCommand&>(list[3]).color = {0.5f, 0.5f, 0.5f, 1.f};
        return list;
    };
    EXPECT_EQ(paint(LayeredFrame(0.f), 0.0), 0);
    EXPECT_EQ(paint(LayeredFrame(1.f), 0.1), 0);  // the opaque layer is made at once
    EXPECT_EQ(d.layerLog.front(), "paint 0 opaque");
    for (int f = 2; f <= 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(paint(LayeredFrame(float(f)), f * 0.1), 0);
        EXPECT_EQ(d.draws.size(), commands - 1);  // all but the background, on the window
    }
    EXPECT_EQ(paint(LayeredFrame(6.f), 0.6), 1);
    EXPECT_EQ(paint(LayeredFrame(7.f), 0.7), 0);
    EXPECT_EQ(d.draws.size(), 2u);  // the mover and the liquid
    // Changed: the new runs take the layer made before without waiting.
    EXPECT_EQ(paint(changed(8.f), 0.8), 1);
    EXPECT_EQ(paint(changed(9.f), 0.9), 1);
    EXPECT_EQ(paint(changed(10.f), 1.0), 0);
    EXPECT_EQ(d.draws.size(), 2u);
}

TEST(DrawListPainter, ARuntimeSpriteReplacedUnderItsNamePaintsTheLayersAgain) {
    RecordingDevice d;
    d.keepsLayers = true;
    DrawListPainter painter;
    for (int frame = 0; frame < 3; ++frame) {
        d.NextFrame();
        painter.Paint(LayeredFrame(static_cast<float>(frame)), d, frame * 0.1);
    }
    ASSERT_EQ(d.layerLog.front(), "copy 0 at 0,0 200x100");  // reused, not painted

    SpriteCatalog catalog;
    DecodedImage picture;
    picture.width = picture.height = 1;
    picture.rgba = {1, 2, 3, 255};
    ASSERT_TRUE(RuntimeSprites::Main().Register("downloaded", picture, catalog));
    d.NextFrame();
    painter.Paint(LayeredFrame(3.f), d, 0.3);
    EXPECT_EQ(d.layerLog.front(), "paint 0 opaque");
    RuntimeSprites::Main().Release("downloaded", catalog);
}

TEST(DrawListPainter, WithoutLayersPaintsEverythingEveryFrame) {
    RecordingDevice d;  // keeps no layers
    DrawListPainter painter;
    for (int frame = 0; frame < 3; ++frame) {
        d.NextFrame();
        painter.Paint(LayeredFrame(0.f), d, frame * 0.1);
        EXPECT_EQ(d.draws.size(), LayeredFrame(0.f).Size());
    }
}

// What lies under a picture covering the whole window opaquely cannot be
// seen: it is neither painted nor are its textures loaded. Anything that
// lets some of it through keeps it.
TEST(DrawListPainter, SkipsWhatAWholeWindowOpaquePictureHides) {
    struct Case {
        const char* name;
        void (*change)(DrawCommand& cover, RecordingDevice& d);
        bool hides;
    };
    const Case cases[] = {
        {"opaque over the window", [](DrawCommand&, RecordingDevice&) {}, true},
        {"larger than the window", [](DrawCommand& c, RecordingDevice&) { Rect(c, -5, -5, 210, 110); }, true},
        {"see-through tint", [](DrawCommand& c, RecordingDevice&) { c.color.a = 0.99f; }, false},
        {"a pixel short", [](DrawCommand& c, RecordingDevice&) { Rect(c, 1, 0, 199, 100); }, false},
        {"turned", [](DrawCommand& c, RecordingDevice&) { c.quad[0].x -= 1.f, c.quad[2].x += 1.f; }, false},
        {"clipped", [](DrawCommand& c, RecordingDevice&) { c.clipped = true, c.clip = {0, 0, 100, 100}; }, false},
        {"texture with transparent pixels", [](DrawCommand&, RecordingDevice& d) { d.opaque.clear(); }, false},
        {"gradient", [](DrawCommand& c, RecordingDevice&) { c.material = "Gradient"; }, false},
        {"sliced", [](DrawCommand& c, RecordingDevice&) { c.imageType = ImageType::Sliced; }, false},
    };
    for (bool retained : {false, true})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (retained ? ", retained" : ""));
            RecordingDevice d;
            d.keepsLayers = retained;
            d.opaque = {2};
            DrawListPainter painter;
            painter.SetRetained(retained);
            const auto frame = [&] {
                DrawList list;
                DrawCommand& under = list.Add(DrawKind::Image);
                under.texture = "mask";
                Rect(under, 10, 10, 20, 40);
                DrawCommand& cover = list.Add(DrawKind::Image);
                cover.texture = "panel";
                Rect(cover, 0, 0, 200, 100);
                k.change(cover, d);
                DrawCommand& over = list.Add(DrawKind::Image);
                Rect(over, 50, 50, 10, 10);
                return list;
            };
            for (int f = 0; f < 2; ++f) {
                d.NextFrame();
                d.requested.clear();
                painter.Paint(frame(), d, f * 0.1);
            }
            const bool maskAsked = std::find(d.requested.begin(), d.requested.end(), "mask") != d.requested.end();
            EXPECT_EQ(maskAsked, !k.hides);
            EXPECT_EQ(d.draws.size(), k.hides ? 2u : 3u);
            // In layers the opaque one starts at the first command seen;
            // painted on the window, that picture stands for the clear.
            if (retained && k.hides) {
                EXPECT_EQ(d.layerLog, (std::vector<std::string>{"paint 0 opaque", "copy 0 at 0,0 200x100"}));
                EXPECT_EQ(d.drawsIntoLayers, 2);
            }
            EXPECT_EQ(d.clearsSkipped, !k.hides ? 0 : retained ? 1 : 2);
        }
}

// A command painted transparent takes no part in layers: a hidden popup's
// full-window dim changing every frame neither repaints the layer it lies
// in nor widens what is copied from it.
TEST(DrawListPainter, WhatIsTransparentNeitherRepaintsNorWidensALayer) {
    RecordingDevice d;
    d.keepsLayers = true;
    DrawListPainter painter;
    const auto frame = [](float moving, float dimShade) {
        DrawList list = LayeredFrame(moving);
        DrawList out;
        for (std::size_t i = 0; i < list.Size(); ++i) {
            if (i == 4) {  // inside the first stack's run
                DrawCommand& dim = out.Add(DrawKind::Image);
                Rect(dim, 0, 0, 200, 100);
                dim.color = {dimShade, dimShade, dimShade, 0.f};
            }
            DrawCommand& c = out.Add(list[i].kind);
            c = list[i];
        }
        return out;
    };
    for (int f = 0; f < 3; ++f) {
        d.NextFrame();
        painter.Paint(frame(float(f), 0.1f * float(f)), d, f * 1.0);
    }
    EXPECT_EQ(d.layerLog, (std::vector<std::string>{"copy 0 at 0,0 200x100", "copy 1 at 18,8 24x24",
                                                    "copy 1 at 48,8 24x24", "copy 1 at 148,86 44x14"}));
}

// A picture the list no longer names is unloaded before the frame loads
// anything, so the one taking its place can reuse its memory. One still
// named stays loaded even hidden or transparent, and small textures stay.
TEST(DrawListPainter, UnloadsAPictureOnceTheListNoLongerNamesIt) {
    RecordingDevice d;
    d.opaque = {3, 4};
    DrawListPainter painter;
    const auto frame = [](std::vector<std::pair<const char*, float>> images) {
        DrawList list;
        for (const auto& [texture, alpha] : images) {
            DrawCommand& c = list.Add(DrawKind::Image);
            c.texture = texture;
            c.color.a = alpha;
            Rect(c, 0, 0, 200, 100);
        }
        return list;
    };
    const auto paint = [&](const DrawList& list) {
        d.textureLog.clear();
        painter.Paint(list, d, 0.0);
        // A name asked for several times in a row counts once.
        d.textureLog.erase(std::unique(d.textureLog.begin(), d.textureLog.end()), d.textureLog.end());
        return d.textureLog;
    };
    paint(frame({{"night", 1.f}, {"panel", 1.f}}));
    // Hidden under another picture, then faded out: still named, kept.
    EXPECT_EQ(paint(frame({{"night", 1.f}, {"mint", 1.f}})), (std::vector<std::string>{"mint"}));
    EXPECT_EQ(paint(frame({{"night", 0.f}, {"mint", 1.f}})), (std::vector<std::string>{"mint"}));
    // Gone from the list: unloaded first; the panel, small, is not.
    EXPECT_EQ(paint(frame({{"mint", 1.f}})), (std::vector<std::string>{"unload 3", "mint"}));
    EXPECT_EQ(paint(frame({{"mint", 1.f}})), (std::vector<std::string>{"mint"}));
    // Named again, it is asked for (and so loaded) again, and unloaded
    // again when it goes.
    EXPECT_EQ(paint(frame({{"night", 1.f}})), (std::vector<std::string>{"unload 4", "night"}));
    EXPECT_EQ(paint(frame({})), (std::vector<std::string>{"unload 3"}));
}

// A command painted fully transparent, or wholly outside the window, leaves
// no mark: skipped, texture and all.
TEST(DrawListPainter, SkipsWhatIsPaintedFullyTransparentOrOutsideTheWindow) {
    RecordingDevice d;
    DrawListPainter painter;
    painter.SetRetained(false);
    DrawList list;
    DrawCommand& hidden = list.Add(DrawKind::Image);
    hidden.texture = "mask";
    hidden.color.a = 0.f;
    Rect(hidden, 10, 10, 20, 40);
    DrawCommand& faint = list.Add(DrawKind::Image);
    faint.texture = "panel";
    faint.color.a = 0.01f;
    Rect(faint, 10, 10, 20, 40);
    DrawCommand& fading = list.Add(DrawKind::Line);
    fading.points = {{0, 0}, {50, 50}};
    fading.width = 2.f;
    fading.color.a = 0.f;
    fading.endColor = {1.f, 1.f, 1.f, 1.f};
    DrawCommand& gone = list.Add(DrawKind::Text);
    gone.text = "gone";
    gone.fontSize = 20.f;
    gone.lines.push_back({0, 4, {10, 10}, 20.f});
    gone.color.a = 0.f;
    DrawCommand& below = list.Add(DrawKind::Image);
    below.texture = "mask";
    Rect(below, 10, -300, 20, 40);  // a list scrolled past the window's bottom
    DrawCommand& edge = list.Add(DrawKind::Image);
    edge.texture = "panel";
    Rect(edge, 190, 50, 40, 40);  // half out on the right: drawn
    painter.Paint(list, d, 0.0);
    EXPECT_EQ(d.draws.size(), 3u);  // the faint image, the line fading in, the one on the edge
    EXPECT_TRUE(d.texts.empty());
    EXPECT_EQ(std::count(d.requested.begin(), d.requested.end(), "mask"), 0);
}

}  // namespace
}  // namespace engine
