#pragma once
// The bottle rules as plain values: one bottle's four layers, the pour rule,
// the completion test and colour inversion. Depends on std only so that the
// bottle components, the solver and the level-set tool share one definition.
//
// Orientation: index 0 is the BOTTOM layer. Layers fill from index 0 upward;
// every slot at or above the layer count holds kEmptyColor.
// Colour numbers: 0 empty, 1..kMaxPaletteColor palette entries (1-based),
// kHiddenColor (-1) a layer whose colour is not shown yet.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gameplay {

inline constexpr int kMaxColorsInBottle = 4;
inline constexpr int kEmptyColor = 0;
inline constexpr int kHiddenColor = -1;
inline constexpr int kMaxPaletteColor = 12;
// Entries of a level-data bottle with hidden layers: four shown, four real.
inline constexpr int kColorsReceivedOnHideMode = 8;

using LayerArray = std::array<int, kMaxColorsInBottle>;

// One bottle. `shown` is what every rule reads; `real` is the true colour of
// each slot (equal to `shown` except where `shown` is kHiddenColor). Pours and
// inversions move both together, so a hidden layer keeps its true colour
// wherever it goes and shows it once it is revealed.
struct BottleLayers {
    LayerArray shown{};
    LayerArray real{};

    // A bottle whose layers are all visible; `bottomFirst` beyond the first
    // empty slot is ignored.
    static BottleLayers FromColors(const LayerArray& bottomFirst);

    friend bool operator==(const BottleLayers&, const BottleLayers&) = default;
};

using Board = std::vector<BottleLayers>;

// Layers lifted off one bottle as a group (the run a pour moved), bottom
// first, with their shown and real colours; slots from `count` on are empty.
struct LayerRun {
    int count = 0;
    LayerArray shown{};
    LayerArray real{};

    friend bool operator==(const LayerRun&, const LayerRun&) = default;
};

// Number of layers (slots below the first empty one).
int LayerCount(const BottleLayers& b);
inline bool IsEmpty(const BottleLayers& b) { return b.shown[0] == kEmptyColor; }
// Free slots: kMaxColorsInBottle - LayerCount.
int Room(const BottleLayers& b);
// Shown colour of the top layer; kEmptyColor when empty.
int TopColor(const BottleLayers& b);
// Consecutive layers from the top that show the top colour; 0 when empty.
int TopRun(const BottleLayers& b);

// Pour rule on the target: an empty target takes any colour, a target with
// four layers takes none (not even its own colour), otherwise only its top
// colour. kEmptyColor is never accepted.
bool CanReceive(const BottleLayers& target, int color);
// The source has a layer and the target accepts the source's top colour.
bool CanPour(const BottleLayers& source, const BottleLayers& target);
// Layers a pour would move: min(top run, room); 0 when CanPour fails.
int PourAmount(const BottleLayers& source, const BottleLayers& target);
// Moves PourAmount layers (shown and real colours) from source to target and
// reveals the source's new top layer when it was hidden. Returns the amount
// moved; leaves both unchanged and returns 0 when the pour is not allowed.
// `source` and `target` must be different objects.
int Pour(BottleLayers& source, BottleLayers& target);

// Completion: an empty bottle is filled; otherwise four layers that all show
// the bottom layer's colour, which must not be hidden (four hidden layers are
// not complete even if their real colours agree). The component adds its own
// "not while transferring" condition on top of this.
bool IsFilled(const BottleLayers& b);
// Filled and holding four layers.
bool IsFull(const BottleLayers& b);

// Undo primitives. Add puts n layers of `color` on top (real colour `real`,
// defaulting to `color`); Clear removes the top n layers. Both refuse (return
// false, bottle unchanged) when the bottle would go above four or below zero.
bool AddLayers(BottleLayers& b, int n, int color, std::optional<int> real = std::nullopt);
bool ClearLayers(BottleLayers& b, int n);
// The top n layers of `b` (all of them when it holds fewer; none for n <= 0),
// shown and real colours as they are.
LayerRun TopLayers(const BottleLayers& b, int n);
// The layers the newest pour of n layers into `target` moved, in the order
// they had in the source: a pour stacks them top layer first, so they sit
// reversed in the target. Undo goes newest first, so at undo time this is
// exactly what that pour took.
LayerRun LayersPouredInto(const BottleLayers& target, int n);
// Puts `run` back on top with its shown and real colours, so a hidden run
// stays hidden with its true colours. Refuses (false, bottle unchanged) a
// count outside 0..4, an empty slot inside the run, or more than four layers.
bool AddLayers(BottleLayers& b, const LayerRun& run);

// Number of distinct shown colours among the layers (hidden counts as one).
int CountDifferentColors(const BottleLayers& b);
// More than one distinct colour.
bool CanInvert(const BottleLayers& b);
// Moves the bottom run (r layers of the bottom colour) to the top, the other
// layers keep their order: [A,A,B,C] becomes [B,C,A,A]. Hidden layers move
// with their real colours and stay hidden. Returns r (0 for an empty bottle;
// a single-colour bottle is returned unchanged with r = its count).
int InvertColors(BottleLayers& b);
// Undoes InvertColors given the r it returned.
void RevertColorsInversion(BottleLayers& b, int r);
// The same rotation on a bare array of colour numbers (bottom first, 0 empty),
// as the solver grid holds them. Returns r.
int InvertColors(LayerArray& colors);
void RevertColorsInversion(LayerArray& colors, int r);

// Level data lists a bottle top first with empty slots first: entry 0 is the
// top slot of a full bottle. Four entries, or eight with hidden layers
// (entries 0..3 shown with -1 for hidden, 4..7 the real colours of the same
// slots). Returns nullopt and sets `error` for a wrong entry count, a value
// outside -1..12, a hidden layer without real colours, a real colour that is
// empty or hidden, or a layer floating above an empty slot.
std::optional<BottleLayers> BottleFromLevelEntries(std::span<const int> entries,
                                                   std::string* error = nullptr);

// Every bottle filled (empty bottles included).
bool IsBoardSolved(const Board& board);

}  // namespace gameplay
