#pragma once
// A free-rectangle ("max rects") packer. The root keeps the list of free
// rectangles of the atlas; placing a cell takes the first (or, with
// TryPackBestChild, the roomiest) free rectangle that holds it, puts the cell
// in its corner and splits every free rectangle the cell touches into the
// parts around it, dropping those contained in others. Placed cells never
// overlap and never leave the atlas.

#include <cstddef>
#include <vector>

#include "framework/atlas/SpTexture.h"

namespace framework {

class SpMaxRects {
public:
    int w = 0, h = 0, x = 0, y = 0;
    std::vector<SpMaxRects> children;  // the free rectangles (root only)
    SpAlgorithmUpgrade algorithmUpgrade = SpAlgorithmUpgrade::None;

    int r() const { return x + w; }
    int t() const { return y + h; }

    // A packer for a width x height atlas: one free rectangle covering it.
    SpMaxRects(int width, int height, SpAlgorithmUpgrade upgrade);
    // A free rectangle.
    SpMaxRects(int x, int y, int width, int height);

    // Places the textures in list order (setting their X and Y). Gives false
    // at the first that does not fit, whose index goes to `firstFailed` when
    // given; those before it stay placed. True when all fit.
    bool TryPack(std::vector<SpTexture>& rects, std::size_t* firstFailed = nullptr);
    bool TryPack(std::vector<SpTexture*>& rects, std::size_t* firstFailed = nullptr);

private:
    bool TryPackOne(SpTexture& rect);
    void Subdivide(const SpTexture& rect);
    // Work lists of Subdivide, kept per packer so packers never share state.
    std::vector<SpMaxRects> untouched_;
    std::vector<SpMaxRects> pieces_;
};

}  // namespace framework
