/*
 * Computes camera size and bottle positions from plain numbers, without keeping state. Automatic
 * and Custom each work out one camera size that fits the rows' height and one that fits their
 * width, take the larger, then place the bottles row by row. Banner and PourReach prepare values
 * of the kind the layout input takes as bannerRatio and headroom.
 */
#include "gameplay/bottle/BottleLayout.h"

#include <algorithm>
#include <cmath>

namespace gameplay {

namespace {

constexpr float kMaxBarsShare = 0.9f;  // bars that would leave the bottles nothing are taken as this

// The camera size at which `content` (world units) fills the height the bars leave.
float HeightBound(float content, const BottleLayoutInput& in) {
    const float share = in.topBarShare + in.bottomBarShare;
    if (share <= 0.f) return (in.verticalUISpace + content) / 2.f;
    // An orthographic size is half the visible height, so content = 2 · size · (1 - share).
    // Content 12 with bars of 0.25 in all gives 8: 16 units visible, 4 under the bars, 12 left.
    return content / (2.f * (1.f - std::min(share, kMaxBarsShare)));
}

// The camera size (it looks at y 0) that keeps `top` below the top bar and
// `bottom` above the bottom bar; 0 without bar shares.
float Clearance(float top, float bottom, const BottleLayoutInput& in) {
    if (in.topBarShare <= 0.f && in.bottomBarShare <= 0.f) return 0.f;
    // A camera of size S sees from -S to S and the top bar covers 2S · share, leaving S · (1 - 2 ·
    // share) above the centre. A top of 6 under a share of 0.1 needs 7.5. Capping each share at
    // 0.45 keeps the divisor at 0.1 or more.
    const float topRoom = 1.f - 2.f * std::min(in.topBarShare, kMaxBarsShare / 2.f);
    const float bottomRoom = 1.f - 2.f * std::min(in.bottomBarShare, kMaxBarsShare / 2.f);
    return std::max({0.f, top / topRoom, -bottom / bottomRoom});
}

}  // namespace

int BottleLayout::BottlesPerRow(int activeBottles, int maxBottlesPerRow) {
    // With a cap of 7, 7 bottles give 4 per row, 14 give 7, and 15 give 8: the half is capped to
    // 7, then the extra column is added after the cap.
    int perRow = activeBottles < 6 ? activeBottles
                                   : std::clamp(static_cast<int>(std::ceil(activeBottles * 0.5f)), 0, maxBottlesPerRow);
    if (activeBottles > 14) ++perRow;
    return perRow;
}

BottleLayoutResult BottleLayout::Automatic(const BottleLayoutInput& in, const BottleLayoutSettings& s) {
    BottleLayoutResult out;
    const int n = std::max(in.activeBottles, 0);
    out.maxBottlesPerRow = BottlesPerRow(n, s.maxBottlesPerRow);
    out.rowsNumber = Rows(n);
    const bool oneRow = out.rowsNumber == 1;
    const float t = oneRow ? s.singleRowExtraTopPadding : s.extraTopPadding;
    const float f = oneRow ? s.singleRowDownPercent : s.downPercent;
    const float sx = in.spacePercentX, sy = s.spacePercentY;
    const float w = in.bottleSize.x, h = in.bottleSize.y;
    const int p = out.maxBottlesPerRow, r = out.rowsNumber;
    const float a = in.screenWidth > 0.f ? in.screenHeight / in.screenWidth : 1.f;

    // Centre of the top row. With two rows, default settings, h = 4 and banner ratio 1 it is 0.4 +
    // 0.2 + 2 = 2.6, and the next row lies 4.4 lower at -1.8.
    const float rowY0 = in.bannerRatio * (f * t * h + sy * h * 0.5f + (r - 1) * h * 0.5f);
    const auto rowY = [&](int i) { return rowY0 - i * h - i * h * sy; };
    const float hb = std::max(HeightBound(t * h + r * h + sy * h, in),
                              Clearance(rowY0 + h * 0.5f + in.headroom, rowY(r - 1) - h * 0.5f, in));
    // Visible width is 2 · size / a, so the row's width with a gap at both ends is turned into a
    // size. Four bottles of width 1 with gaps of 0.1 take 4.5, which at 16:9 portrait needs 4.
    const float wb = a * (p * w + sx * w * (p + 1)) / 2.f;
    out.heightBound = hb > wb;
    out.orthographicSize = std::max(hb, wb);

    out.positions.reserve(n);
    for (int i = 0; i < r; ++i) {
        // The last row takes what is left: 7 bottles at 4 per row give 4, then 3.
        const int q = std::clamp(n - p * i, 0, p);
        const float y = rowY(i);
        for (int j = 0; j < q; ++j) {
            float x;
            // When height decides, there is width to spare, so bottles spread over equal slots of
            // the whole visible width. Seven bottles in a width of 8 stand at -3, -1, 1, 3 and
            // below at -2, 0, 2.
            if (out.heightBound) {
                const float visible = 2.f * hb / a;
                const float slot = p > 0 ? visible / p : 0.f;
                // The shorter lower row of an odd count sits half a slot right, so it is centred.
                x = (i == 1 && n % 2 == 1) ? slot * (j + 1) - visible / 2.f : slot * (j + 0.5f) - visible / 2.f;
            } else {
                // When width decides, bottles keep their fixed pitch, centred on x 0 by the row's
                // own count q.
                x = j * w * (1.f + sx) - (q - 1) * w * (1.f + sx) / 2.f;
            }
            out.positions.push_back({x, y, 0.f});
        }
    }
    return out;
}

BottleLayoutResult BottleLayout::Custom(int rows, int columns, const BottleLayoutInput& in,
                                        const BottleLayoutSettings& s) {
    BottleLayoutResult out;
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    out.rowsNumber = rows;
    out.maxBottlesPerRow = columns;
    const float sx = in.spacePercentX, sy = s.spacePercentY;
    const float w = in.bottleSize.x, h = in.bottleSize.y;
    const float a = in.screenWidth > 0.f ? in.screenHeight / in.screenWidth : 1.f;
    const float hb = HeightBound((rows + 0.5f) * h + sy * h, in);
    const float wb = w * (columns + 1) * a / 2.f;
    out.heightBound = hb > wb;
    out.orthographicSize = std::max(hb, wb);
    const int total = rows * columns;
    for (int i = 0; i < rows; ++i) {
        const int q = std::clamp(total - columns * i, 0, columns);
        // The division by rows is reached only inside the loop, so a grid of no rows never divides
        // by zero. Two rows with h = 4, a gap of 0.1 and ratio 1 lie at 2.2 and -2.2.
        const float y = in.bannerRatio * ((rows - 1) * 0.5f * h + sy * h / rows) - i * h - i * h * sy;
        for (int j = 0; j < q; ++j)
            out.positions.push_back({j * w * (1.f + sx) - (q - 1) * w * (1.f + sx) / 2.f, y, 0.f});
    }
    return out;
}

BannerHeights BottleLayout::Banner(float handlerHeight) {
    BannerHeights b;
    b.maxBannerHeight = handlerHeight * BANNER_SCALE;
    b.bannerHeight = b.maxBannerHeight + BANNER_OFFSET;
    // A short banner is its own reference, so its ratio is 1. A handler height of 300 gives 345,
    // then 365, measured against 275: a ratio of about 1.33.
    b.defaultBannerHeight = b.bannerHeight < REFERENCE_BANNER_HEIGHT ? b.bannerHeight : TALL_BANNER_REFERENCE;
    return b;
}

float BottleLayout::PourReach(engine::Vec2 bottleSize, engine::Vec2 lip, float maxTilt, float pourDistance) {
    constexpr float kDegrees = 3.14159265f / 180.f;
    constexpr float kStep = 0.5f;  // degrees; the outline's top moves smoothly with the tilt
    const float hw = bottleSize.x * 0.5f, hh = bottleSize.y * 0.5f;
    const engine::Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    float highest = 0.f;  // above the pivot
    // Clamping the step to maxTilt and leaving only after the corners are tested makes the exact
    // end angle count, even when it is no multiple of the step.
    for (float tilt = 0.f;; tilt = std::min(tilt + kStep, maxTilt)) {
        for (const float turn : {tilt, -tilt}) {
            const float c = std::cos(turn * kDegrees), s = std::sin(turn * kDegrees);
            // The height of a corner above the lip once the bottle is turned about the lip.
            for (const engine::Vec2& k : corners) highest = std::max(highest, (k.x - lip.x) * s + (k.y - lip.y) * c);
        }
        if (tilt >= maxTilt) break;
    }
    // Moves from the pivot's height to the resting top. A 1 × 4 bottle with its lip at (0, 2),
    // tilted up to 90 degrees and held 0.3 above, reaches 2 + 0.3 + 0.5 - 2 = 0.8.
    return lip.y + pourDistance + highest - hh;
}

}  // namespace gameplay
