#pragma once
// A signed integer of any size, for scores and other values that outgrow 64
// bits. A value type: copies are independent.

#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

class BigInteger {
public:
    BigInteger();
    BigInteger(long long value);
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    // An optional '-' or '+' then ASCII digits, nothing else (no blanks);
    // nullopt otherwise.
    static std::optional<BigInteger> FromDecimal(std::string_view text);

    // Decimal digits, '-' first when negative.
    std::string ToString() const;
    // -1, 0 or 1.
    int Sign() const;
    // True when the value fits a long long; then `out` holds it.
    bool TryToInt64(long long& out) const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    // Truncating toward zero; division by zero throws std::domain_error.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);

    friend bool operator==(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

    struct Impl;  // opaque

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace framework
