#pragma once

#include "kit/base/Color.h"
#include "kit/base/Font.h"
#include "kit/base/FontMetrics.h"

#include <optional>

namespace kit {

enum class TextAlignment { leading, center, trailing };
// Which way a line is read: where leading and trailing are. Right to left,
// what is placed by leading and trailing edges (stacks, alignments,
// padding, grids, multiline text) is mirrored; what is placed by
// coordinates (offsets, positions, paths, geometry readers) is not, and
// glyphs are never mirrored.
enum class LayoutDirection { leftToRight, rightToLeft };
enum class ImageScale { small, medium, large };
enum class SymbolRenderingMode { monochrome, palette };

// Values that flow down the view tree; the nearest setting wins.
struct EnvironmentValues {
    Font font; // body
    Color foregroundColor = Color::primary();
    std::optional<Color> secondaryForeground; // palette rendering's second colour
    ColorScheme colorScheme = ColorScheme::light;
    std::optional<ColorPalette> palette; // host colours replacing the tables
    std::optional<int> lineLimit;        // unlimited
    TruncationMode truncationMode = TruncationMode::tail;
    TextAlignment multilineTextAlignment = TextAlignment::leading;
    LayoutDirection layoutDirection = LayoutDirection::leftToRight; // the host's
    ImageScale imageScale = ImageScale::medium;
    // Unset: palette when a secondary foreground is given, else monochrome.
    std::optional<SymbolRenderingMode> symbolRenderingMode;

    RGBA resolve(const Color& c) const { return c.resolved(colorScheme, palette ? &*palette : nullptr); }
    // Whether views measure the same in `other`: the values text and images
    // are sized by are equal.
    bool measuresAs(const EnvironmentValues& other) const
    {
        return font == other.font && lineLimit == other.lineLimit && truncationMode == other.truncationMode &&
               imageScale == other.imageScale;
    }

    // Whether views are placed the same in `other`: they measure the same
    // and read the same way.
    bool placesAs(const EnvironmentValues& other) const
    {
        return measuresAs(other) && layoutDirection == other.layoutDirection;
    }

    friend bool operator==(const EnvironmentValues&, const EnvironmentValues&) = default;
};

} // namespace kit
