#pragma once
// Composite formatting: "{index[,alignment][:format]}" items replaced by the
// arguments' texts, "{{" and "}}" for literal braces.
//
// Formats: integers take D[n] (at least n digits), N[n]/n[n] (grouped, n
// decimals, 2 by default), F[n] (fixed, n decimals, 2 by default), G[n]
// (general), X[n]/x[n] (hexadecimal); floating-point values take N, F and G.
// Texts and booleans ignore the format. Booleans read "True" and "False".
//
// Never throws: a malformed pattern (an unmatched brace, a bad index, an index
// past the arguments, a format the argument cannot take) comes back unchanged.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/io/Culture.h"

namespace engine {

class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<long long>(v)) {}
    FormatArg(long v) : value_(static_cast<long long>(v)) {}
    FormatArg(long long v) : value_(v) {}
    FormatArg(unsigned v) : value_(static_cast<long long>(v)) {}
    FormatArg(unsigned long v) : value_(static_cast<unsigned long long>(v)) {}
    FormatArg(unsigned long long v) : value_(v) {}
    FormatArg(float v) : value_(Float{v}) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(bool v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    // An integer of any size given as its decimal text (optional '-', digits);
    // it formats like an integer.
    static FormatArg IntegerText(std::string digits) {
        FormatArg a(0);
        a.value_ = BigDigits{std::move(digits)};
        return a;
    }

    struct Float { float v; };
    struct BigDigits { std::string digits; };
    using Value = std::variant<long long, unsigned long long, double, Float, bool, std::string, BigDigits>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

std::string Format(const Culture& culture, std::string_view pattern, std::vector<FormatArg> args);
// In the current culture: for display texts.
std::string Format(std::string_view pattern, std::vector<FormatArg> args);

}  // namespace engine
