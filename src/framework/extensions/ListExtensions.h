#pragma once
// Random picks from lists (and from any sequence), drawn with the engine's
// generator so a seeded run picks the same.

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"

namespace framework {

class ListExtensions {
public:
    static constexpr const char* kEmptyPickWarning = "Array length is 0. Returning default(element)";
    static constexpr const char* kShortListWarning =
        "(List count is 0 || objects < list.Count). Returning default(element)";

    // A uniformly chosen element; logs a warning and gives nullopt when empty.
    template <class Range>
    static auto Random(const Range& collection) -> std::optional<std::decay_t<decltype(*std::begin(collection))>> {
        const auto count = std::distance(std::begin(collection), std::end(collection));
        if (count <= 0) {
            engine::LogWarning(kEmptyPickWarning);
            return std::nullopt;
        }
        auto it = std::begin(collection);
        std::advance(it, engine::Random::Range(0, static_cast<int>(count)));
        return *it;
    }

    // The same among the elements for which `pred` holds.
    template <class Range, class Pred>
    static auto Random(const Range& collection, Pred pred)
        -> std::optional<std::decay_t<decltype(*std::begin(collection))>> {
        std::vector<std::decay_t<decltype(*std::begin(collection))>> matching;
        for (const auto& e : collection) {
            if (pred(e)) matching.push_back(e);
        }
        return Random(matching);
    }

    // `objects` distinct items in random order. Draws from the distinct items
    // themselves, so it always ends: when the list holds fewer distinct items
    // than asked it logs a warning and gives all of them; an empty list gives
    // an empty result.
    template <class T>
    static std::vector<T> Random(const std::vector<T>& list, int objects) {
        std::vector<T> distinct;
        for (const T& item : list) {
            if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
        }
        if (distinct.empty() || static_cast<int>(distinct.size()) < objects) engine::LogWarning(kShortListWarning);
        const int take = std::clamp(objects, 0, static_cast<int>(distinct.size()));
        // A partial Fisher-Yates shuffle: slot i takes a random one of the rest.
        for (int i = 0; i < take; ++i) {
            const int j = engine::Random::Range(i, static_cast<int>(distinct.size()));
            std::swap(distinct[static_cast<size_t>(i)], distinct[static_cast<size_t>(j)]);
        }
        distinct.resize(static_cast<size_t>(take));
        return distinct;
    }
};

}  // namespace framework
