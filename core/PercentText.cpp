#include "PercentText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// Enough fractional digits to write any double exactly.
constexpr int kExactFractionDigits = 1074;

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

std::string FormatPercent(double value)
{
    std::array<char, 400 + kExactFractionDigits> buffer;
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, kExactFractionDigits);
    std::string exact(buffer.data(), error == std::errc{} ? end : buffer.data());
    if (!std::isfinite(value))
        return exact;

    std::string sign;
    if (exact.front() == '-') {
        sign = "-";
        exact.erase(0, 1);
    }
    const std::size_t point = exact.find('.');
    std::string hundredths = exact.substr(0, point) + exact.substr(point + 1, 2);
    if (exact[point + 3] >= '5')
        IncrementDigits(hundredths);
    hundredths.insert(hundredths.size() - 2, ".");
    return sign + hundredths;
}
