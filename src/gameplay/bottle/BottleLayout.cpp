#include "gameplay/bottle/BottleLayout.h"

#include <algorithm>
#include <cmath>

namespace gameplay {

int BottleLayout::BottlesPerRow(int activeBottles, int maxBottlesPerRow) {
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

    const float hb = (in.verticalUISpace + t * h + r * h + sy * h) / 2.f;
    const float wb = a * (p * w + sx * w * (p + 1)) / 2.f;
    out.heightBound = hb > wb;
    out.orthographicSize = std::max(hb, wb);

    out.positions.reserve(n);
    for (int i = 0; i < r; ++i) {
        const int q = std::clamp(n - p * i, 0, p);
        const float y = in.bannerRatio * (f * t * h + sy * h * 0.5f + (r - 1) * h * 0.5f) - i * h - i * h * sy;
        for (int j = 0; j < q; ++j) {
            float x;
            if (out.heightBound) {
                const float visible = 2.f * hb / a;
                const float slot = p > 0 ? visible / p : 0.f;
                // The shorter lower row of an odd count sits half a slot right, so it is centred.
                x = (i == 1 && n % 2 == 1) ? slot * (j + 1) - visible / 2.f : slot * (j + 0.5f) - visible / 2.f;
            } else {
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
    const float hb = (in.verticalUISpace + (rows + 0.5f) * h + sy * h) / 2.f;
    const float wb = w * (columns + 1) * a / 2.f;
    out.heightBound = hb > wb;
    out.orthographicSize = std::max(hb, wb);
    const int total = rows * columns;
    for (int i = 0; i < rows; ++i) {
        const int q = std::clamp(total - columns * i, 0, columns);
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
    b.defaultBannerHeight = b.bannerHeight < REFERENCE_BANNER_HEIGHT ? b.bannerHeight : TALL_BANNER_REFERENCE;
    return b;
}

}  // namespace gameplay
