// The game's sprites. One visual language throughout: soft vertical gradients,
// a darker rim at the bottom edge of every pressable thing (so it reads as
// raised), a white gloss on the upper half, white glyphs with a faint shadow.

#include "Art.h"
#include "Raster.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <vector>

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

struct Entry {
    std::string name;
    int w = 0, h = 0;
    int border[4] = {0, 0, 0, 0};  // nine-slice left, top, right, bottom (pixels)
};

struct Writer {
    std::string folder;
    std::vector<Entry> entries;
    std::string error;
    bool ok = true;

    void Save(const std::string& name, const Image& image, int l = 0, int t = 0, int r = 0, int b = 0) {
        if (!ok) return;
        ok = image.SavePng(folder + "/" + name + ".png", error);
        entries.push_back({name, image.Width(), image.Height(), {l, t, r, b}});
    }
};

// A glyph is drawn in a unit box ([-1, 1] both ways); Place maps it to pixels.
using Glyph = std::function<float(Vec2)>;
Sdf Place(Glyph g, Vec2 centre, float scale) {
    return [=](Vec2 p) { return g((p - centre) * (1.f / scale)) * scale; };
}

Sdf Arrowhead(Vec2 tip, Vec2 dir, float length, float width) {
    const float l = Length(dir);
    const Vec2 d = dir * (1.f / l), n{-d.y, d.x};
    const Vec2 base = tip - d * length;
    return Inflate(Polygon({tip, base + n * width, base - n * width}), 0.f);
}

// ---- glyphs (unit box) ---------------------------------------------------

Glyph GlyphPlay() {
    return Inflate(Polygon({{-0.32f, -0.48f}, {0.5f, 0.f}, {-0.32f, 0.48f}}), 0.08f);
}

Glyph GlyphClose() {
    return Union(Capsule({-0.42f, -0.42f}, {0.42f, 0.42f}, 0.13f), Capsule({-0.42f, 0.42f}, {0.42f, -0.42f}, 0.13f));
}

Glyph GlyphUndo() {
    // An arrow curling back over the top to the left.
    const Sdf arc = Arc({0.08f, 0.12f}, 0.42f, 0.11f, -kPi, 0.45f * kPi);
    const Sdf head = Arrowhead({-0.34f, 0.5f}, {0.f, 1.f}, 0.36f, 0.27f);
    return Union(arc, Inflate(head, 0.03f));
}

Glyph GlyphRestart() {
    // Clockwise, with the gap and the head at the top.
    const float a0 = -0.3f * kPi, a1 = 1.42f * kPi, r = 0.5f;
    const Sdf arc = Arc({0.f, 0.04f}, r, 0.11f, a0, a1);
    const Vec2 end{r * std::cos(a1), 0.04f + r * std::sin(a1)};
    const Vec2 tangent{-std::sin(a1), std::cos(a1)};
    return Union(arc, Inflate(Arrowhead(end + tangent * 0.3f, tangent, 0.4f, 0.27f), 0.03f));
}

Glyph GlyphHint() {
    const Sdf bulb = Circle({0.f, -0.18f}, 0.42f);
    const Sdf neck = RoundBox({0.f, 0.3f}, {0.2f, 0.14f}, 0.05f);
    const Sdf base = RoundBox({0.f, 0.56f}, {0.14f, 0.07f}, 0.06f);
    const Sdf shine = Arc({0.f, -0.18f}, 0.26f, 0.05f, -0.95f * kPi, -0.6f * kPi);
    return Subtract(Union(Union(bulb, neck), base), shine);
}

Glyph GlyphSettings() {
    return [](Vec2 p) {
        const float step = 2.f * kPi / 8.f;
        const float a = std::atan2(p.y, p.x);
        const float sector = std::round(a / step);
        const Vec2 q = Rotate(p, -sector * step);
        const float tooth = RoundBox({0.6f, 0.f}, {0.16f, 0.14f}, 0.05f)(q);
        const float body = Circle({0, 0}, 0.56f)(p);
        const float hole = Circle({0, 0}, 0.22f)(p);
        return std::max(std::min(body, tooth), -hole);
    };
}

Glyph GlyphExtraBottle() {
    const Sdf tube = Intersect(Capsule({-0.18f, -0.45f}, {-0.18f, 0.4f}, 0.27f), [](Vec2 p) { return -0.62f - p.y; });
    const Sdf glass = Intersect(Outline(tube, 0.07f), [](Vec2 p) { return -0.56f - p.y; });
    const Sdf liquid = Intersect(Capsule({-0.18f, -0.45f}, {-0.18f, 0.4f}, 0.13f), [](Vec2 p) { return 0.02f - p.y; });
    const Sdf plus = Union(Capsule({0.52f, -0.56f}, {0.52f, -0.12f}, 0.09f), Capsule({0.3f, -0.34f}, {0.74f, -0.34f}, 0.09f));
    return Union(Union(glass, liquid), plus);
}

Glyph GlyphInversion() {
    const Sdf up = Union(Capsule({-0.3f, 0.55f}, {-0.3f, -0.2f}, 0.1f), Inflate(Arrowhead({-0.3f, -0.62f}, {0, -1}, 0.42f, 0.3f), 0.03f));
    const Sdf down = Union(Capsule({0.3f, -0.55f}, {0.3f, 0.2f}, 0.1f), Inflate(Arrowhead({0.3f, 0.62f}, {0, 1}, 0.42f, 0.3f), 0.03f));
    return Union(up, down);
}

Glyph GlyphHome() {
    // A house: the roof over a body with a door (y grows downwards).
    const Sdf roof = Inflate(Polygon({{0.f, -0.66f}, {0.66f, -0.04f}, {-0.66f, -0.04f}}), 0.06f);
    const Sdf body = RoundBox({0.f, 0.3f}, {0.44f, 0.34f}, 0.06f);
    const Sdf door = RoundBox({0.f, 0.44f}, {0.14f, 0.22f}, 0.05f);
    return Subtract(Union(roof, body), door);
}

Glyph GlyphLock() {
    const Sdf shackle = Arc({0.f, -0.2f}, 0.3f, 0.09f, -kPi, 0.f);
    const Sdf legs = Union(Capsule({-0.3f, -0.2f}, {-0.3f, 0.05f}, 0.09f), Capsule({0.3f, -0.2f}, {0.3f, 0.05f}, 0.09f));
    const Sdf body = RoundBox({0.f, 0.3f}, {0.46f, 0.34f}, 0.1f);
    const Sdf keyhole = Union(Circle({0.f, 0.24f}, 0.09f), Capsule({0.f, 0.24f}, {0.f, 0.44f}, 0.045f));
    return Union(Union(shackle, legs), Subtract(body, keyhole));
}

Glyph GlyphCheck() {
    return Union(Capsule({-0.45f, 0.02f}, {-0.12f, 0.36f}, 0.13f), Capsule({-0.12f, 0.36f}, {0.5f, -0.34f}, 0.13f));
}

// The sound switch's speaker (y grows downwards): a box and its cone on the
// left; on, two waves spread to the right; off, a cross stands there.
Sdf Speaker() {
    const Sdf box = RoundBox({-0.5f, 0.f}, {0.16f, 0.2f}, 0.05f);
    const Sdf cone = Inflate(Polygon({{-0.42f, -0.2f}, {-0.02f, -0.52f}, {-0.02f, 0.52f}, {-0.42f, 0.2f}}), 0.04f);
    return Union(box, cone);
}
Glyph GlyphSoundOn() {
    const Sdf near = Arc({-0.02f, 0.f}, 0.28f, 0.07f, -0.3f * kPi, 0.3f * kPi);
    const Sdf far = Arc({-0.02f, 0.f}, 0.56f, 0.07f, -0.3f * kPi, 0.3f * kPi);
    return Union(Speaker(), Union(near, far));
}
Glyph GlyphSoundOff() {
    const Sdf cross = Union(Capsule({0.22f, -0.24f}, {0.66f, 0.24f}, 0.08f), Capsule({0.22f, 0.24f}, {0.66f, -0.24f}, 0.08f));
    return Union(Speaker(), cross);
}
// The music switch's beamed pair of notes; off, a slash crosses them.
Sdf Notes() {
    const Sdf heads = Union(Ellipse({-0.34f, 0.44f}, {0.2f, 0.15f}), Ellipse({0.3f, 0.34f}, {0.2f, 0.15f}));
    const Sdf stems = Union(Capsule({-0.17f, 0.42f}, {-0.17f, -0.44f}, 0.055f), Capsule({0.47f, 0.32f}, {0.47f, -0.56f}, 0.055f));
    const Sdf beam = Inflate(Polygon({{-0.17f, -0.44f}, {0.47f, -0.56f}, {0.47f, -0.36f}, {-0.17f, -0.24f}}), 0.02f);
    return Union(heads, Union(stems, beam));
}
Glyph GlyphMusicOn() { return Notes(); }
Glyph GlyphMusicOff() {
    const Sdf slash = Capsule({-0.62f, -0.62f}, {0.62f, 0.62f}, 0.08f);
    // A gap either side of the slash, so it reads over the notes.
    return Union(Subtract(Notes(), Capsule({-0.62f, -0.62f}, {0.62f, 0.62f}, 0.16f)), slash);
}

// ---- building blocks -----------------------------------------------------

// A raised round button face with the glyph in white.
Image RoundButton(Rgba colour, const Glyph& glyph, int size = 160) {
    Image img(size, size);
    const float c = size * 0.5f, r = size * 0.44f;
    img.Fill(Circle({c, c + size * 0.04f}, r), Solid(Hex("#101830", 0.35f)), size * 0.05f);
    img.Fill(Circle({c, c + size * 0.02f}, r), Solid(Shade(colour, -0.35f)));
    const Sdf face = Circle({c, c - size * 0.015f}, r * 0.92f);
    img.Fill(face, Linear({c, c - r}, Shade(colour, 0.3f), {c, c + r}, Shade(colour, -0.05f)));
    img.Fill(Intersect(face, Ellipse({c, c - r * 0.45f}, {r * 0.7f, r * 0.42f})), Solid(Hex("#FFFFFF", 0.18f)), 2.f);
    const Sdf g = Place(glyph, {c, c - size * 0.015f}, r * 0.5f);
    img.Fill(Translate(g, {0.f, size * 0.02f}), Solid(Hex("#000000", 0.22f)), 2.f);
    img.Fill(g, Solid(Hex("#FFFFFF")));
    return img;
}

// The pointing arrows: a thick shaft and head with a soft shadow. The hint's
// arrow points down and is white (tinted in the scene); the tutorial's points
// up, in its own warm colour with a white rim.
Sdf ArrowShape(float w, float h, bool down) {
    const float cx = w * 0.5f, headLength = h * 0.45f, shaftHalf = w * 0.17f;
    const float tip = down ? h * 0.94f : h * 0.06f, base = down ? tip - headLength : tip + headLength;
    const float shaftEnd = down ? h * 0.08f : h * 0.92f;
    const Sdf head = Polygon({{cx, tip}, {w * 0.06f, base}, {w * 0.94f, base}});
    const float top = std::min(shaftEnd, base), bottom = std::max(shaftEnd, base);
    const Sdf shaft = RoundBox({cx, (top + bottom) * 0.5f}, {shaftHalf, (bottom - top) * 0.5f + 2.f}, shaftHalf * 0.6f);
    return Inflate(Union(head, shaft), w * 0.03f);
}

void Arrows(Writer& w) {
    const int aw = 96, ah = 120;
    Image hint(aw, ah);
    const Sdf down = ArrowShape(aw, ah * 0.94f, true);
    hint.Fill(Translate(down, {0.f, ah * 0.04f}), Solid(Hex("#101830", 0.35f)), 3.f);
    hint.Fill(down, Solid(Hex("#FFFFFF")));
    hint.Fill(Outline(down, 2.5f), Solid(Hex("#5A4A20", 0.55f)));
    w.Save("hint_arrow", hint);

    Image tutorial(aw, ah);
    const Sdf up = ArrowShape(aw, ah * 0.94f, false);
    tutorial.Fill(Translate(up, {0.f, ah * 0.05f}), Solid(Hex("#101830", 0.35f)), 3.f);
    tutorial.Fill(Inflate(up, 5.f), Solid(Hex("#FFFFFF")));
    tutorial.Fill(up, Linear({aw * 0.5f, 0.f}, Hex("#FFC940"), {aw * 0.5f, float(ah)}, Hex("#FF7A1A")));
    w.Save("tutorial_arrow", tutorial);

    // Level 2's marks over the bottles: a pour that works, and one that does not.
    w.Save("tutorial_good", RoundButton(Hex("#35B956"), GlyphCheck(), 112));
    w.Save("tutorial_bad", RoundButton(Hex("#EF4B4B"), GlyphClose(), 112));

    // The hint button's progress ring (drawn by its fill amount) and its backing.
    const int rs = 180;
    const float c = rs * 0.5f;
    Image ring(rs, rs);
    ring.Fill(Outline(Circle({c, c}, rs * 0.43f), rs * 0.055f), Solid(Hex("#FFD34D")));
    w.Save("hint_ring", ring);
    Image back(rs, rs);
    back.Fill(Circle({c, c}, rs * 0.47f), Solid(Hex("#1B2140", 0.85f)));
    back.Fill(Outline(Circle({c, c}, rs * 0.43f), rs * 0.055f), Solid(Hex("#FFFFFF", 0.18f)));
    w.Save("hint_ring_back", back);
}

// The onboarding's pointing hand: a fist with the index finger up, in a warm
// skin tone with a white rim and a soft shadow, so it reads over the dim.
void OnboardingHand(Writer& w) {
    const int hw = 150, hh = 170;
    Image hand(hw, hh);
    const Sdf finger = Capsule({hw * 0.42f, hh * 0.14f}, {hw * 0.42f, hh * 0.55f}, hw * 0.1f);
    const Sdf palm = RoundBox({hw * 0.52f, hh * 0.7f}, {hw * 0.27f, hh * 0.2f}, hw * 0.12f);
    const Sdf thumb = Capsule({hw * 0.3f, hh * 0.66f}, {hw * 0.16f, hh * 0.52f}, hw * 0.075f);
    const Sdf shape = Union(Union(finger, palm), thumb);
    hand.Fill(Translate(shape, {hw * 0.03f, hh * 0.03f}), Solid(Hex("#101830", 0.35f)), 3.f);
    hand.Fill(Inflate(shape, 6.f), Solid(Hex("#FFFFFF")));
    hand.Fill(shape, Linear({0.f, 0.f}, Hex("#FFD9B8"), {0.f, float(hh)}, Hex("#F0A97A")));
    for (int k = 0; k < 3; ++k) {
        const float y = hh * (0.62f + 0.08f * k);
        hand.Fill(Capsule({hw * 0.56f, y}, {hw * 0.74f, y}, 1.6f), Solid(Hex("#B8704A", 0.6f)));
    }
    w.Save("onboarding_hand", hand);
}

// A coloured badge with a white glyph, for counters and shop rows.
Image PowerUpIcon(Rgba colour, const Glyph& glyph, int size = 112) {
    Image img(size, size);
    const float c = size * 0.5f, h = size * 0.42f;
    img.Fill(RoundBox({c, c + size * 0.03f}, {h, h}, size * 0.22f), Solid(Shade(colour, -0.35f)));
    const Sdf face = RoundBox({c, c - size * 0.01f}, {h * 0.96f, h * 0.96f}, size * 0.2f);
    img.Fill(face, Linear({c, c - h}, Shade(colour, 0.3f), {c, c + h}, colour));
    img.Fill(Intersect(face, Ellipse({c, c - h * 0.55f}, {h * 0.85f, h * 0.45f})), Solid(Hex("#FFFFFF", 0.18f)), 2.f);
    const Sdf g = Place(glyph, {c, c}, h * 0.62f);
    img.Fill(Translate(g, {0.f, size * 0.02f}), Solid(Hex("#000000", 0.2f)), 2.f);
    img.Fill(g, Solid(Hex("#FFFFFF")));
    return img;
}

Image GlyphImage(const Glyph& glyph, int size = 96) {
    Image img(size, size);
    img.Fill(Place(glyph, {size * 0.5f, size * 0.5f}, size * 0.42f), Solid(Hex("#FFFFFF")));
    return img;
}

// A pill or panel for nine-slicing; returns the corner radius used.
Image Pill(int w, int h, float radius, Rgba colour, bool raised) {
    Image img(w, h);
    const Vec2 c{w * 0.5f, h * 0.5f};
    const float rim = raised ? h * 0.07f : 0.f;
    img.Fill(RoundBox({c.x, c.y + 2.f}, {w * 0.5f - 3.f, h * 0.5f - 3.f}, radius), Solid(Hex("#101830", 0.28f)), 4.f);
    if (raised) img.Fill(RoundBox({c.x, c.y}, {w * 0.5f - 4.f, h * 0.5f - 4.f}, radius), Solid(Shade(colour, -0.35f)));
    const Sdf face = RoundBox({c.x, c.y - rim * 0.5f}, {w * 0.5f - 4.f, h * 0.5f - 4.f - rim * 0.5f}, radius - 1.f);
    // A label sits on the middle of the face: the face keeps close to the
    // button's colour there, and the gloss stays along the top edge, so a
    // white label reads against the colour the button is given.
    img.Fill(face, Linear({c.x, 4.f}, Shade(colour, 0.08f), {c.x, h - 4.f - rim}, Shade(colour, raised ? -0.1f : -0.04f)));
    if (raised)
        img.Fill(Intersect(face, RoundBox({c.x, h * 0.1f}, {w * 0.5f - 14.f, h * 0.035f}, h * 0.035f)), Solid(Hex("#FFFFFF", 0.22f)), 2.f);
    return img;
}

// ---- the bottle ----------------------------------------------------------
// A test tube: flat top with a flared lip, straight sides, round bottom.
constexpr int kBottleW = 128, kBottleH = 336;
constexpr float kTubeCx = 64.f, kTubeR = 46.f, kTubeTop = 20.f, kTubeBottomCentre = 272.f;
constexpr float kGlass = 7.f;
constexpr float kInteriorTop = 36.f;

Sdf TubeOuter() {
    return Intersect(Capsule({kTubeCx, -200.f}, {kTubeCx, kTubeBottomCentre}, kTubeR), [](Vec2 p) { return kTubeTop - p.y; });
}
Sdf TubeInner() {
    return Intersect(Capsule({kTubeCx, -200.f}, {kTubeCx, kTubeBottomCentre}, kTubeR - kGlass),
                     [](Vec2 p) { return kInteriorTop - p.y; });
}
Sdf TubeLip() { return RoundBox({kTubeCx, kTubeTop + 4.f}, {kTubeR + 8.f, 9.f}, 8.f); }

void Bottle(Writer& w) {
    {   // behind the liquid: the faint body of the glass
        Image img(kBottleW, kBottleH);
        img.Fill(TubeOuter(), Linear({18, 0}, Hex("#DDEBFF", 0.22f), {110, 0}, Hex("#BFD4F5", 0.12f)));
        w.Save("bottle_glass", img);
    }
    {   // in front of the liquid: walls, lip, highlights
        Image img(kBottleW, kBottleH);
        const Sdf wall = Subtract(Union(TubeOuter(), TubeLip()), TubeInner());
        img.Fill(Subtract(Inflate(Union(TubeOuter(), TubeLip()), 1.5f), Union(TubeOuter(), TubeLip())), Solid(Hex("#22304F", 0.45f)));
        img.Fill(wall, Linear({18, 0}, Hex("#FFFFFF", 0.95f), {110, 0}, Hex("#D8E6FF", 0.8f)));
        img.Fill(TubeLip(), Linear({0, kTubeTop - 5.f}, Hex("#FFFFFF"), {0, kTubeTop + 13.f}, Hex("#C9D9F2")));
        img.Fill(Capsule({kTubeCx - 26.f, 62.f}, {kTubeCx - 26.f, 250.f}, 5.f), Solid(Hex("#FFFFFF", 0.5f)), 2.f);
        img.Fill(Capsule({kTubeCx - 26.f, 268.f}, {kTubeCx - 24.f, 276.f}, 4.f), Solid(Hex("#FFFFFF", 0.4f)), 2.f);
        img.Fill(Capsule({kTubeCx + 27.f, 70.f}, {kTubeCx + 27.f, 120.f}, 2.5f), Solid(Hex("#FFFFFF", 0.35f)), 2.f);
        w.Save("bottle_outline", img);
    }
    {   // where liquid may be: the renderer fills bands inside this shape
        Image img(kBottleW, kBottleH);
        img.Fill(TubeInner(), Solid(Hex("#FFFFFF")));
        w.Save("bottle_liquid_mask", img);
    }
    {   // the lifted bottle's soft glow
        Image img(kBottleW + 32, kBottleH + 32);
        img.Fill(Translate(Union(TubeOuter(), TubeLip()), {16.f, 16.f}), Solid(Hex("#FFF6B0", 0.8f)), 14.f);
        w.Save("bottle_glow", img);
    }
}

// The skins: the same tube (so the liquid mask and the geometry records
// fit every skin), dressed in other glass colours, lips and marks. Skin 1
// is the plain glass above.
struct SkinArt { int id; const char* wallA; const char* wallB; const char* lip; const char* bodyA; const char* bodyB; int mark; };

void Skins(Writer& w) {
    const SkinArt skins[] = {
        {2, "#FFD6E8", "#F58BB8", "#FF6FA8", "#FFE3F0", "#F8B6D3", 1},
        {3, "#D8FFF1", "#6FD9B5", "#2FB58A", "#E0FFF5", "#A4EBD2", 2},
        {4, "#FFF3C4", "#F2C14E", "#E09A1A", "#FFF7DA", "#F6DB8E", 3},
        {5, "#DDE4FF", "#8A9BFF", "#5B6CF0", "#E6EBFF", "#B7C2FF", 1},
        {6, "#FFE0CC", "#FF9B6A", "#F06A30", "#FFEADB", "#FFC4A3", 2},
        {7, "#EFE0FF", "#B68AF2", "#8B55DA", "#F4EAFF", "#D5BBF7", 3},
        {8, "#F2F2F2", "#9AA3B5", "#3A4460", "#F7F7F7", "#C9CFDB", 2},
    };
    for (const SkinArt& k : skins) {
        const std::string name = "skin" + std::to_string(k.id);
        {
            Image img(kBottleW, kBottleH);
            img.Fill(TubeOuter(), Linear({18, 0}, Hex(k.bodyA, 0.30f), {110, 0}, Hex(k.bodyB, 0.18f)));
            w.Save(name + "_body", img);
        }
        Image img(kBottleW, kBottleH);
        const Sdf wall = Subtract(Union(TubeOuter(), TubeLip()), TubeInner());
        img.Fill(Subtract(Inflate(Union(TubeOuter(), TubeLip()), 1.5f), Union(TubeOuter(), TubeLip())), Solid(Hex("#22304F", 0.5f)));
        img.Fill(wall, Linear({18, 0}, Hex(k.wallA, 0.97f), {110, 0}, Hex(k.wallB, 0.9f)));
        img.Fill(TubeLip(), Linear({0, kTubeTop - 5.f}, Shade(Hex(k.lip), 0.35f), {0, kTubeTop + 13.f}, Hex(k.lip)));
        if (k.mark == 1) {  // two rings around the tube's foot
            for (float y : {236.f, 252.f})
                img.Fill(Intersect(wall, RoundBox({kTubeCx, y}, {kTubeR, 3.f}, 2.f)), Solid(Hex(k.lip, 0.9f)));
        } else if (k.mark == 2) {  // a star on the lip
            img.Fill(Star({kTubeCx, kTubeTop + 4.f}, 8.f, 3.5f, 5, 0.f), Solid(Hex("#FFFFFF", 0.95f)));
        } else {  // dots down the right wall
            for (float y : {90.f, 130.f, 170.f, 210.f})
                img.Fill(Circle({kTubeCx + kTubeR - kGlass * 0.5f, y}, 2.6f), Solid(Hex(k.lip, 0.95f)));
        }
        img.Fill(Capsule({kTubeCx - 26.f, 62.f}, {kTubeCx - 26.f, 250.f}, 5.f), Solid(Hex("#FFFFFF", 0.5f)), 2.f);
        img.Fill(Capsule({kTubeCx + 27.f, 70.f}, {kTubeCx + 27.f, 120.f}, 2.5f), Solid(Hex("#FFFFFF", 0.35f)), 2.f);
        w.Save(name + "_outline", img);
    }
}

// ---- icons, items --------------------------------------------------------

void Coin(Writer& w, const std::string& name, int size) {
    Image img(size, size);
    const float c = size * 0.5f, r = size * 0.45f;
    img.Fill(Circle({c, c + size * 0.03f}, r), Solid(Hex("#B86E00")));
    img.Fill(Circle({c, c}, r), Linear({c, c - r}, Hex("#FFE27A"), {c, c + r}, Hex("#F4A900")));
    img.Fill(Outline(Circle({c, c}, r * 0.74f), size * 0.02f), Solid(Hex("#D98F00", 0.9f)));
    img.Fill(Circle({c, c}, r * 0.72f), Linear({c, c - r}, Hex("#FFD54A"), {c, c + r}, Hex("#FFB300")));
    const Sdf star = Inflate(Star({c, c + size * 0.01f}, r * 0.48f, r * 0.22f, 5, -kPi / 2), size * 0.015f);
    img.Fill(Translate(star, {0.f, size * 0.02f}), Solid(Hex("#FFF3B0", 0.9f)));
    img.Fill(star, Solid(Hex("#E09200")));
    img.Fill(Intersect(Circle({c, c}, r), Ellipse({c - r * 0.3f, c - r * 0.45f}, {r * 0.45f, r * 0.22f})), Solid(Hex("#FFFFFF", 0.35f)), 2.f);
    w.Save(name, img);
}

// The floating reward bubble: a soap-bubble disc with a faint track for its
// lifetime ring, and the ring itself (drawn as a radial fill over the track).
void RewardBubble(Writer& w) {
    const int size = 256;
    const float c = size * 0.5f, r = 112.f;
    Image bubble(size, size);
    bubble.Fill(Circle({c, c + 4.f}, r), Solid(Hex("#0B2447", 0.25f)), 8.f);
    bubble.Fill(Circle({c, c}, r), Radial({c - 26.f, c - 30.f}, r * 1.3f, Hex("#E8F7FF", 0.92f), Hex("#5FB4F0", 0.92f)));
    bubble.Fill(Outline(Circle({c, c}, r - 14.f), 7.f), Solid(Hex("#FFFFFF", 0.35f)));
    bubble.Fill(Outline(Circle({c, c}, r), 3.f), Solid(Hex("#2C6FB8", 0.9f)));
    bubble.Fill(Ellipse({c - 40.f, c - 54.f}, {36.f, 18.f}), Solid(Hex("#FFFFFF", 0.7f)), 3.f);
    bubble.Fill(Circle({c + 48.f, c + 46.f}, 9.f), Solid(Hex("#FFFFFF", 0.45f)), 2.f);
    w.Save("reward_bubble", bubble);
    Image ring(size, size);
    ring.Fill(Outline(Circle({c, c}, r - 14.f), 8.f), Solid(Hex("#FFC83D")));
    w.Save("reward_bubble_ring", ring);
}

// The prize view's rank medals: gold, silver and bronze for the first three
// places, a blue badge for the rest; ribbon tails under a metal rim around a
// pale face, on which the view writes the place's number.
void Medals(Writer& w) {
    struct Medal { const char* name; const char* light; const char* dark; const char* ribbon; };
    const Medal medals[] = {{"medal_1", "#FFE27A", "#E09A00", "#E5484D"},
                            {"medal_2", "#F1F4FA", "#A3ACBF", "#3D8BEF"},
                            {"medal_3", "#F5C49A", "#B4652E", "#35B956"},
                            {"medal_plain", "#9CC8FF", "#3D6FC4", "#5F6E91"}};
    for (const Medal& m : medals) {
        const int size = 192;
        Image img(size, size);
        const float c = size * 0.5f, r = 64.f, cy = 84.f;
        for (float side : {-1.f, 1.f}) {
            const Sdf tail = Capsule({c + side * 22.f, cy + 40.f}, {c + side * 44.f, 178.f}, 17.f);
            img.Fill(tail, Solid(Shade(Hex(m.ribbon), side < 0 ? 0.f : -0.15f)));
        }
        img.Fill(Circle({c, cy + 5.f}, r + 6.f), Solid(Hex("#101830", 0.25f)), 4.f);
        img.Fill(Circle({c, cy}, r + 6.f), Solid(Shade(Hex(m.dark), -0.25f)));
        img.Fill(Circle({c, cy}, r), Linear({c, cy - r}, Hex(m.light), {c, cy + r}, Hex(m.dark)));
        // A pale face keeps the dark number readable on every metal.
        img.Fill(Circle({c, cy}, r * 0.74f), Solid(Shade(Hex(m.dark), -0.1f)));
        img.Fill(Circle({c, cy}, r * 0.7f),
                 Linear({c, cy - r}, Shade(Hex(m.light), 0.6f), {c, cy + r}, Shade(Hex(m.light), 0.3f)));
        img.Fill(Intersect(Circle({c, cy}, r), Ellipse({c - r * 0.3f, cy - r * 0.5f}, {r * 0.5f, r * 0.22f})),
                 Solid(Hex("#FFFFFF", 0.35f)), 2.f);
        w.Save(m.name, img);
    }
}

void Stars(Writer& w) {
    for (bool full : {true, false}) {
        const int size = 128;
        Image img(size, size);
        const float c = size * 0.5f;
        const Sdf outer = Inflate(Star({c, c + 4.f}, 56.f, 25.f, 5, -kPi / 2), 7.f);
        const Sdf inner = Inflate(Star({c, c + 2.f}, 50.f, 22.f, 5, -kPi / 2), 5.f);
        img.Fill(Translate(outer, {0.f, 3.f}), Solid(Hex("#101830", 0.25f)), 4.f);
        img.Fill(outer, Solid(full ? Hex("#D77A00") : Hex("#5E6A85")));
        img.Fill(inner, full ? Linear({c, 10.f}, Hex("#FFE873"), {c, 118.f}, Hex("#FFB300"))
                             : Linear({c, 10.f}, Hex("#AEB8CF"), {c, 118.f}, Hex("#8591AD")));
        img.Fill(Intersect(inner, Ellipse({c - 8.f, c - 14.f}, {30.f, 14.f})), Solid(Hex("#FFFFFF", 0.3f)), 2.f);
        w.Save(full ? "star" : "star_empty", img);
    }
}

void Chest(Writer& w) {
    const int W = 192, H = 176;
    Image img(W, H);
    const Rgba wood = Hex("#B5652A"), gold = Hex("#FFC229");
    img.Fill(Ellipse({96.f, 164.f}, {80.f, 9.f}), Solid(Hex("#101830", 0.28f)), 6.f);
    const Sdf body = RoundBox({96.f, 118.f}, {80.f, 44.f}, 12.f);
    const Sdf lid = Union(RoundBox({96.f, 66.f}, {84.f, 22.f}, 12.f), Intersect(Ellipse({96.f, 62.f}, {84.f, 46.f}), [](Vec2 p) { return p.y - 66.f; }));
    img.Fill(Inflate(body, 3.f), Solid(Hex("#5A2C0E")));
    img.Fill(body, Linear({0, 74.f}, Shade(wood, 0.1f), {0, 162.f}, Shade(wood, -0.2f)));
    img.Fill(Inflate(lid, 3.f), Solid(Hex("#5A2C0E")));
    img.Fill(lid, Linear({0, 16.f}, Shade(wood, 0.25f), {0, 88.f}, wood));
    for (float x : {40.f, 152.f}) {
        const Sdf band = Intersect(Union(body, lid), RoundBox({x, 96.f}, {10.f, 90.f}, 2.f));
        img.Fill(band, Linear({0, 16.f}, Shade(gold, 0.3f), {0, 162.f}, Shade(gold, -0.2f)));
    }
    img.Fill(RoundBox({96.f, 89.f}, {86.f, 4.f}, 2.f), Solid(Hex("#5A2C0E")));
    img.Fill(RoundBox({96.f, 98.f}, {18.f, 22.f}, 6.f), Linear({0, 76.f}, Shade(gold, 0.3f), {0, 120.f}, Shade(gold, -0.2f)));
    img.Fill(Union(Circle({96.f, 94.f}, 5.f), Capsule({96.f, 94.f}, {96.f, 106.f}, 2.5f)), Solid(Hex("#5A2C0E")));
    img.Fill(Intersect(lid, Ellipse({70.f, 40.f}, {40.f, 10.f})), Solid(Hex("#FFFFFF", 0.2f)), 2.f);
    w.Save("chest", img);
}

// The cohort events' reward boxes, one per reward quality: a gift box whose
// colour and ribbon rise with the quality (plain blue, green, purple, gold).
void EventBoxes(Writer& w) {
    struct Box { const char* name; const char* body; const char* ribbon; };
    const Box boxes[] = {{"event_box_common", "#4E8BE0", "#DDE7F7"},
                         {"event_box_rare", "#33A852", "#FFE27A"},
                         {"event_box_epic", "#8A4FD8", "#FFC229"},
                         {"event_box_legendary", "#F2A600", "#E5484D"}};
    for (const Box& b : boxes) {
        const int W = 128, H = 128;
        Image img(W, H);
        const Rgba body = Hex(b.body), ribbon = Hex(b.ribbon);
        img.Fill(Ellipse({64.f, 118.f}, {50.f, 6.f}), Solid(Hex("#101830", 0.28f)), 5.f);
        const Sdf base = RoundBox({64.f, 82.f}, {46.f, 32.f}, 8.f);
        const Sdf lid = RoundBox({64.f, 44.f}, {52.f, 12.f}, 6.f);
        img.Fill(Inflate(base, 3.f), Solid(Shade(body, -0.5f)));
        img.Fill(base, Linear({0, 50.f}, Shade(body, 0.1f), {0, 114.f}, Shade(body, -0.2f)));
        img.Fill(Inflate(lid, 3.f), Solid(Shade(body, -0.5f)));
        img.Fill(lid, Linear({0, 32.f}, Shade(body, 0.35f), {0, 56.f}, body));
        img.Fill(Intersect(Union(base, lid), RoundBox({64.f, 78.f}, {8.f, 48.f}, 1.f)),
                 Linear({0, 32.f}, Shade(ribbon, 0.2f), {0, 114.f}, Shade(ribbon, -0.15f)));
        for (float side : {-1.f, 1.f})
            img.Fill(Ellipse({64.f + side * 15.f, 24.f}, {15.f, 9.f}), Solid(Shade(ribbon, side < 0 ? 0.f : -0.12f)));
        img.Fill(Circle({64.f, 28.f}, 7.f), Solid(Shade(ribbon, -0.25f)));
        img.Fill(Intersect(lid, Ellipse({46.f, 38.f}, {24.f, 5.f})), Solid(Hex("#FFFFFF", 0.3f)), 2.f);
        w.Save(b.name, img);
    }
}

void MapButtons(Writer& w) {
    struct Kind { const char* name; const char* colour; Glyph glyph; };
    const std::vector<Kind> kinds = {
        {"map_level_done", "#35B956", nullptr},
        {"map_level_current", "#FF9F1C", nullptr},
        {"map_level_locked", "#7C88A6", GlyphLock()},
    };
    for (const Kind& k : kinds) {
        const int size = 128;
        Image img(size, size);
        const float c = size * 0.5f, r = 50.f;
        const Rgba col = Hex(k.colour);
        if (std::string(k.name) == "map_level_current")
            img.Fill(Circle({c, c}, r + 8.f), Solid(Hex("#FFF2A8", 0.85f)), 10.f);
        img.Fill(Circle({c, c + 5.f}, r), Solid(Hex("#101830", 0.3f)), 5.f);
        img.Fill(Circle({c, c + 3.f}, r), Solid(Shade(col, -0.35f)));
        img.Fill(Circle({c, c - 1.f}, r - 4.f), Solid(Hex("#FFFFFF")));
        img.Fill(Circle({c, c - 1.f}, r - 9.f), Linear({c, c - r}, Shade(col, 0.3f), {c, c + r}, col));
        img.Fill(Intersect(Circle({c, c - 1.f}, r - 9.f), Ellipse({c, c - 20.f}, {30.f, 14.f})), Solid(Hex("#FFFFFF", 0.22f)), 2.f);
        if (k.glyph) img.Fill(Place(k.glyph, {c, c}, 24.f), Solid(Hex("#FFFFFF")));
        w.Save(k.name, img);
    }
}

// The map's extras: the current level's green glow, the path's stepping
// stones and the compass.
void MapExtras(Writer& w) {
    {
        const int size = 192;
        Image img(size, size);
        const float c = size * 0.5f;
        img.Fill(Circle({c, c}, 80.f), Solid(Hex("#4CFF7A", 0.35f)), 18.f);
        img.Fill(Circle({c, c}, 66.f), Solid(Hex("#35B956", 0.55f)), 6.f);
        w.Save("map_green_shadow", img);
    }
    {
        const int size = 48;
        Image img(size, size);
        const float c = size * 0.5f;
        img.Fill(Circle({c, c + 2.f}, 16.f), Solid(Hex("#101830", 0.3f)), 3.f);
        img.Fill(Circle({c, c}, 16.f), Solid(Hex("#FFF6DC")));
        img.Fill(Circle({c, c}, 11.f), Solid(Hex("#F2D7A0")));
        w.Save("map_path_dot", img);
    }
    {
        const int size = 160;
        Image img(size, size);
        const float c = size * 0.5f;
        img.Fill(Circle({c, c + 5.f}, 68.f), Solid(Hex("#101830", 0.3f)), 5.f);
        img.Fill(Circle({c, c}, 68.f), Solid(Hex("#8A5A2B")));
        img.Fill(Circle({c, c}, 58.f), Linear({c, c - 58.f}, Hex("#FFF8E6"), {c, c + 58.f}, Hex("#EBDDBB")));
        img.Fill(Capsule({c, c - 46.f}, {c, c}, 9.f), Solid(Hex("#E23C3C")));
        img.Fill(Capsule({c, c}, {c, c + 46.f}, 9.f), Solid(Hex("#3C4A6B")));
        img.Fill(Circle({c, c}, 8.f), Solid(Hex("#FFC229")));
        w.Save("map_compass", img);
    }
}

void Toggles(Writer& w) {
    const int W = 120, H = 64;
    for (bool on : {true, false}) {
        Image track(W, H);
        const Rgba col = on ? Hex("#35B956") : Hex("#B8C1D6");
        track.Fill(RoundBox({60.f, 32.f}, {56.f, 28.f}, 28.f), Solid(Shade(col, -0.25f)));
        track.Fill(RoundBox({60.f, 33.f}, {53.f, 25.f}, 25.f), Linear({0, 8.f}, Shade(col, -0.1f), {0, 58.f}, Shade(col, 0.1f)));
        w.Save(on ? "toggle_track_on" : "toggle_track_off", track);
    }
    Image knob(64, 64);
    knob.Fill(Circle({32.f, 35.f}, 24.f), Solid(Hex("#101830", 0.3f)), 4.f);
    knob.Fill(Circle({32.f, 32.f}, 24.f), Linear({0, 8.f}, Hex("#FFFFFF"), {0, 56.f}, Hex("#E3E8F2")));
    w.Save("toggle_knob", knob);
    for (bool on : {true, false}) {
        Image both(W, H);
        const Rgba col = on ? Hex("#35B956") : Hex("#B8C1D6");
        both.Fill(RoundBox({60.f, 32.f}, {56.f, 28.f}, 28.f), Solid(Shade(col, -0.25f)));
        both.Fill(RoundBox({60.f, 33.f}, {53.f, 25.f}, 25.f), Linear({0, 8.f}, Shade(col, -0.1f), {0, 58.f}, Shade(col, 0.1f)));
        both.Draw(knob, on ? 56 : 0, 0);
        w.Save(on ? "toggle_on" : "toggle_off", both);
    }
}

void Panels(Writer& w) {
    {
        Image img(128, 128);
        img.Fill(RoundBox({64.f, 67.f}, {60.f, 60.f}, 36.f), Solid(Hex("#101830", 0.3f)), 6.f);
        img.Fill(RoundBox({64.f, 64.f}, {60.f, 60.f}, 36.f), Solid(Hex("#C9D3EA")));
        img.Fill(RoundBox({64.f, 61.f}, {60.f, 57.f}, 35.f), Linear({0, 4.f}, Hex("#FFFFFF"), {0, 120.f}, Hex("#F1F4FB")));
        w.Save("panel", img, 44, 44, 44, 44);
    }
    {
        Image img(96, 96);
        img.Fill(RoundBox({48.f, 48.f}, {44.f, 44.f}, 24.f), Solid(Hex("#E4E9F5")));
        img.Fill(RoundBox({48.f, 50.f}, {42.f, 42.f}, 22.f), Solid(Hex("#EEF2FA")));
        w.Save("panel_inner", img, 30, 30, 30, 30);
    }
    {
        Image img(128, 80);
        // A header carries a white title.
        img.Fill(RoundBox({64.f, 40.f}, {62.f, 36.f}, 30.f), Solid(Hex("#1C3A94")));
        img.Fill(RoundBox({64.f, 37.f}, {62.f, 33.f}, 28.f), Linear({0, 4.f}, Hex("#3360D2"), {0, 72.f}, Hex("#2546AC")));
        w.Save("panel_header", img, 40, 36, 40, 36);
    }
    const std::vector<std::pair<const char*, const char*>> buttons = {
        // Deep enough for a white label at 4.5:1 or better.
        {"button_green", "#197835"}, {"button_blue", "#2157CA"}, {"button_orange", "#B63F0A"}, {"button_grey", "#4E5877"}};
    for (const auto& [name, colour] : buttons) w.Save(name, Pill(128, 96, 40.f, Hex(colour), true), 48, 44, 48, 48);
    {
        Image back(64, 32);
        back.Fill(RoundBox({32.f, 16.f}, {30.f, 14.f}, 14.f), Solid(Hex("#1B2444", 0.45f)));
        w.Save("progress_back", back, 16, 14, 16, 14);
        Image fill(64, 32);
        // Deep enough for the white count drawn over it at 4.5:1 or better.
        fill.Fill(RoundBox({32.f, 16.f}, {28.f, 12.f}, 12.f), Linear({0, 4.f}, Hex("#166A2F"), {0, 28.f}, Hex("#0F4A21")));
        fill.Fill(RoundBox({32.f, 11.f}, {22.f, 3.f}, 3.f), Solid(Hex("#FFFFFF", 0.08f)));
        w.Save("progress_fill", fill, 14, 12, 14, 12);
    }
}

// A soft vertical gradient with faint bubbles and a vignette.
Image GradientPicture(int W, int H, const char* top, const char* bottom, std::uint32_t seed) {
    Image img(W, H);
    img.Fill([](Vec2) { return -1000.f; }, Linear({0, 0}, Hex(top), {0, float(H)}, Hex(bottom)));
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const float k = float(W) / 540.f;
    for (int i = 0; i < 14; ++i) {
        const Vec2 c{u(rng) * W, u(rng) * H};
        const float r = (30.f + u(rng) * 110.f) * k;
        img.Fill(Circle(c, r), Solid(Hex("#FFFFFF", 0.05f + u(rng) * 0.05f)), (24.f + r * 0.4f));
    }
    img.Fill([](Vec2) { return -1000.f; }, Radial({W * 0.5f, H * 0.45f}, H * 0.75f, Hex("#000000", 0.f), Hex("#000000", 0.28f)));
    return img;
}

// Backgrounds: each has a board picture and a home picture (the home ones
// are darker at the top, where the menu's white titles sit); bg_ocean and
// bg_mint are background 1's, bg_night and bg_dusk background 2's. Each
// background also has a small preview; background 1's comes in two looks
// (its usual pair, and the board picture alone for the tutorial switch).
struct BackgroundArt { const char* board; const char* boardTop; const char* boardBottom;
                       const char* home; const char* homeTop; const char* homeBottom; };
const std::vector<BackgroundArt>& BackgroundList() {
    static const std::vector<BackgroundArt> list = {
        {"bg_ocean", "#1E3C96", "#4CB6EA", "bg_mint", "#08434A", "#5CBB9A"},
        {"bg_night", "#121833", "#3D4D92", "bg_dusk", "#3A2170", "#E4697F"},
        {"bg_coral", "#5A1838", "#F08A6C", "bg_coral_home", "#3B0F27", "#D9675A"},
        {"bg_forest", "#0E3B24", "#6FC27A", "bg_forest_home", "#0A2A1A", "#4E9F5B"},
        {"bg_amber", "#5B2C06", "#F2A541", "bg_amber_home", "#3E1E05", "#D98B2B"},
        {"bg_violet", "#24124F", "#8E6CD8", "bg_violet_home", "#180B38", "#6E4FBF"},
    };
    return list;
}

void Backgrounds(Writer& w) {
    std::uint32_t seed = 11;
    for (const BackgroundArt& b : BackgroundList()) {
        w.Save(b.board, GradientPicture(540, 960, b.boardTop, b.boardBottom, seed++));
        w.Save(b.home, GradientPicture(540, 960, b.homeTop, b.homeBottom, seed++));
    }
    int n = 1;
    for (const BackgroundArt& b : BackgroundList()) {
        // The preview: the home picture with the board's colours in a rounded card below.
        Image img = GradientPicture(180, 320, b.homeTop, b.homeBottom, seed++);
        img.Fill(RoundBox({90.f, 215.f}, {70.f, 90.f}, 18.f), Linear({0, 125}, Hex(b.boardTop), {0, 305}, Hex(b.boardBottom)));
        img.Fill(Outline(RoundBox({90.f, 215.f}, {70.f, 90.f}, 18.f), 2.f), Solid(Hex("#FFFFFF", 0.7f)));
        w.Save("bg_preview_" + std::to_string(n), img);
        if (n == 1) w.Save("bg_preview_1_alt", GradientPicture(180, 320, b.boardTop, b.boardBottom, seed++));
        ++n;
    }
}

void Particles(Writer& w) {
    {
        Image img(32, 32);
        img.Fill(Circle({16.f, 16.f}, 6.f), Solid(Hex("#FFFFFF")), 14.f);
        w.Save("particle_dot", img);
    }
    {
        Image img(48, 48);
        img.Fill(Circle({24.f, 24.f}, 4.f), Solid(Hex("#FFFFFF", 0.7f)), 12.f);
        img.Fill(Inflate(Star({24.f, 24.f}, 22.f, 4.f, 4, 0.f), 0.5f), Solid(Hex("#FFFFFF")));
        w.Save("particle_spark", img);
    }
    {
        Image img(24, 24);
        img.Fill(Outline(Circle({12.f, 12.f}, 9.f), 1.4f), Solid(Hex("#FFFFFF", 0.9f)));
        img.Fill(Circle({12.f, 12.f}, 8.f), Solid(Hex("#FFFFFF", 0.15f)));
        img.Fill(Circle({9.f, 8.5f}, 2.2f), Solid(Hex("#FFFFFF", 0.9f)));
        w.Save("bubble", img);
    }
    {
        Image rect(24, 16);
        rect.Fill(RoundBox({12.f, 8.f}, {10.f, 5.f}, 2.f), Solid(Hex("#FFFFFF")));
        w.Save("confetti_rect", rect);
        Image circle(20, 20);
        circle.Fill(Circle({10.f, 10.f}, 7.f), Solid(Hex("#FFFFFF")));
        w.Save("confetti_circle", circle);
        Image ribbon(32, 16);
        ribbon.Fill(Arc({16.f, 22.f}, 12.f, 2.6f, -0.85f * kPi, -0.15f * kPi), Solid(Hex("#FFFFFF")));
        w.Save("confetti_ribbon", ribbon);
    }
}


// The reminder's icons: a white bottle silhouette for the status bar (the
// system tints it) and the full-colour bottle on the app's round badge.
Sdf BottleShape(float cx, float top, float bottom, float r) {
    return Union(RoundBox({cx, (top + bottom) * 0.5f}, {r, (bottom - top) * 0.5f}, r),
                 RoundBox({cx, top + r * 0.15f}, {r * 1.25f, r * 0.22f}, r * 0.2f));
}

void NotificationIcons(Writer& w) {
    {
        const int S = 96;
        Image img(S, S);
        img.Fill(BottleShape(S * 0.5f, S * 0.12f, S * 0.9f, S * 0.2f), Solid(Hex("#FFFFFF")));
        w.Save("icon_small", img);
    }
    const int S = 192;
    Image img(S, S);
    const float c = S * 0.5f;
    img.Fill(Circle({c, c + 4.f}, S * 0.46f), Solid(Hex("#0B2F5E")));
    img.Fill(Circle({c, c}, S * 0.46f), Linear({c, 0.f}, Hex("#4CB6EA"), {c, float(S)}, Hex("#1E3C96")));
    const Sdf glass = BottleShape(c, S * 0.2f, S * 0.82f, S * 0.15f);
    img.Fill(glass, Solid(Hex("#FFFFFF", 0.9f)));
    const Sdf inside = BottleShape(c, S * 0.26f, S * 0.78f, S * 0.11f);
    img.Fill(Intersect(inside, RoundBox({c, S * 0.7f}, {S * 0.2f, S * 0.09f}, 0.f)), Solid(Hex("#EE134F")));
    img.Fill(Intersect(inside, RoundBox({c, S * 0.52f}, {S * 0.2f, S * 0.09f}, 0.f)), Solid(Hex("#E4DB15")));
    img.Fill(Intersect(inside, RoundBox({c, S * 0.36f}, {S * 0.2f, S * 0.07f}, 0.f)), Solid(Hex("#12763E")));
    w.Save("icon_large", img);
}

// The cross-promotion frames: a dark video panel with a play mark (the
// promoted game's clip is not decoded, the panel stands for it) and a
// countdown disc; the banner's rounded frame.
void CrossPromo(Writer& w) {
    {
        const int W = 480, H = 720;
        Image img(W, H);
        img.Fill(RoundBox({W * 0.5f, H * 0.5f}, {W * 0.5f - 4.f, H * 0.5f - 4.f}, 36.f),
                 Linear({0.f, 0.f}, Hex("#2B2F6B"), {0.f, float(H)}, Hex("#0E1130")));
        img.Fill(Circle({W * 0.5f, H * 0.45f}, 90.f), Solid(Hex("#FFFFFF", 0.16f)));
        img.Fill(Place(GlyphPlay(), {W * 0.5f + 8.f, H * 0.45f}, 60.f), Solid(Hex("#FFFFFF", 0.9f)));
        w.Save("crosspromo_video", img, 48, 48, 48, 48);
    }
    {
        const int S = 96;
        Image img(S, S);
        img.Fill(Circle({S * 0.5f, S * 0.5f}, S * 0.46f), Solid(Hex("#000000", 0.55f)));
        img.Fill(Outline(Circle({S * 0.5f, S * 0.5f}, S * 0.4f), 3.f), Solid(Hex("#FFFFFF", 0.9f)));
        w.Save("crosspromo_countdown", img);
    }
    {
        Image img(128, 96);
        img.Fill(Outline(RoundBox({64.f, 48.f}, {58.f, 42.f}, 20.f), 4.f), Solid(Hex("#FFFFFF")));
        w.Save("crosspromo_banner_frame", img, 30, 30, 30, 30);
    }
}

// A power-up's purchase looks: the watch-an-ad badge (a white screen with a
// play mark, drawn over the red count circle) and the buy look's price tag
// (a pale gold pill, sliced, on which the price is written in dark ink).
void PurchaseLooks(Writer& w) {
    {
        const int S = 96;
        Image img(S, S);
        const Sdf screen = RoundBox({S * 0.5f, S * 0.5f}, {S * 0.38f, S * 0.28f}, S * 0.08f);
        const Sdf play = Inflate(Polygon({{S * 0.42f, S * 0.36f}, {S * 0.64f, S * 0.5f}, {S * 0.42f, S * 0.64f}}), S * 0.02f);
        img.Fill(Translate(Outline(screen, S * 0.045f), {0.f, S * 0.02f}), Solid(Hex("#000000", 0.25f)), 2.f);
        img.Fill(Outline(screen, S * 0.045f), Solid(Hex("#FFFFFF")));
        img.Fill(play, Solid(Hex("#FFFFFF")));
        w.Save("glyph_ad", img);
    }
    {
        Image img(128, 64);
        img.Fill(RoundBox({64.f, 34.f}, {60.f, 28.f}, 28.f), Solid(Hex("#101830", 0.3f)), 4.f);
        img.Fill(RoundBox({64.f, 32.f}, {60.f, 28.f}, 28.f), Solid(Hex("#D99A10")));
        img.Fill(RoundBox({64.f, 31.f}, {56.f, 24.f}, 24.f), Linear({0, 8.f}, Hex("#FFF8DC"), {0, 56.f}, Hex("#FFE7A0")));
        w.Save("price_tag", img, 30, 30, 30, 30);
    }
}

Glyph GlyphProfile() {
    // A head over rounded shoulders (y grows downwards).
    const Sdf head = Circle({0.f, -0.3f}, 0.3f);
    const Sdf shoulders = Intersect(Ellipse({0.f, 0.62f}, {0.62f, 0.5f}), [](Vec2 p) { return p.y - 0.62f; });
    return Union(head, shoulders);
}

// The avatars of the name and avatar editor: a disc of its own colour with a
// smiling bottle face, and the ring that marks the chosen one.
void Avatars(Writer& w) {
    const char* colours[] = {"#EE134F", "#FF9F1C", "#E4DB15", "#35B956", "#17B2A4", "#3D8BEF", "#9B59D0", "#5F6E91"};
    const int S = 192;
    const float c = S * 0.5f;
    for (int i = 0; i < 8; ++i) {
        Image img(S, S);
        const Rgba colour = Hex(colours[i]);
        img.Fill(Circle({c, c + 4.f}, S * 0.46f), Solid(Shade(colour, -0.4f)));
        img.Fill(Circle({c, c}, S * 0.46f), Linear({c, 0.f}, Shade(colour, 0.3f), {c, float(S)}, Shade(colour, -0.1f)));
        const Sdf glass = BottleShape(c, S * 0.2f, S * 0.84f, S * 0.2f);
        img.Fill(glass, Solid(Hex("#FFFFFF", 0.92f)));
        img.Fill(Intersect(BottleShape(c, S * 0.26f, S * 0.8f, S * 0.15f), RoundBox({c, S * 0.72f}, {S * 0.2f, S * 0.1f}, 0.f)),
                 Solid(colour));
        const Rgba ink = Hex("#283050");
        img.Fill(Circle({c - S * 0.07f, S * 0.46f}, S * 0.028f), Solid(ink));
        img.Fill(Circle({c + S * 0.07f, S * 0.46f}, S * 0.028f), Solid(ink));
        img.Fill(Arc({c, S * 0.5f}, S * 0.075f, S * 0.014f, 0.15f * kPi, 0.85f * kPi), Solid(ink));
        w.Save("avatar_" + std::to_string(i + 1), img);
    }
    Image ring(S, S);
    ring.Fill(Outline(Circle({c, c}, S * 0.45f), S * 0.035f), Solid(Hex("#FFFFFF")));
    w.Save("avatar_border", ring);
}

// The progress chooser's column backgrounds (sliced): a quiet card, and the
// picked one in warm gold with a deeper rim so the choice reads at a glance.
void CloudSave(Writer& w) {
    for (bool selected : {false, true}) {
        Image img(128, 128);
        const Rgba rim = selected ? Hex("#E09A12") : Hex("#C9D3EA");
        img.Fill(RoundBox({64.f, 66.f}, {60.f, 60.f}, 32.f), Solid(Hex("#101830", 0.22f)), 5.f);
        img.Fill(RoundBox({64.f, 64.f}, {60.f, 60.f}, 32.f), Solid(rim));
        const float inset = selected ? 8.f : 4.f;
        const Rgba top = selected ? Hex("#FFF6D6") : Hex("#F7F9FD");
        const Rgba bottom = selected ? Hex("#FFE9A8") : Hex("#EAEFF8");
        img.Fill(RoundBox({64.f, 64.f}, {60.f - inset, 60.f - inset}, 32.f - inset), Linear({0, 8.f}, top, {0, 120.f}, bottom));
        w.Save(selected ? "cloud_column_selected" : "cloud_column_normal", img, 44, 44, 44, 44);
    }
}

// The simulated leaderboard: medals for places 1 to 3 and a plain disc for
// the rest (the rank number is a text drawn over them), the flag frames by
// place, the row highlight, and the flags: a deep tile per country of the
// countries list (the code is written over it in white) and a neutral one.
void Leaderboard(Writer& w) {
    const int M = 120;
    const float m = M * 0.5f;
    const char* medals[] = {"#F2B600", "#C9D1DE", "#E0965A"};
    for (int i = 0; i < 3; ++i) {
        Image img(M, M);
        const Rgba c = Hex(medals[i]);
        img.Fill(Circle({m, m + 4.f}, M * 0.44f), Solid(Shade(c, -0.45f)));
        img.Fill(Circle({m, m}, M * 0.44f), Solid(Shade(c, -0.15f)));
        img.Fill(Circle({m, m}, M * 0.36f), Linear({m, 10.f}, Shade(c, 0.35f), {m, float(M)}, c));
        w.Save("rank_medal_" + std::to_string(i + 1), img);
    }
    {
        Image img(M, M);
        img.Fill(Circle({m, m}, M * 0.42f), Solid(Hex("#E4E9F5")));
        w.Save("rank_general", img);
    }
    const char* frames[] = {"#F2B600", "#C9D1DE", "#E0965A", "#8A96B8"};
    const char* frameNames[] = {"flag_holder_1", "flag_holder_2", "flag_holder_3", "flag_holder"};
    for (int i = 0; i < 4; ++i) {
        Image img(112, 80);
        img.Fill(Outline(RoundBox({56.f, 40.f}, {50.f, 34.f}, 12.f), 4.f), Solid(Hex(frames[i])));
        w.Save(frameNames[i], img);
    }
    {
        Image img(128, 96);
        img.Fill(RoundBox({64.f, 48.f}, {60.f, 44.f}, 30.f), Solid(Hex("#E9B949")));
        img.Fill(RoundBox({64.f, 48.f}, {56.f, 40.f}, 27.f), Linear({0, 8.f}, Hex("#FFF6D6"), {0, 88.f}, Hex("#FFE9A6")));
        w.Save("leaderboard_highlight", img, 44, 40, 44, 40);
    }
    const auto tile = [](Rgba colour) {
        Image img(96, 64);
        img.Fill(RoundBox({48.f, 32.f}, {46.f, 30.f}, 8.f), Solid(Shade(colour, -0.35f)));
        img.Fill(RoundBox({48.f, 31.f}, {43.f, 27.f}, 6.f), Linear({0, 4.f}, Shade(colour, 0.1f), {0, 60.f}, colour));
        return img;
    };
    {
        Image img = tile(Hex("#4E5877"));
        img.Fill(Outline(Circle({48.f, 31.f}, 16.f), 2.5f), Solid(Hex("#C9D3EA")));
        img.Fill(RoundBox({48.f, 31.f}, {16.f, 1.5f}, 1.f), Solid(Hex("#C9D3EA")));
        w.Save("flag_default", img);
    }
    // Deep enough for the white code at 4.5:1 or better.
    const char* deep[] = {"#1C3A94", "#7A1230", "#12602F", "#5A2A82", "#8A3A06", "#0E5A66", "#6A2458", "#3A4A12"};
    const char* codes[] = {"DE", "FR", "GB", "ES", "IT", "PT", "NL", "BE", "CH", "AT", "PL", "CZ", "SE", "NO", "DK",
                           "FI", "IE", "GR", "RO", "HU", "UA", "RU", "TR", "US", "CA", "MX", "BR", "AR", "CL", "CO",
                           "JP", "KR", "IN", "ID", "PH", "VN", "TH", "AU", "NZ", "ZA", "EG", "MA", "NG"};
    for (const char* code : codes) {
        const unsigned pick = static_cast<unsigned>(code[0]) * 31u + static_cast<unsigned>(code[1]);
        w.Save(std::string("flag_") + code, tile(Hex(deep[pick % std::size(deep)])));
    }
}

std::string Manifest(const std::vector<Entry>& entries) {
    std::ostringstream o;
    o << "{\n  \"pixelsPerUnit\": 100,\n";
    o << "  \"bottle\": {\"interiorTop\": " << kInteriorTop << ", \"interiorBottom\": " << kTubeBottomCentre + kTubeR - kGlass
      << ", \"lipLeft\": [" << kTubeCx - kTubeR - 8.f << ", " << kTubeTop << "], \"lipRight\": [" << kTubeCx + kTubeR + 8.f
      << ", " << kTubeTop << "]},\n";
    o << "  \"sprites\": {\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        o << "    \"" << e.name << "\": {\"size\": [" << e.w << ", " << e.h << "], \"border\": [" << e.border[0] << ", "
          << e.border[1] << ", " << e.border[2] << ", " << e.border[3] << "]}" << (i + 1 < entries.size() ? "," : "") << "\n";
    }
    o << "  }\n}\n";
    return o.str();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> BackgroundSprites() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const BackgroundArt& b : BackgroundList()) out.emplace_back(b.board, b.home);
    return out;
}

// The collection's cells: a light card for an owned item, a cooler greyed
// one for a locked item, and the chosen item's card ringed in green; the
// lock on a locked cell, the loading picture of a download and its bar.
void Collection(Writer& w) {
    struct Card { const char* name; const char* rim; const char* top; const char* bottom; float ring; };
    for (const Card& c : {Card{"collection_cell_unlocked", "#B9C6E6", "#FFFFFF", "#EEF2FB", 4.f},
                          Card{"collection_cell_locked", "#8E9ABB", "#D5DBEA", "#C3CBE0", 4.f},
                          Card{"collection_cell_selected", "#2EA84F", "#FFFFFF", "#EAF7EE", 9.f}}) {
        Image img(128, 128);
        img.Fill(RoundBox({64.f, 67.f}, {60.f, 60.f}, 30.f), Solid(Hex("#101830", 0.25f)), 5.f);
        img.Fill(RoundBox({64.f, 64.f}, {60.f, 60.f}, 30.f), Solid(Hex(c.rim)));
        img.Fill(RoundBox({64.f, 64.f}, {60.f - c.ring, 60.f - c.ring}, 30.f - c.ring * 0.5f),
                 Linear({0, 8.f}, Hex(c.top), {0, 120.f}, Hex(c.bottom)));
        w.Save(c.name, img, 40, 40, 40, 40);
    }
    {
        Image lock(128, 128);
        lock.Fill(Circle({64.f, 67.f}, 56.f), Solid(Hex("#101830", 0.3f)), 5.f);
        lock.Fill(Circle({64.f, 64.f}, 56.f), Linear({0, 8.f}, Hex("#4E5877"), {0, 120.f}, Hex("#343C57")));
        lock.Fill(Place(GlyphLock(), {64.f, 64.f}, 50.f), Solid(Hex("#FFFFFF")));
        w.Save("collection_lock", lock);
    }
    {
        // A ring of dots fading round, as a download's wait.
        Image wait(128, 128);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4.f;
            wait.Fill(Circle({64.f + 42.f * std::cos(a), 64.f + 42.f * std::sin(a)}, 6.f + i * 0.9f),
                      Solid(Hex("#2157CA", 0.25f + i * 0.09f)));
        }
        w.Save("collection_loading", wait);
    }
    {
        Image back(64, 32);
        back.Fill(RoundBox({32.f, 16.f}, {30.f, 14.f}, 14.f), Solid(Hex("#1B2444", 0.55f)));
        w.Save("collection_progress_back", back, 16, 14, 16, 14);
        // Deep enough for the white percentage drawn over it.
        Image fill(64, 32);
        fill.Fill(RoundBox({32.f, 16.f}, {28.f, 12.f}, 12.f), Linear({0, 4.f}, Hex("#1D4FB8"), {0, 28.f}, Hex("#163C8C")));
        w.Save("collection_progress_fill", fill);
    }
}

bool WriteSprites(const std::string& folder, std::string& error) {
    Writer w;
    w.folder = folder;
    Bottle(w);
    Skins(w);

    struct ButtonKind { const char* name; const char* colour; Glyph glyph; };
    const std::vector<ButtonKind> buttons = {
        {"play", "#35B956", GlyphPlay()},          {"undo", "#3D8BEF", GlyphUndo()},
        {"restart", "#FF9F1C", GlyphRestart()},    {"extra_bottle", "#17B2A4", GlyphExtraBottle()},
        {"inversion", "#9B59D0", GlyphInversion()}, {"hint", "#FFB81C", GlyphHint()},
        {"settings", "#5F6E91", GlyphSettings()},  {"close", "#EF4B4B", GlyphClose()},
        {"home", "#5F6E91", GlyphHome()},          {"profile", "#3D8BEF", GlyphProfile()},
    };
    for (const ButtonKind& b : buttons) {
        w.Save(std::string("button_") + b.name, RoundButton(Hex(b.colour), b.glyph));
        w.Save(std::string("glyph_") + b.name, GlyphImage(b.glyph));
    }
    for (const ButtonKind& b : buttons) {
        const std::string n = b.name;
        if (n == "undo" || n == "extra_bottle" || n == "inversion" || n == "hint")
            w.Save("icon_" + n, PowerUpIcon(Hex(b.colour), b.glyph));
    }
    // The sound and music switches: a plain disc under a glyph for each state.
    w.Save("button_audio", RoundButton(Hex("#3D8BEF"), [](Vec2) { return 1e3f; }));
    w.Save("glyph_sound_on", GlyphImage(GlyphSoundOn()));
    w.Save("glyph_sound_off", GlyphImage(GlyphSoundOff()));
    w.Save("glyph_music_on", GlyphImage(GlyphMusicOn()));
    w.Save("glyph_music_off", GlyphImage(GlyphMusicOff()));
    w.Save("glyph_lock", GlyphImage(GlyphLock()));
    w.Save("glyph_check", GlyphImage(GlyphCheck()));
    Coin(w, "coin", 96);
    Coin(w, "coin_small", 48);
    PurchaseLooks(w);
    Stars(w);
    Medals(w);
    RewardBubble(w);
    Chest(w);
    EventBoxes(w);
    MapButtons(w);
    MapExtras(w);
    Toggles(w);
    Panels(w);
    Backgrounds(w);
    Particles(w);
    NotificationIcons(w);
    CrossPromo(w);
    Avatars(w);
    Arrows(w);
    CloudSave(w);
    Leaderboard(w);
    OnboardingHand(w);
    Collection(w);
    if (!w.ok) {
        error = w.error;
        return false;
    }
    const std::string path = folder + "/sprites.json";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const std::string text = Manifest(w.entries);
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
        if (f) std::fclose(f);
        error = "cannot write " + path;
        return false;
    }
    std::fclose(f);
    return true;
}

// Chosen so that every pair stays apart under the three common colour-vision
// deficiencies, not only in hue: simulated (full-severity protan, deutan and
// tritan) the closest pair still differs by about 21 CIELAB units, and the
// lightnesses spread from 24 to 95 so brightness alone separates many pairs.
bool WritePalette(const std::string& file, std::string& error) {
    struct Named { const char* name; const char* hex; };
    const Named colours[] = {
        {"red", "#EE134F"},   {"orange", "#E5780F"}, {"yellow", "#E4DB15"}, {"lime", "#97ED6A"},
        {"green", "#12763E"}, {"sky", "#77DEFD"},    {"blue", "#1C2BBA"},   {"purple", "#9637A9"},
        {"pink", "#DB6AB8"},  {"brown", "#602B00"},  {"mint", "#54AF87"},   {"white", "#EBF5E1"},
    };
    std::ostringstream o;
    o << "{\n  \"availableColors\": [";
    for (std::size_t i = 0; i < std::size(colours); ++i) o << (i ? ", " : "") << "\"" << colours[i].hex << "\"";
    o << "],\n  \"names\": [";
    for (std::size_t i = 0; i < std::size(colours); ++i) o << (i ? ", " : "") << "\"" << colours[i].name << "\"";
    o << "],\n  \"hideColor\": \"#4A5068\"\n}\n";
    const std::string text = o.str();
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
        if (f) std::fclose(f);
        error = "cannot write " + file;
        return false;
    }
    std::fclose(f);
    return true;
}

}  // namespace art
