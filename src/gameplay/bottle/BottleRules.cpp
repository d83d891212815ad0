/*
 * Computes moves, undo steps and completion on plain arrays. Everything rests on the layer count,
 * found by scanning `shown` up to its first empty slot, so layers must stay free of gaps and
 * `shown` and `real` must change together. A pour runs from Pour through PourAmount and CanPour to
 * CanReceive, so the permission test and the move cannot disagree. Functions that can refuse check
 * their input before they write to a bottle.
 */
#include "gameplay/bottle/BottleRules.h"

#include <algorithm>

namespace gameplay {

namespace {

// Stops at the first empty slot, so {3,3,0,5} counts 2. A hidden layer is not empty and counts.
int CountOf(const LayerArray& a) {
    int n = 0;
    while (n < kMaxColorsInBottle && a[n] != kEmptyColor) ++n;
    return n;
}

int BottomRun(const LayerArray& a, int count) {
    if (count == 0) return 0;
    int r = 1;
    while (r < count && a[r] == a[0]) ++r;
    return r;
}

// Only the first `count` slots rotate, which keeps the empty ones on top: {2,2,5,0} with count 3
// and r 2 becomes {5,2,2,0}.
void RotateBottomRunUp(LayerArray& a, int count, int r) {
    std::rotate(a.begin(), a.begin() + r, a.begin() + count);
}

// The exact inverse: {5,2,2,0} with count 3 and r 2 starts from slot 1 and becomes {2,2,5,0}
// again.
void RotateTopRunDown(LayerArray& a, int count, int r) {
    std::rotate(a.begin(), a.begin() + (count - r), a.begin() + count);
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

BottleLayers BottleLayers::FromColors(const LayerArray& bottomFirst) {
    BottleLayers b;
    const int n = CountOf(bottomFirst);
    for (int i = 0; i < n; ++i) b.shown[i] = b.real[i] = bottomFirst[i];
    return b;
}

int LayerCount(const BottleLayers& b) { return CountOf(b.shown); }

int Room(const BottleLayers& b) { return kMaxColorsInBottle - LayerCount(b); }

int TopColor(const BottleLayers& b) {
    const int n = LayerCount(b);
    return n == 0 ? kEmptyColor : b.shown[n - 1];
}

// Compares shown values only, so a hidden layer ends a visible run even if its real colour
// matches, and adjacent hidden layers form a run of their own.
int TopRun(const BottleLayers& b) {
    const int n = LayerCount(b);
    if (n == 0) return 0;
    int run = 1;
    while (run < n && b.shown[n - 1 - run] == b.shown[n - 1]) ++run;
    return run;
}

bool CanReceive(const BottleLayers& target, int color) {
    if (color == kEmptyColor) return false;
    const int n = LayerCount(target);
    if (n == 0) return true;
    if (n == kMaxColorsInBottle) return false;
    return target.shown[n - 1] == color;
}

bool CanPour(const BottleLayers& source, const BottleLayers& target) {
    return !IsEmpty(source) && CanReceive(target, TopColor(source));
}

int PourAmount(const BottleLayers& source, const BottleLayers& target) {
    if (!CanPour(source, target)) return 0;
    // A run of 3 over a room of 2 moves 2 layers and leaves one behind.
    return std::min(TopRun(source), Room(target));
}

int Pour(BottleLayers& source, BottleLayers& target) {
    const int amount = PourAmount(source, target);
    // The identity test matters because a bottle can accept its own top colour: {2,2,0,0} poured
    // into itself would end as {0,0,2,2}, with layers above empty slots.
    if (amount == 0 || &source == &target) return 0;
    int from = LayerCount(source);
    int to = LayerCount(target);
    for (int i = 0; i < amount; ++i) {
        --from;
        target.shown[to] = source.shown[from];
        target.real[to] = source.real[from];
        ++to;
        source.shown[from] = source.real[from] = kEmptyColor;
    }
    // `from` is now the source's layer count, so from - 1 is its new top. Just that one layer is
    // revealed: shown {-1,-1,3,0} with real {5,5,3,0} becomes {-1,5,0,0}.
    if (from > 0 && source.shown[from - 1] == kHiddenColor)
        source.shown[from - 1] = source.real[from - 1];
    return amount;
}

bool IsFilled(const BottleLayers& b) {
    const int n = LayerCount(b);
    if (n == 0) return true;
    if (n < kMaxColorsInBottle || b.shown[0] == kHiddenColor) return false;
    return std::all_of(b.shown.begin(), b.shown.end(), [&](int c) { return c == b.shown[0]; });
}

// The count test rules out the empty bottle, which IsFilled accepts.
bool IsFull(const BottleLayers& b) { return LayerCount(b) == kMaxColorsInBottle && IsFilled(b); }

// Adding zero layers succeeds with any colour and changes nothing.
bool AddLayers(BottleLayers& b, int n, int color, std::optional<int> real) {
    const int count = LayerCount(b);
    if (n < 0 || count + n > kMaxColorsInBottle || (n > 0 && color == kEmptyColor)) return false;
    for (int i = count; i < count + n; ++i) {
        b.shown[i] = color;
        b.real[i] = real.value_or(color);
    }
    return true;
}

bool ClearLayers(BottleLayers& b, int n) {
    const int count = LayerCount(b);
    if (n < 0 || count - n < 0) return false;
    for (int i = count - n; i < count; ++i) b.shown[i] = b.real[i] = kEmptyColor;
    return true;
}

LayerRun TopLayers(const BottleLayers& b, int n) {
    const int count = LayerCount(b);
    LayerRun run;
    // With 3 layers and n = 2, slots 1 and 2 are copied to run slots 0 and 1.
    run.count = std::clamp(n, 0, count);
    for (int i = 0; i < run.count; ++i) {
        run.shown[i] = b.shown[count - run.count + i];
        run.real[i] = b.real[count - run.count + i];
    }
    return run;
}

// The reversal matters for hidden runs, whose shown values are alike but whose real colours may
// differ: real 5 below 6 lands as 6 below 5, and is turned back here.
LayerRun LayersPouredInto(const BottleLayers& target, int n) {
    LayerRun run = TopLayers(target, n);
    std::reverse(run.shown.begin(), run.shown.begin() + run.count);
    std::reverse(run.real.begin(), run.real.begin() + run.count);
    return run;
}

bool AddLayers(BottleLayers& b, const LayerRun& run) {
    const int count = LayerCount(b);
    if (run.count < 0 || run.count > kMaxColorsInBottle || count + run.count > kMaxColorsInBottle) return false;
    // The whole run is checked before the first write, so a refusal leaves no partial change. An
    // empty slot inside it would cut the layer count short.
    for (int i = 0; i < run.count; ++i)
        if (run.shown[i] == kEmptyColor || run.real[i] == kEmptyColor) return false;
    for (int i = 0; i < run.count; ++i) {
        b.shown[count + i] = run.shown[i];
        b.real[count + i] = run.real[i];
    }
    return true;
}

int CountDifferentColors(const BottleLayers& b) {
    const int n = LayerCount(b);
    int distinct = 0;
    // Counts a colour at its last occurrence: in {2,5,2} the first 2 is skipped, giving 2.
    for (int i = 0; i < n; ++i)
        if (std::find(b.shown.begin() + i + 1, b.shown.begin() + n, b.shown[i]) == b.shown.begin() + n)
            ++distinct;
    return distinct;
}

bool CanInvert(const BottleLayers& b) { return CountDifferentColors(b) > 1; }

// The caller must keep r, since it cannot be read back afterwards: {1,2,1} has r = 1 and becomes
// {2,1,1}, whose top run is 2.
int InvertColors(BottleLayers& b) {
    const int n = LayerCount(b);
    const int r = BottomRun(b.shown, n);
    if (r == 0) return 0;
    RotateBottomRunUp(b.shown, n, r);
    RotateBottomRunUp(b.real, n, r);
    return r;
}

void RevertColorsInversion(BottleLayers& b, int r) {
    const int n = LayerCount(b);
    if (r <= 0 || r > n) return;
    RotateTopRunDown(b.shown, n, r);
    RotateTopRunDown(b.real, n, r);
}

int InvertColors(LayerArray& colors) {
    const int n = CountOf(colors);
    const int r = BottomRun(colors, n);
    if (r > 0) RotateBottomRunUp(colors, n, r);
    return r;
}

void RevertColorsInversion(LayerArray& colors, int r) {
    const int n = CountOf(colors);
    if (r > 0 && r <= n) RotateTopRunDown(colors, n, r);
}

// Flips the top-first entries to bottom-first slots: {0,0,3,5} gives shown {5,3,0,0}. The number
// of entries alone decides whether real colours are expected.
std::optional<BottleLayers> BottleFromLevelEntries(std::span<const int> entries, std::string* error) {
    const bool hideMode = entries.size() == static_cast<size_t>(kColorsReceivedOnHideMode);
    if (entries.size() != static_cast<size_t>(kMaxColorsInBottle) && !hideMode) {
        Fail(error, "a bottle must have 4 or 8 entries, got " + std::to_string(entries.size()));
        return std::nullopt;
    }
    BottleLayers b;
    for (int k = 0; k < kMaxColorsInBottle; ++k) {
        const int shown = entries[k];
        if (shown < kHiddenColor || shown > kMaxPaletteColor) {
            Fail(error, "colour " + std::to_string(shown) + " out of range");
            return std::nullopt;
        }
        int real = shown;
        if (hideMode) {
            // Entry k + 4 describes the same slot as entry k: in {0,-1,3,5,0,7,3,5} the hidden
            // entry 1 takes its real colour 7 from entry 5.
            real = entries[k + kMaxColorsInBottle];
            const bool realOk = shown == kEmptyColor ? real == kEmptyColor
                                                     : real >= 1 && real <= kMaxPaletteColor;
            if (!realOk || (shown > 0 && real != shown)) {
                Fail(error, "real colour " + std::to_string(real) + " does not match shown colour " +
                                std::to_string(shown));
                return std::nullopt;
            }
        } else if (shown == kHiddenColor) {
            Fail(error, "a hidden layer needs the 8-entry form with its real colour");
            return std::nullopt;
        }
        b.shown[kMaxColorsInBottle - 1 - k] = shown;
        b.real[kMaxColorsInBottle - 1 - k] = real;
    }
    // Checked once all slots are written, as each test needs the slot below: {3,0,5,5} becomes
    // {5,5,0,3} and fails at slot 3.
    for (int i = 1; i < kMaxColorsInBottle; ++i)
        if (b.shown[i] != kEmptyColor && b.shown[i - 1] == kEmptyColor) {
            Fail(error, "a layer above an empty slot");
            return std::nullopt;
        }
    return b;
}

// A board without bottles counts as solved.
bool IsBoardSolved(const Board& board) {
    return std::all_of(board.begin(), board.end(), [](const BottleLayers& b) { return IsFilled(b); });
}

}  // namespace gameplay
