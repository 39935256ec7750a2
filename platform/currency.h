#pragma once
// Currency: a 64-bit fixed-point number with four decimals, the type of every
// amount in memory. Arithmetic that leaves the range throws RuntimeError
// (overflow); a value never wraps.
#include <compare>
#include <cstdint>
#include <string>

namespace orv {

class Currency {
public:
    static constexpr int64_t kScale = 10000;

    constexpr Currency() = default;
    // From the scaled integer (value times 10,000).
    static constexpr Currency fromRaw(int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    // Whole units; overflow throws.
    static Currency fromInt(int64_t whole);
    // The double times 10,000 (a double product), rounded to the nearest
    // whole number of ten-thousandths with halves to the even neighbour, a
    // half being judged on the product's 15 significant digits: 0.00015
    // gives 0,0002, 0.00025 gives 0,0002, 0.00005 gives 0. Overflow (or a
    // value that is not a number) throws.
    static Currency fromDouble(double d);

    constexpr int64_t raw() const { return raw_; }
    double toDouble() const;
    bool isZero() const { return raw_ == 0; }

    // Rounded to `decimals` (0 to 4) decimals, halves away from zero on the
    // magnitude: the first dropped digit decides.
    Currency roundedAway(int decimals) const;
    // The whole part, towards zero.
    int64_t truncated() const { return raw_ / kScale; }

    Currency operator-() const;
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    // Exact product rounded to four decimals, halves to even.
    Currency operator*(Currency o) const;
    Currency operator*(int64_t n) const;
    // Quotient rounded to four decimals, halves to even; a zero divisor throws.
    Currency operator/(Currency o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // Adds `o` when the sum fits: false, and the value unchanged, when it
    // would leave the range (a running sum that no amount can hold).
    bool addIfFits(Currency o);

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.raw_ <=> b.raw_; }

    // Plain text with the decimal comma and no thousands separator, without
    // trailing zeros of the decimals: "1234,5", "-0,25", "0".
    std::string toString() const;

private:
    int64_t raw_ = 0;
};

}  // namespace orv
