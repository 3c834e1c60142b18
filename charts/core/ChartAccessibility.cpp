/*
 * Turns chart values into the text a screen reader speaks. valueText formats a value, spokenNumber
 * then groups its digits, and spokenValue and spokenRange add the unit or return "no value" for
 * non-finite input. spokenList, spokenCount and chartSummary join the pieces, and valuesChartLine
 * sums a chart up by its lowest and highest finite values. asChartElement wraps a chart view as
 * one element carrying that text.
 */
#include "charts/core/ChartAccessibility.h"

#include "kit/base/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace charts {

std::string spokenNumber(const std::string& text)
{
    // Only a plain decimal number is grouped: a sign, digits, a fraction.
    std::size_t digitsFrom = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    std::size_t digitsTo = digitsFrom;
    while (digitsTo < text.size() && std::isdigit(static_cast<unsigned char>(text[digitsTo])))
        ++digitsTo;
    if (digitsTo == digitsFrom)
        return text;
    // Anything after the whole part other than '.' followed only by digits leaves the text
    // unchanged: "1.2e+12" stops at 'e'.
    if (digitsTo < text.size()) {
        if (text[digitsTo] != '.')
            return text;
        for (std::size_t i = digitsTo + 1; i < text.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                return text;
    }
    std::string grouped = text.substr(0, digitsFrom);
    const std::size_t count = digitsTo - digitsFrom;
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes before each digit that leaves a multiple of three digits to its right: for
        // "52895" (count 5), i = 2 leaves 3, giving "52,895"; "-1234.5" becomes "-1,234.5".
        if (i > 0 && (count - i) % 3 == 0)
            grouped += ',';
        grouped += text[digitsFrom + i];
    }
    return grouped + text.substr(digitsTo);
}

namespace {

// What a value that cannot be drawn (a gap in its line, no bar) is heard as.
const std::string kNoValue = "no value";

} // namespace

std::string spokenValue(double value, std::string_view specifier, const NumberFormatterPtr& formatter,
                        const std::string& unit)
{
    if (!std::isfinite(value))
        return kNoValue;
    const std::string number = spokenNumber(valueText(value, specifier, formatter));
    return unit.empty() ? number : number + " " + unit;
}

std::string spokenRange(double lower, double upper, std::string_view specifier, const NumberFormatterPtr& formatter,
                        const std::string& unit)
{
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return kNoValue;
    // Only the upper end carries the unit, giving "46 to 66 lines".
    return spokenNumber(valueText(lower, specifier, formatter)) + " to " +
           spokenValue(upper, specifier, formatter, unit);
}

std::string spokenShare(double fraction)
{
    // The fraction is scaled to per cent first: 0.6959 gives 69.59, printed as "69.6 %".
    return kit::format("%.1f", fraction * 100) + " %";
}

std::string spokenList(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        if (!part.empty())
            text += text.empty() ? part : ", " + part;
    return text;
}

std::string spokenCount(std::size_t count, const std::string& one, const std::string& more)
{
    // Only exactly 1 takes the singular; 0 gives "0 stacks".
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

std::string chartSummary(const std::string& subtitle, const std::string& what)
{
    if (subtitle.empty())
        return what;
    if (what.empty())
        return subtitle;
    return subtitle + ". " + what;
}

std::string valuesChartLine(const std::string& kind, const std::string& marks, const std::vector<double>& values,
                            std::string_view specifier, const NumberFormatterPtr& formatter, const std::string& unit)
{
    // The start values are reversed infinities, so if no value is finite, lowest stays above
    // highest and no range is added.
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    for (double v : values)
        if (std::isfinite(v)) {
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    std::string line = kind + " chart of " + marks;
    // Equal extremes are spoken once: values 58 and 58 give ", all 58" instead of ", from 58 to
    // 58".
    if (lowest <= highest)
        line += lowest == highest ? ", all " + spokenValue(lowest, specifier, formatter, unit)
                                  : ", from " + spokenRange(lowest, highest, specifier, formatter, unit);
    return line;
}

kit::View asChartElement(const kit::View& chart, const std::string& title, const std::string& summary)
{
    return chart.accessibilityElement(kit::AccessibilityChildBehavior::contain)
        .accessibilityLabel(kit::Verbatim{title})
        .accessibilityValue(summary)
        .accessibilityRole(kit::AccessibilityRole::chart);
}

} // namespace charts
