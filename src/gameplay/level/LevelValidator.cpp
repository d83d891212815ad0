/*
 * Decides whether a level may be played, by rules over its bottles' entries. Both bottle forms,
 * nested vectors and BottlesModel lists, are first turned into spans by View, so that one set of
 * helpers serves both. CheckAll runs its tests in a fixed order and returns the first fault, while
 * the public single-rule methods reach the same helpers directly. Nothing is stored between calls.
 */
#include "gameplay/level/LevelValidator.h"

#include <algorithm>
#include <array>

#include "gameplay/bottle/BottleRules.h"

namespace gameplay {

namespace {

using Entries = std::span<const int>;

// The spans borrow the caller's bottles, so the result must not outlive them or a resize of them.
std::vector<Entries> View(const LevelValidator::Bottles& bottles) {
    return {bottles.begin(), bottles.end()};
}

std::vector<Entries> View(const std::vector<BottlesModel>& bottles) {
    std::vector<Entries> out;
    out.reserve(bottles.size());
    for (const BottlesModel& b : bottles) out.emplace_back(b.Colors);
    return out;
}

bool IsHideForm(Entries b) { return b.size() == static_cast<size_t>(kColorsReceivedOnHideMode); }

// The entries that say what the bottle really holds: the real half of an
// 8-entry bottle, else all four.
Entries Counted(Entries b) {
    // An 8-entry bottle 3,-1,-1,-1,3,5,5,2 counts as 3,5,5,2. Taking both halves would count the
    // shown colours twice.
    return IsHideForm(b) ? b.subspan(kMaxColorsInBottle, kMaxColorsInBottle) : b;
}

bool ValidColorCounts(const std::vector<Entries>& bottles) {
    std::array<int, LevelValidator::LAST_COLOR_INDEX + 1> counts{};
    for (Entries b : bottles) {
        if (b.size() != static_cast<size_t>(kMaxColorsInBottle) && !IsHideForm(b)) return false;
        for (int c : Counted(b)) {
            // The range test must come before the index: a hidden -1 cast to size_t would land far
            // outside the array.
            if (c < kEmptyColor || c > LevelValidator::LAST_COLOR_INDEX) return false;
            ++counts[static_cast<size_t>(c)];
        }
    }
    // The loop starts at colour 1, so the number of empties in counts[0] is left to other checks.
    // A colour that is absent or occurs four times passes; one that occurs three or eight times
    // fails.
    for (int c = LevelValidator::FIRST_COLOR_INDEX; c <= LevelValidator::LAST_COLOR_INDEX; ++c)
        if (counts[static_cast<size_t>(c)] != 0 && counts[static_cast<size_t>(c)] != kMaxColorsInBottle)
            return false;
    return true;
}

int EmptyCount(const std::vector<Entries>& bottles) {
    int n = 0;
    for (Entries b : bottles)
        for (int c : Counted(b)) n += c == kEmptyColor;
    return n;
}

// Zero counts as a number here, so a board of one colour and empty slots gives 2. Entries that
// would index outside the array are skipped.
int DistinctNumbers(const std::vector<Entries>& bottles) {
    std::array<bool, LevelValidator::LAST_COLOR_INDEX + 1> seen{};
    for (Entries b : bottles)
        for (int c : Counted(b))
            if (c >= 0 && c <= LevelValidator::LAST_COLOR_INDEX) seen[static_cast<size_t>(c)] = true;
    return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}

bool ValidTopColors(const std::vector<Entries>& bottles) {
    return std::all_of(bottles.begin(), bottles.end(), [](Entries b) {
        // A 4-entry bottle passes without a look; an 8-entry one fails when its shown top is
        // hidden or empty.
        return !IsHideForm(b) ||
               (b[0] >= LevelValidator::FIRST_COLOR_INDEX && b[0] <= LevelValidator::LAST_COLOR_INDEX);
    });
}

// Looks at both halves of an 8-entry bottle, unlike EmptyCount, which reads the real half alone.
bool AnyEmptyEntry(const std::vector<Entries>& bottles) {
    return std::any_of(bottles.begin(), bottles.end(), [](Entries b) {
        return std::find(b.begin(), b.end(), kEmptyColor) != b.end();
    });
}

bool ColorRulesHold(const std::vector<Entries>& bottles) {
    const int empties = EmptyCount(bottles);
    return ValidColorCounts(bottles) && (empties == 0 || empties >= LevelValidator::MIN_EMPTY_COLORS) &&
           DistinctNumbers(bottles) >= LevelValidator::MIN_COLORS_IN_LEVEL;
}

// The order decides which fault is reported when several rules are broken, and the colour checks
// see only bottles that already read as layers.
LevelFault CheckAll(const std::vector<Entries>& bottles) {
    if (!LevelValidator::IsValidNumberOfBottles(static_cast<int>(bottles.size())))
        return LevelFault::BottleCount;
    // Every bottle must read as layers the rules can hold; that is what keeps
    // a bad override from reaching the board. Beyond the colour counts, what a
    // board looks like (no empty bottle, already sorted) is the level's own
    // business: a level sorted when read is simply won at once.
    for (Entries b : bottles)
        if (!BottleFromLevelEntries(b)) return LevelFault::BadBottle;
    if (!ValidTopColors(bottles)) return LevelFault::HiddenTop;
    if (!ValidColorCounts(bottles)) return LevelFault::ColorCount;
    const int empties = EmptyCount(bottles);
    if (empties > 0 && empties < LevelValidator::MIN_EMPTY_COLORS) return LevelFault::TooFewEmpties;
    if (DistinctNumbers(bottles) < LevelValidator::MIN_COLORS_IN_LEVEL) return LevelFault::TooFewColors;
    // A board without empties gets past the test for too few, which lets zero through, and is
    // caught here.
    if (!AnyEmptyEntry(bottles)) return LevelFault::NoEmptySlot;
    return LevelFault::None;
}

}  // namespace

LevelFault LevelValidator::Check(const Bottles& bottles) { return CheckAll(View(bottles)); }
LevelFault LevelValidator::Check(const std::vector<BottlesModel>& bottles) { return CheckAll(View(bottles)); }

std::string_view LevelValidator::Describe(LevelFault fault) {
    // There is no default case, so compilers that warn about unhandled enumerators can point out a
    // fault added without a text.
    switch (fault) {
        case LevelFault::None: return "valid";
        case LevelFault::BottleCount: return "bottle count outside 2..14";
        case LevelFault::BadBottle: return "malformed bottle";
        case LevelFault::HiddenTop: return "hidden bottle without a shown top colour";
        case LevelFault::ColorCount: return "a colour does not occur exactly four times";
        case LevelFault::TooFewEmpties: return "fewer than four empty slots";
        case LevelFault::TooFewColors: return "fewer than two distinct colours";
        case LevelFault::NoEmptySlot: return "no empty slot";
    }
    return "unknown";
}

bool LevelValidator::IsValidLevel(const OverwroteLevel& level) {
    // Bottles may be unset in an override, so it is tested before it is dereferenced; a level
    // without it is invalid.
    return level.Bottles && Check(*level.Bottles) == LevelFault::None;
}

bool LevelValidator::IsValidLevel(const LevelModel& level) { return Check(level.Bottles) == LevelFault::None; }

bool LevelValidator::HasInvisibleColors(const LevelModel& level) {
    return std::any_of(level.Bottles.begin(), level.Bottles.end(), [](const BottlesModel& b) {
        return std::find(b.Colors.begin(), b.Colors.end(), kHiddenColor) != b.Colors.end();
    });
}

bool LevelValidator::IsValidNumberOfBottles(int count) { return count >= MIN_BOTTLES && count <= MAX_BOTTLES; }

bool LevelValidator::IsValidNumberOfColors(const Bottles& bottles) { return ColorRulesHold(View(bottles)); }
bool LevelValidator::IsValidNumberOfColors(const std::vector<BottlesModel>& bottles) {
    return ColorRulesHold(View(bottles));
}

bool LevelValidator::IsValidTopColor(const Bottles& bottles) { return ValidTopColors(View(bottles)); }
bool LevelValidator::IsValidTopColor(const std::vector<BottlesModel>& bottles) {
    return ValidTopColors(View(bottles));
}

bool LevelValidator::HasEmptyColors(const Bottles& bottles) { return AnyEmptyEntry(View(bottles)); }
bool LevelValidator::HasEmptyColors(const std::vector<BottlesModel>& bottles) {
    return AnyEmptyEntry(View(bottles));
}

}  // namespace gameplay
