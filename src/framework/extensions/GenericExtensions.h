#pragma once
// Small generic tests.

namespace framework {

class GenericExtensions {
public:
    // lower <= actual, and actual < upper when `excludeMax`, else actual <= upper.
    template <class T>
    static bool IsBetween(const T& actual, const T& lower, const T& upper, bool excludeMax) {
        return !(actual < lower) && (excludeMax ? actual < upper : !(upper < actual));
    }
};

}  // namespace framework
