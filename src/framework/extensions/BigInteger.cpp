/*
 * Implements big integers on GMP's mpz_class, held behind a pointer so that users of the header
 * need no GMP. Reads go through Get, which tolerates the null pointer left by a move. Decimal text
 * is the bridge to and from long long, and errors show up as nullopt, false or std::domain_error.
 */
#include "framework/extensions/BigInteger.h"

#include <gmpxx.h>

#include <stdexcept>

namespace framework {

struct BigInteger::Impl {
    mpz_class v;
};

BigInteger::BigInteger() : impl_(std::make_unique<Impl>()) {}
BigInteger::BigInteger(long long value) : impl_(std::make_unique<Impl>()) {
    // mpz_class has no long long constructor; go through the text form.
    impl_->v.set_str(std::to_string(value), 10);
}
BigInteger::BigInteger(const BigInteger& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
BigInteger::BigInteger(BigInteger&& other) noexcept : impl_(std::move(other.impl_)) {}
BigInteger& BigInteger::operator=(const BigInteger& other) {
    if (this != &other) impl_ = std::make_unique<Impl>(*other.impl_);
    return *this;
}
// Swapping hands the old value to `other`, and moving an object onto itself changes nothing.
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    std::swap(impl_, other.impl_);
    return *this;
}
BigInteger::~BigInteger() = default;

// A moved-from value reads as zero rather than crashing.
static const mpz_class& Get(const std::unique_ptr<BigInteger::Impl>& impl) {
    static const mpz_class zero;
    return impl ? impl->v : zero;
}

std::optional<BigInteger> BigInteger::FromDecimal(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    // The sign is taken off here because GMP's parser rejects a leading '+'. A sign alone leaves
    // no digits and fails below.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    // GMP's parser skips white space, so "1 2" would pass as 12 without this check.
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    BigInteger result;
    if (result.impl_->v.set_str(std::string(digits), 10) != 0) return std::nullopt;
    if (negative) result.impl_->v = -result.impl_->v;
    return result;
}

std::string BigInteger::ToString() const { return Get(impl_).get_str(10); }
int BigInteger::Sign() const { return sgn(Get(impl_)); }

bool BigInteger::TryToInt64(long long& out) const {
    static const mpz_class lo(std::to_string(INT64_MIN), 10);
    static const mpz_class hi(std::to_string(INT64_MAX), 10);
    const mpz_class& v = Get(impl_);
    // Both limits are included; outside them `out` keeps its previous value.
    if (v < lo || v > hi) return false;
    out = std::stoll(v.get_str(10));
    return true;
}

BigInteger BigInteger::operator-() const {
    BigInteger r;
    r.impl_->v = -Get(impl_);
    return r;
}

// A moved-from left operand is given a fresh zero first, so subtracting 5 from it yields -5.
#define VIALMIX_BIG_OP(op)                                           \
    BigInteger& BigInteger::operator op(const BigInteger& other) {   \
        if (!impl_) impl_ = std::make_unique<Impl>();                \
        impl_->v op Get(other.impl_);                                \
        return *this;                                                \
    }
VIALMIX_BIG_OP(+=)
VIALMIX_BIG_OP(-=)
VIALMIX_BIG_OP(*=)
#undef VIALMIX_BIG_OP

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    // GMP raises a fatal arithmetic signal on a zero divisor, so the test has to come first.
    if (b.Sign() == 0) throw std::domain_error("BigInteger: division by zero");
    BigInteger r;
    // Rounds toward zero: -7 / 2 gives -3.
    mpz_tdiv_q(r.impl_->v.get_mpz_t(), Get(a.impl_).get_mpz_t(), Get(b.impl_).get_mpz_t());
    return r;
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    if (b.Sign() == 0) throw std::domain_error("BigInteger: division by zero");
    BigInteger r;
    // The remainder takes the dividend's sign, so -7 % 2 gives -1, which matches the quotient: -3
    // * 2 - 1 = -7.
    mpz_tdiv_r(r.impl_->v.get_mpz_t(), Get(a.impl_).get_mpz_t(), Get(b.impl_).get_mpz_t());
    return r;
}

bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(Get(a.impl_), Get(b.impl_)) == 0; }

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // GMP promises only the sign of this result, not -1 or 1.
    const int c = cmp(Get(a.impl_), Get(b.impl_));
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

}  // namespace framework
