#pragma once
// Array operations: membership, lookup, random picks, removal by index and
// swaps. Picks use the engine's generator; warnings go through Log::Warning
// with an empty prefix at level 0.

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/extensions/ArgumentError.h"
#include "framework/extensions/ListExtensions.h"

namespace framework {

class ArrayExtensions {
public:
    static constexpr const char* kShortArrayWarning =
        "(Array length is 0 || objects < array.Length). Returning default(element)";

    template <class T, class U>
    static bool Contains(const std::vector<T>& array, const U& toFind) {
        return std::find(array.begin(), array.end(), toFind) != array.end();
    }

    // The first element equal to `toFind`, or nullopt.
    template <class T, class U>
    static std::optional<T> Find(const std::vector<T>& array, const U& toFind) {
        auto it = std::find(array.begin(), array.end(), toFind);
        if (it == array.end()) return std::nullopt;
        return *it;
    }

    template <class T, class F>
    static void ForEach(const std::vector<T>& array, F action) {
        for (const T& element : array) action(element);
    }

    // A uniformly chosen element; logs a warning and gives nullopt when empty.
    template <class T>
    static std::optional<T> Random(const std::vector<T>& array) {
        return ListExtensions::Random(array);
    }

    // `objects` distinct elements, as ListExtensions::Random(list, objects):
    // fewer, with a warning, when the array holds fewer distinct elements.
    template <class T>
    static std::vector<T> Random(const std::vector<T>& array, int objects) {
        return ListExtensions::DistinctPick(array, objects, kShortArrayWarning);
    }

    // A random row, then a random column, each drawn on its own; the element
    // there. The rows must all be as long as the first (a rectangular array);
    // an empty one logs the empty-pick warning and gives nullopt.
    template <class T>
    static std::optional<T> Random(const std::vector<std::vector<T>>& array2d) {
        const std::size_t columns = array2d.empty() ? 0 : array2d.front().size();
        for (const auto& row : array2d)
            if (row.size() != columns) throw ArgumentError("The rows differ in length", "array2d");
        if (columns == 0) {
            Log::Warning(ListExtensions::kEmptyPickWarning);
            return std::nullopt;
        }
        const int row = engine::Random::Range(0, static_cast<int>(array2d.size()));
        const int column = engine::Random::Range(0, static_cast<int>(columns));
        return array2d[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    // A new array without the element at `index`; throws std::out_of_range
    // for an index outside the array.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& source, size_t index) {
        if (index >= source.size()) throw std::out_of_range("RemoveAt: index outside the array");
        std::vector<T> out;
        out.reserve(source.size() - 1);
        out.insert(out.end(), source.begin(), source.begin() + static_cast<std::ptrdiff_t>(index));
        out.insert(out.end(), source.begin() + static_cast<std::ptrdiff_t>(index) + 1, source.end());
        return out;
    }

    // As the list form: swaps when both indexes are inside, else warns.
    template <class T>
    static std::vector<T>& SwapObjectsAtIndexes(std::vector<T>& array, std::size_t x, std::size_t y) {
        return ListExtensions::SwapObjectsAtIndexes(array, x, y);
    }
};

}  // namespace framework
