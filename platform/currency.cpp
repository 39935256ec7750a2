#include "platform/currency.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/error.h"

namespace orv {

namespace {
// Rounds n / d to the nearest integer, halves to even (d > 0).
__int128 divRoundEven(__int128 n, __int128 d) {
    __int128 q = n / d, r = n % d;
    if (r < 0) {
        r = -r;
        __int128 twice = 2 * r;
        if (twice > d || (twice == d && (q % 2 != 0))) --q;
    } else {
        __int128 twice = 2 * r;
        if (twice > d || (twice == d && (q % 2 != 0))) ++q;
    }
    return q;
}

Currency checked(__int128 v) {
    if (v > INT64_MAX || v < INT64_MIN) throwError(err::kOverflow);
    return Currency::fromRaw(static_cast<int64_t>(v));
}
}  // namespace

bool Currency::addIfFits(Currency o) {
    const __int128 v = static_cast<__int128>(raw_) + o.raw_;
    if (v > INT64_MAX || v < INT64_MIN) return false;
    raw_ = static_cast<int64_t>(v);
    return true;
}

Currency Currency::fromInt(int64_t whole) {
    return checked(static_cast<__int128>(whole) * kScale);
}

Currency Currency::fromDouble(double d) {
    if (!std::isfinite(d)) throwError(err::kOverflow);
    // Scaled in double precision, as the runtime does, and rounded as the
    // decimal number the product stands for: judged on its 15 significant
    // digits (what a double holds for certain), so that 0.00015 * 10,000,
    // 1.4999999999999998 in binary, is the half 1.5 and goes to the even
    // neighbour. From 10^15 on the product has no digits below the unit to
    // judge.
    double scaled = d * static_cast<double>(kScale);
    if (std::fabs(scaled) < 1e15) {
        char digits[40];
        std::snprintf(digits, sizeof digits, "%.14e", scaled);
        scaled = std::strtod(digits, nullptr);
    }
    double r = std::nearbyint(scaled);  // default rounding mode: halves to even
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) throwError(err::kOverflow);
    return fromRaw(static_cast<int64_t>(r));
}

double Currency::toDouble() const {
    return static_cast<double>(raw_) / kScale;
}

Currency Currency::roundedAway(int decimals) const {
    if (decimals >= 4) return *this;
    if (decimals < 0) decimals = 0;
    uint64_t unit = 1;
    for (int i = decimals; i < 4; ++i) unit *= 10;
    // The magnitude fits 64 bits unsigned (also that of the lowest value);
    // only the rounded one may leave the range.
    const uint64_t mag = raw_ < 0 ? 0 - static_cast<uint64_t>(raw_) : static_cast<uint64_t>(raw_);
    uint64_t q = mag / unit;
    const uint64_t rem = mag % unit;
    if (rem * 10 / unit >= 5) ++q;  // the first dropped digit decides
    const __int128 v = static_cast<__int128>(q) * unit;
    return checked(raw_ < 0 ? -v : v);
}

Currency Currency::operator-() const {
    return checked(-static_cast<__int128>(raw_));
}
Currency Currency::operator+(Currency o) const {
    return checked(static_cast<__int128>(raw_) + o.raw_);
}
Currency Currency::operator-(Currency o) const {
    return checked(static_cast<__int128>(raw_) - o.raw_);
}
Currency Currency::operator*(Currency o) const {
    return checked(divRoundEven(static_cast<__int128>(raw_) * o.raw_, kScale));
}
Currency Currency::operator*(int64_t n) const {
    return checked(static_cast<__int128>(raw_) * n);
}
Currency Currency::operator/(Currency o) const {
    if (o.raw_ == 0) throwError(err::kDivisionByZero);
    __int128 n = static_cast<__int128>(raw_) * kScale;
    __int128 d = o.raw_;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return checked(divRoundEven(n, d));
}

std::string Currency::toString() const {
    bool neg = raw_ < 0;
    unsigned __int128 mag = neg ? -static_cast<__int128>(raw_) : raw_;
    auto whole = static_cast<unsigned long long>(mag / kScale);
    auto frac = static_cast<unsigned>(mag % kScale);
    std::string s = neg ? "-" : "";
    s += std::to_string(whole);
    if (frac != 0) {
        std::string f = std::to_string(frac + kScale).substr(1);
        while (!f.empty() && f.back() == '0') f.pop_back();
        s += "," + f;
    }
    return s;
}

}  // namespace orv
