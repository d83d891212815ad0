#include "LevelGenerator.h"

#include <algorithm>
#include <vector>

#include "gameplay/bottle/BottleRules.h"
#include "gameplay/level/LevelValidator.h"

namespace levelgen {

namespace {

// SplitMix64: small, fast and fully specified, so the set does not depend on
// a standard library's distributions.
struct Rng {
    std::uint64_t state;
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound) (bound is tiny, so the modulo bias is negligible
    // and, above all, deterministic).
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
};

// Colours before the saw-tooth takes over, by first level.
struct Step {
    int firstLevel;
    int colors;
};
constexpr Step kRamp[] = {{1, 2}, {3, 3}, {7, 4}, {13, 5}, {21, 6}, {31, 7}, {46, 8},
                          {66, 9}, {91, 10}, {121, 11}, {161, 12}};
constexpr int kCycle = 10;

int BaseColors(int level) {
    int colors = kRamp[0].colors;
    for (const Step& s : kRamp)
        if (level >= s.firstLevel) colors = s.colors;
    return colors;
}

struct Candidate {
    gameplay::Board board;  // bottom first
    std::int32_t seed;
    SearchResult search;
};

gameplay::Board Deal(const LevelShape& shape, Rng& rng) {
    std::vector<int> layers;
    for (int c = 1; c <= shape.colors; ++c)
        for (int k = 0; k < gameplay::kMaxColorsInBottle; ++k) layers.push_back(c);
    for (int i = static_cast<int>(layers.size()) - 1; i > 0; --i) std::swap(layers[i], layers[rng.Below(i + 1)]);
    gameplay::Board board;
    for (int b = 0; b < shape.colors; ++b) {
        gameplay::LayerArray a{};
        for (int k = 0; k < gameplay::kMaxColorsInBottle; ++k) a[k] = layers[b * gameplay::kMaxColorsInBottle + k];
        board.push_back(gameplay::BottleLayers::FromColors(a));
    }
    for (int e = 0; e < shape.emptyBottles; ++e) board.push_back({});
    return board;
}

gameplay::LevelModel ToModel(const gameplay::Board& board, std::int32_t seed) {
    gameplay::LevelModel model;
    model.Seed = seed;
    for (const auto& b : board) {
        gameplay::BottlesModel m;
        for (int k = gameplay::kMaxColorsInBottle - 1; k >= 0; --k) m.Colors.push_back(b.shown[k]);
        model.Bottles.push_back(std::move(m));
    }
    return model;
}

// A board worth offering: valid, nothing finished before the first pour.
bool Acceptable(const gameplay::Board& board, const gameplay::LevelModel& model) {
    if (gameplay::LevelValidator::Check(model.Bottles) != gameplay::LevelFault::None) return false;
    return std::none_of(board.begin(), board.end(), [](const auto& b) { return gameplay::IsFull(b); });
}

}  // namespace

LevelShape LevelGenerator::ShapeOf(int level) {
    LevelShape shape;
    if (level <= 2) {
        // Tutorial: two colours and one empty bottle, the first board the easiest.
        shape.colors = 2;
        shape.emptyBottles = 1;
        shape.phase = level == 1 ? 0.0 : 0.5;
        return shape;
    }
    const int position = (level - 1) % kCycle;
    shape.phase = static_cast<double>(position) / (kCycle - 1);
    int colors = BaseColors(level);
    // The saw-tooth: each cycle opens with a breather of fewer colours, and
    // once every colour is in use the breathers reach further down.
    if (level > 20) {
        if (colors == 12) colors -= position < 2 ? 2 : position < 5 ? 1 : 0;
        else if (position < 3) colors -= 1;
    }
    shape.colors = colors;
    shape.emptyBottles = 2;
    return shape;
}

GeneratedLevel LevelGenerator::Generate(int level) const {
    GeneratedLevel out;
    out.level = level;
    out.shape = ShapeOf(level);
    Rng rng{data.seed ^ (0xD1B54A32D192ED03ull * static_cast<std::uint64_t>(level))};

    std::vector<Candidate> candidates;
    while (static_cast<int>(candidates.size()) < CANDIDATES && out.candidatesDrawn < MAX_DRAWS) {
        ++out.candidatesDrawn;
        const auto seed = static_cast<std::int32_t>(rng.Next() & 0x7FFFFFFF);
        Rng deal{static_cast<std::uint64_t>(seed) * 0x2545F4914F6CDD1Dull + static_cast<std::uint64_t>(level)};
        gameplay::Board board = Deal(out.shape, deal);
        if (!Acceptable(board, ToModel(board, seed))) continue;
        SearchResult proof = ProveSolvable(board, data.limits);
        if (!proof.solved) continue;
        candidates.push_back({std::move(board), seed, proof});
    }
    if (candidates.empty()) return out;

    // Easiest to hardest by search size, then by solution length; the phase
    // in the cycle picks the rank.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.search.dfsNodes != b.search.dfsNodes) return a.search.dfsNodes < b.search.dfsNodes;
        return a.search.solutionMoves < b.search.solutionMoves;
    });
    const auto rank = static_cast<size_t>(out.shape.phase * static_cast<double>(candidates.size() - 1) + 0.5);
    const Candidate& chosen = candidates[std::min(rank, candidates.size() - 1)];
    out.search = Analyse(chosen.board, data.limits);
    out.model = ToModel(chosen.board, chosen.seed);
    out.ok = out.search.solved;
    return out;
}

}  // namespace levelgen
