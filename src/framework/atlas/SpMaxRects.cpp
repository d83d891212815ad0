/*
 * Places cells in an atlas by keeping a list of free rectangles that may overlap one another.
 * TryPack feeds the cells one by one to TryPackOne, which picks a free rectangle, sets the cell's
 * position and calls Subdivide to cut the cell out of the rest. After each placement no free
 * rectangle overlaps a placed cell, which is what lets the next cell go into any of them
 * unchecked.
 */
#include "framework/atlas/SpMaxRects.h"

#include <algorithm>

namespace framework {

SpMaxRects::SpMaxRects(int width, int height, SpAlgorithmUpgrade upgrade)
    : w(width), h(height), algorithmUpgrade(upgrade) {
    children.push_back(SpMaxRects(0, 0, width, height));
}

SpMaxRects::SpMaxRects(int x_, int y_, int width, int height) : w(width), h(height), x(x_), y(y_) {}

bool SpMaxRects::TryPack(std::vector<SpTexture>& rects, std::size_t* firstFailed) {
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (!TryPackOne(rects[i])) {
            if (firstFailed) *firstFailed = i;
            return false;
        }
    return true;
}

// A null entry counts as one that does not fit and stops the packing there.
bool SpMaxRects::TryPack(std::vector<SpTexture*>& rects, std::size_t* firstFailed) {
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (!rects[i] || !TryPackOne(*rects[i])) {
            if (firstFailed) *firstFailed = i;
            return false;
        }
    return true;
}

bool SpMaxRects::TryPackOne(SpTexture& rect) {
    const bool best = algorithmUpgrade == SpAlgorithmUpgrade::TryPackBestChild ||
                      algorithmUpgrade == SpAlgorithmUpgrade::All;
    int chosen = -1;
    int chosenSlack = -1;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const SpMaxRects& c = children[i];
        if (c.w < rect.W || c.h < rect.H) continue;
        // Unused width plus unused height: a 30x20 cell in a 100x50 rectangle leaves 70 + 30 =
        // 100. The largest sum wins and ties keep the earlier rectangle.
        const int slack = (c.w - rect.W) + (c.h - rect.H);
        if (chosen < 0 || slack > chosenSlack) {
            chosen = static_cast<int>(i);
            chosenSlack = slack;
        }
        // Without the best-child option the first rectangle that fits is taken, so the list order
        // matters.
        if (!best) break;
    }
    if (chosen < 0) return false;

    // Copied because the erase below would invalidate a reference into the list.
    const SpMaxRects c = children[static_cast<std::size_t>(chosen)];
    rect.X = c.x;
    rect.Y = c.y;
    children.erase(children.begin() + chosen);
    const int dw = c.w - rect.W;
    const int dh = c.h - rect.H;
    // The two remainders overlap on purpose. A 30x20 cell in a 100x100 rectangle at (0, 0) leaves
    // (30, 0, 70, 100) and (0, 20, 100, 80).
    if (dw >= 1) children.push_back(SpMaxRects(c.x + rect.W, c.y, dw, c.h));
    if (dh >= 1) children.push_back(SpMaxRects(c.x, c.y + rect.H, c.w, dh));
    Subdivide(rect);
    return true;
}

void SpMaxRects::Subdivide(const SpTexture& p) {
    untouched_.clear();
    pieces_.clear();
    const int px = p.X, py = p.Y, pr = p.R(), pt = p.T();
    for (const SpMaxRects& c : children) {
        // A rectangle that merely starts at the cell's right or top edge also enters here. It
        // yields itself again plus parts inside it, which the containment pass removes.
        if (px < c.r() && py < c.t() && pr >= c.x && pt >= c.y) {
            if (px - c.x >= 1) pieces_.push_back(SpMaxRects(c.x, c.y, px - c.x, c.h));
            if (py - c.y >= 1) pieces_.push_back(SpMaxRects(c.x, c.y, c.w, py - c.y));
            if (c.r() - pr >= 1) pieces_.push_back(SpMaxRects(pr, c.y, c.r() - pr, c.h));
            if (c.t() - pt >= 1) pieces_.push_back(SpMaxRects(c.x, pt, c.w, c.t() - pt));
        } else {
            untouched_.push_back(c);
        }
    }
    children = untouched_;
    children.insert(children.end(), pieces_.begin(), pieces_.end());

    auto contains = [](const SpMaxRects& outer, const SpMaxRects& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.r() <= outer.r() && inner.t() <= outer.t();
    };
    // Runs backwards so that erasing does not shift the indices still to visit. Of two equal
    // rectangles the later is dropped and the earlier stays.
    for (std::size_t i = children.size(); i-- > 0;) {
        for (std::size_t j = 0; j < children.size(); ++j) {
            if (j != i && contains(children[j], children[i])) {
                children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }

    // Puts the rectangles with the longest sides first, which changes what the first-fit search
    // meets first.
    if (algorithmUpgrade == SpAlgorithmUpgrade::SortChildrenOnSubdivide || algorithmUpgrade == SpAlgorithmUpgrade::All)
        std::sort(children.begin(), children.end(),
                  [](const SpMaxRects& a, const SpMaxRects& b) { return std::max(a.w, a.h) > std::max(b.w, b.h); });
}

}  // namespace framework
