#pragma once
// Small generic helpers: membership of one value in an array, one-element
// collections, and the range test.

#include <vector>

#include "framework/extensions/ArgumentError.h"
#include "framework/extensions/ArrayExtensions.h"

namespace framework {

class GenericExtensions {
public:
    // `source` is in `list`; a missing source is an argument error.
    template <class T>
    static bool Has(const T* source, const std::vector<T>& list) {
        if (!source) throw ArgumentError("Value cannot be null.", "source");
        return ArrayExtensions::Contains(list, *source);
    }

    template <class T>
    static std::vector<T> InArray(const T& item) {
        return {item};
    }
    template <class T>
    static std::vector<T> InList(const T& item) {
        return {item};
    }

    // lower <= actual, and actual < upper when `excludeMax`, else actual <= upper.
    template <class T>
    static bool IsBetween(const T& actual, const T& lower, const T& upper, bool excludeMax) {
        return !(actual < lower) && (excludeMax ? actual < upper : !(upper < actual));
    }
};

}  // namespace framework
