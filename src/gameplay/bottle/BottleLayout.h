#pragma once
// The arithmetic of the bottles' layout, free of any scene: how many rows and
// how many bottles per row, how large the orthographic camera must be so the
// rows fit between the bars, and where each bottle rests. BottleDisplay feeds
// it what it measures; tests call it directly.
//
// Units: bottle sizes, paddings and the bars' height in world units; the
// screen in pixels (only its aspect matters); banner heights in canvas units.
//
// The bars take a fixed share of the screen, so their height in world units
// grows with the camera. Given as shares, the bar space is the one at the
// camera the layout chooses (a height measured in world units at some other
// camera size under-counts the bars whenever the rows zoom the camera out,
// as on landscape screens). And the camera is never smaller than what keeps
// the top row's lifted or pouring bottle under the top bar and the bottom row
// above the bottom bar.

#include <vector>

#include "engine/core/Math.h"

namespace gameplay {

struct BottleLayoutSettings {
    int maxBottlesPerRow = 7;            // cap before the extra column for more than 14 bottles
    float spacePercentX = 0.1f;          // horizontal gap, fraction of the bottle width
    float spacePercentY = 0.1f;          // vertical gap, fraction of the bottle height
    float singleRowExtraTopPadding = 0.5f;  // bottle heights, one row
    float extraTopPadding = 1.0f;           // bottle heights, two rows
    float singleRowDownPercent = -0.5f;     // vertical offset factor, one row
    float downPercent = 0.1f;               // vertical offset factor, two rows
};

// What the layout needs to know about the screen and the bottles.
struct BottleLayoutInput {
    int activeBottles = 0;
    engine::Vec2 bottleSize;      // the outline sprite's own size (w, h)
    float verticalUISpace = 0.f;  // bars, banner and unsafe strips, world units
    // Shares of the screen height (0 to 1): the top strip and bar, and the
    // bottom strip, banner and bar. When either is set they replace
    // `verticalUISpace`.
    float topBarShare = 0.f, bottomBarShare = 0.f;
    float headroom = 0.f;         // how far above its resting top a lifted or pouring bottle reaches, world units
    float screenWidth = 1080.f, screenHeight = 1920.f;  // pixels
    float bannerRatio = 1.f;      // see BottleLayout::Banner
    float spacePercentX = 0.1f;   // already resolved for the level being played
};

struct BottleLayoutResult {
    int rowsNumber = 1;
    int maxBottlesPerRow = 0;
    float orthographicSize = 0.f;
    bool heightBound = false;  // the rows' height decided the camera, not their width
    std::vector<engine::Vec3> positions;  // world positions of bottles 0..n-1
};

// Banner heights as the layout uses them (canvas units).
struct BannerHeights {
    float maxBannerHeight = 0.f;      // the handler's height × 1.15: what the banner may take
    float bannerHeight = 0.f;         // that plus the offset: the bottom bar sits this high
    float defaultBannerHeight = 0.f;  // the reference the vertical offset is scaled against
    float Ratio() const { return defaultBannerHeight > 0.f ? bannerHeight / defaultBannerHeight : 1.f; }
};

class BottleLayout {
public:
    static constexpr float REFERENCE_BANNER_HEIGHT = 250.f;
    static constexpr float BANNER_OFFSET = 20.f;
    // A banner at or above the reference is measured against this, not against the reference itself.
    static constexpr float TALL_BANNER_REFERENCE = 275.f;
    static constexpr float BANNER_SCALE = 1.15f;

    // Bottles per row for `activeBottles`: all of them below 6, else half
    // (rounded up) capped at `maxBottlesPerRow`, one more above 14.
    static int BottlesPerRow(int activeBottles, int maxBottlesPerRow);
    static int Rows(int activeBottles) { return activeBottles < 6 ? 1 : 2; }

    // The automatic layout of one or two centred rows.
    static BottleLayoutResult Automatic(const BottleLayoutInput& in, const BottleLayoutSettings& settings);
    // The developer's grid of `rows` × `columns` bottles (`in.activeBottles` is ignored).
    static BottleLayoutResult Custom(int rows, int columns, const BottleLayoutInput& in,
                                     const BottleLayoutSettings& settings);

    // From the banner handler's height for the gameplay canvas.
    static BannerHeights Banner(float handlerHeight);

    // How far above the top of a resting bottle a bottle pouring into it
    // reaches: the source hangs from its lip (`lip`, local to a bottle of
    // `bottleSize` centred on its origin) held `pourDistance` above the
    // target's lip, turned either way by up to `maxTilt` degrees.
    static float PourReach(engine::Vec2 bottleSize, engine::Vec2 lip, float maxTilt, float pourDistance);
};

}  // namespace gameplay
