/*
 * Turns axis values into label texts that stay short and tell values apart. shortWhereLong
 * rewrites every label in a two-digit general form once any runs too long, then hands them to
 * toldApart. toldApart rewrites all labels with more digits, one at a time, until no two
 * neighbours of different value read alike. axisMarkerText puts one value through the same
 * shortening unless a formatter is given.
 */
#include "charts/axes/YAxisLabelValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

namespace charts {

namespace {

// Whether two different values of `values` read alike in `texts`; the
// values rise, so neighbours are enough. Values closer than a ten-billionth
// (the width an axis without a span is given to be drawn at all) count as
// one.
bool readAlike(const std::vector<double>& values, const std::vector<std::string>& texts)
{
    for (std::size_t i = 1; i < values.size() && i < texts.size(); ++i)
        if (texts[i] == texts[i - 1] && std::abs(values[i] - values[i - 1]) > 1e-10)
            return true;
    return false;
}

} // namespace

std::string withMoreDigits(std::string_view specifier, int more)
{
    // Groups are flags, width, precision and conversion; a missing precision means printf's
    // default of 6, so "%f" with 1 more becomes "%.7f".
    static const std::regex floating(R"(%([-+ #0]*)(\d*)(?:\.(\d+))?([fFeEgG]))");
    const std::string text(specifier);
    std::smatch m;
    if (std::regex_search(text, m, floating)) {
        const int precision = m[3].matched ? std::stoi(m[3].str()) : 6;
        // Flags, width and the text around the conversion are kept; the precision is capped at 17.
        return m.prefix().str() + "%" + m[1].str() + m[2].str() + "." + std::to_string(std::min(precision + more, 17)) +
               m[4].str() + m.suffix().str();
    }
    return "%." + std::to_string(std::min(1 + more, 17)) + "g";
}

std::string shortForm(std::string_view specifier)
{
    // The whole conversion, flags and width included, becomes "%.2g": "%8.3f kg" gives "%.2g kg".
    static const std::regex floating(R"(%[-+ #0]*\d*(?:\.\d+)?[fFeEgG])");
    const std::string text(specifier);
    std::smatch m;
    if (std::regex_search(text, m, floating))
        return m.prefix().str() + "%.2g" + m.suffix().str();
    return "%.2g";
}

std::vector<std::string> shortWhereLong(const std::vector<double>& values, std::vector<std::string> texts,
                                        std::string_view specifier)
{
    // Long for its magnitude, not for the digits a specifier asks for: a
    // specifier of twelve decimals writes every value long.
    const std::size_t longest = std::max(longestValueLabel, specifierText(specifier, -1).size());
    // Only the length limit is checked here; texts within it come back unchanged.
    if (std::none_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.size() > longest; }))
        return texts;
    const std::string shortSpecifier = shortForm(specifier);
    std::vector<std::string> shorter;
    for (const double value : values)
        shorter.push_back(specifierText(shortSpecifier, value));
    // Two-digit texts may read alike (two values both "1.1e+12"), so they are told apart again.
    return toldApart(values, std::move(shorter), shortSpecifier);
}

std::string axisMarkerText(double value, std::string_view specifier, const NumberFormatterPtr& formatter)
{
    if (formatter)
        return formatterText(*formatter, value);
    return shortWhereLong({value}, {specifierText(specifier, value)}, specifier).front();
}

std::vector<double> spreadValues(double lowest, double span, std::int64_t count)
{
    std::vector<double> values;
    if (count <= 0)
        return values;
    // Capping here keeps these values aligned with spreadLabelValues' texts. For example, lowest
    // 0, span 10 and count 3 give 0, 5 and 10.
    count = std::min(count, maxAxisLabelCount);
    values.push_back(lowest);
    const double step = count > 1 ? span / static_cast<double>(count - 1) : 0;
    for (std::int64_t i = 1; i < count; ++i)
        values.push_back(lowest + step * static_cast<double>(i));
    return values;
}

std::vector<std::string> toldApart(const std::vector<double>& values, std::vector<std::string> texts,
                                   std::string_view specifier)
{
    if (!readAlike(values, texts))
        return texts;
    // The first count of extra digits that separates every neighbour wins; if none does up to 17,
    // the original texts stand.
    for (int more = 1; more <= 17; ++more) {
        std::vector<std::string> finer;
        for (const double value : values)
            finer.push_back(specifierText(withMoreDigits(specifier, more), value));
        if (!readAlike(values, finer))
            return finer;
    }
    return texts;
}

} // namespace charts
