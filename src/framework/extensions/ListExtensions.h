#pragma once
// List operations: membership edits and tests, swaps, and random picks (from
// lists and from any sequence) drawn with the engine's generator so a seeded
// run picks the same. Elements compare with their own ==. Warnings go
// through Log::Warning with an empty prefix at level 0 (the crash log only).
// Main thread only, except GetAndRemoveFirst.

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/runtime/Log.h"

namespace framework {

class ListExtensions {
public:
    static constexpr const char* kEmptyPickWarning = "Array length is 0. Returning default(element)";
    static constexpr const char* kShortListWarning =
        "(List count is 0 || objects < list.Count). Returning default(element)";
    static constexpr const char* kSwapWarning = "Could not swap indexes: [{0}, {1}]. List count too low: [{2}].";

    // Appends `item` unless the list already holds it.
    template <class T>
    static void AddUnique(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    // Each item of `other` in order, unless the growing list holds it already:
    // duplicates within `other` are added once.
    template <class T>
    static void AddUnique(std::vector<T>& list, const std::vector<T>& other) {
        for (const T& item : other) AddUnique(list, item);
    }

    // Removes the first equal item, when there is one.
    template <class T>
    static void RemoveExisting(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    // For each of `items` in order, removes its first occurrence when present.
    template <class T>
    static void RemoveExistings(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items) RemoveExisting(list, item);
    }

    // Every one of `items` is in the list (true for no items).
    template <class T>
    static bool HasAll(const std::vector<T>& list, const std::vector<T>& items) {
        return std::all_of(items.begin(), items.end(),
                           [&](const T& i) { return std::find(list.begin(), list.end(), i) != list.end(); });
    }
    // Some one of `items` is in the list (false for no items).
    template <class T>
    static bool HasAny(const std::vector<T>& list, const std::vector<T>& items) {
        return std::any_of(items.begin(), items.end(),
                           [&](const T& i) { return std::find(list.begin(), list.end(), i) != list.end(); });
    }
    // The list is given and not empty.
    template <class T>
    static bool HasItems(const std::vector<T>* list) {
        return list && !list->empty();
    }
    // Appends all of `items`; gives the same list.
    template <class T>
    static std::vector<T>& WithItems(std::vector<T>& list, const std::vector<T>& items) {
        list.insert(list.end(), items.begin(), items.end());
        return list;
    }

    // Takes the first item out while holding the list's lock, so several
    // threads can share one list. The list must not be empty.
    template <class T>
    static T GetAndRemoveFirst(std::vector<T>& list, std::mutex& listLock) {
        std::lock_guard guard(listLock);
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }

    // Swaps the items at x and y when both are inside the list; otherwise logs
    // a warning naming both and the count and changes nothing. Gives the list.
    template <class T>
    static std::vector<T>& SwapObjectsAtIndexes(std::vector<T>& list, std::size_t x, std::size_t y) {
        if (SwapInside(x, y, list.size())) std::swap(list[x], list[y]);
        return list;
    }

    // A uniformly chosen element; logs a warning and gives nullopt when empty.
    template <class Range>
    static auto Random(const Range& collection) -> std::optional<std::decay_t<decltype(*std::begin(collection))>> {
        const auto count = std::distance(std::begin(collection), std::end(collection));
        if (count <= 0) {
            Log::Warning(kEmptyPickWarning);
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
        return DistinctPick(list, objects, kShortListWarning);
    }

    // The distinct pick with the caller's own warning (the array form names
    // the array).
    template <class T>
    static std::vector<T> DistinctPick(const std::vector<T>& list, int objects, const char* shortWarning) {
        std::vector<T> distinct;
        for (const T& item : list) {
            if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
        }
        if (distinct.empty() || static_cast<int>(distinct.size()) < objects) Log::Warning(shortWarning);
        const int take = std::clamp(objects, 0, static_cast<int>(distinct.size()));
        // A partial Fisher-Yates shuffle: slot i takes a random one of the rest.
        for (int i = 0; i < take; ++i) {
            const int j = engine::Random::Range(i, static_cast<int>(distinct.size()));
            std::swap(distinct[static_cast<size_t>(i)], distinct[static_cast<size_t>(j)]);
        }
        distinct.resize(static_cast<size_t>(take));
        return distinct;
    }

    // True when x and y both lie below `count`; otherwise logs the swap warning.
    static bool SwapInside(std::size_t x, std::size_t y, std::size_t count) {
        if (std::max(x, y) < count) return true;
        Log::Warning(engine::Format(engine::Culture::Invariant(), kSwapWarning, {x, y, count}));
        return false;
    }
};

}  // namespace framework
