#pragma once
// JSON through nlohmann, without exceptions leaking out. ordered_json keeps
// members in document order, which the game relies on where files list
// things in order; use it everywhere for uniformity.

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Json {
public:
    using Value = nlohmann::ordered_json;

    struct Result {
        bool ok = false;
        std::string error;  // a readable reason when !ok (for files, names the file)
        Value value;        // null when !ok
    };

    // Parses a whole document; trailing garbage is an error. Never throws.
    static Result Parse(std::string_view text);
    static Result ReadFile(const std::filesystem::path& path);

    // Serialises; invalid UTF-8 in strings is replaced by U+FFFD rather than
    // failing. indent < 0 gives one line. Never throws.
    static std::string Dump(const Value& value, int indent = -1);

    // Dump then Files::WriteAtomic: the file is either the old or the whole new
    // document. Returns false (with a logged reason, also in `error`) on failure.
    static bool WriteFile(const std::filesystem::path& path, const Value& value, int indent = 2,
                          std::string* error = nullptr);
};

template <class T>
struct IsJsonList : std::false_type {};
template <class E>
struct IsJsonList<std::vector<E>> : std::true_type {};

// The value of `j` as T, as get<T>() gives it, except that a number read into
// an integer must be whole and fit T: get<T>() converts 4.5 or 5e80 unchecked,
// and an out-of-range double converted to an integer is undefined behaviour.
// Throws std::out_of_range for such a number (other mismatches throw what
// get<T>() throws). Lists are read element by element.
template <class T, class BasicJson>
T JsonTo(const BasicJson& j) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const auto fail = [&]() -> T { throw std::out_of_range("the number " + j.dump() + " does not fit"); };
        if (j.is_number_unsigned()) {
            const auto u = j.template get<std::uint64_t>();
            return std::in_range<T>(u) ? static_cast<T>(u) : fail();
        }
        if (j.is_number_integer()) {
            const auto n = j.template get<std::int64_t>();
            return std::in_range<T>(n) ? static_cast<T>(n) : fail();
        }
        if (j.is_number_float()) {
            // [low, high) is exactly T's range: both bounds are powers of two (or 0).
            const double d = j.template get<double>();
            const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double low = std::is_signed_v<T> ? -high : 0.0;
            return d >= low && d < high && std::trunc(d) == d ? static_cast<T>(d) : fail();
        }
        return j.template get<T>();
    } else if constexpr (IsJsonList<T>::value) {
        if (!j.is_array()) return j.template get<T>();
        T out;
        out.reserve(j.size());
        for (const auto& e : j) out.push_back(JsonTo<typename T::value_type>(e));
        return out;
    } else {
        return j.template get<T>();
    }
}

}  // namespace engine
