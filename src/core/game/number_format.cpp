#include "core/game/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace merlonia {

namespace {

std::string grouped(double value) {
    // Whole numbers only, rounded half to even as the formats round.
    // A value past the range of a 64-bit integer (a hand-edited "9e99" in a
    // score field) must not go through an integer cast, which would be
    // undefined; "%.0f" gives the digits of any finite double. Non-finite
    // values cannot come from parseShownNumber and show as 0.
    const double rounded = std::isfinite(value) ? std::nearbyint(value) : 0.0;
    const bool negative = rounded < 0;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(rounded));
    const std::string digits = buffer;
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return negative ? "-" + out : out;
}

} // namespace

std::string formatGrouped(double value) {
    if (!std::isfinite(value) || std::nearbyint(value) == 0) return {};
    return grouped(value);
}

std::string formatGroupedZero(double value) { return grouped(value); }

std::optional<double> parseShownNumber(const std::string& text) {
    std::string plain;
    for (const char c : text) {
        if (c != ',') plain.push_back(c);
    }
    const auto first = plain.find_first_not_of(' ');
    if (first == std::string::npos) return 0.0;
    const auto last = plain.find_last_not_of(' ');
    plain = plain.substr(first, last - first + 1);
    // from_chars rather than strtod: strtod follows the C locale that Qt sets
    // from the environment (a German desktop would stop at "."), skips tabs
    // and newlines, takes "0x1A", "inf" and "nan", and through c_str() would
    // not see a zero byte inside the text ("12\0\0" read as 12).
    const char* begin = plain.data();
    const char* const end = plain.data() + plain.size();
    const bool plus = begin != end && *begin == '+';
    if (plus) ++begin;
    if (begin == end || (plus && *begin == '-')) return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace merlonia
