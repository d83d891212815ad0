#pragma once
// Array operations the game uses: membership, random picks, removal by index.

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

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

    // A uniformly chosen element; logs a warning and gives nullopt when empty.
    template <class T>
    static std::optional<T> Random(const std::vector<T>& array) {
        return ListExtensions::Random(array);
    }

    // `objects` distinct elements, as ListExtensions::Random(list, objects):
    // fewer, with a warning, when the array holds fewer distinct elements.
    template <class T>
    static std::vector<T> Random(const std::vector<T>& array, int objects) {
        return ListExtensions::Random(array, objects);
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
};

}  // namespace framework
