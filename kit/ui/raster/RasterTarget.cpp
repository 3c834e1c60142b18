/*
 * Blends premultiplied colours and images straight into the QImage behind a raster QPainter. of()
 * admits a painter only when its pixels can be written in place, and keeps the image, the
 * whole-pixel offset and the paint event's clip. blend and both blendImage overloads hand each
 * clipped row run from forEachRow to the row kernels. Each kernel with an SSE2 loop does four
 * pixels at a time and leaves i at the first pixel not done, so the scalar loop after it finishes
 * the tail, or the whole row without SSE2.
 */
#include "kit/ui/raster/RasterTarget.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit::detail {

#if defined(__SSE2__)
namespace {

// Two pixels at a time, each channel in 16 bits: the products of a byte and
// an alpha stay within them, and so does Qt's rounding of their quotient by
// 255, (t + t / 256 + 128) / 256, which is what RasterTarget::scaled does
// byte by byte.
__m128i times(__m128i channels, __m128i alphas)
{
    // A byte times a byte stays within 16 bits: for 255 × 255, t = 65025, and 65025 + 254 + 128 =
    // 65407 fits, so the result is 65407 >> 8 = 255.
    __m128i t = _mm_mullo_epi16(channels, alphas);
    t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(t, 8);
}

// Each pixel's alpha in all four of its channels.
__m128i alphasOf(__m128i channels)
{
    // In ARGB32, alpha is the top byte, so after unpacking it is word 3 of each pixel's four
    // words, spread here over words 0 to 3.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Source-over of two premultiplied sources on two pixels, in 16-bit
// channels: the sum stays within a byte for premultiplied sources.
__m128i over(__m128i pixels, __m128i sources)
{
    // Each source pixel leaves 255 minus its alpha of the pixel below it.
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alphasOf(sources));
    return _mm_add_epi16(sources, times(pixels, rest));
}

} // namespace
#endif

void RasterTarget::blendWideRow(std::uint32_t* pixels, int count, std::uint32_t colour)
{
    const std::uint32_t alpha = colour >> 24;
    int i = 0;
#if defined(__SSE2__)
    // An opaque colour replaces the pixels, so it is stored with no reading.
    if (alpha == 255) {
        const __m128i four = _mm_set1_epi32(int(colour));
        for (; i + 4 <= count; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), four);
    } else if (colour != 0) {
        const __m128i zero = _mm_setzero_si128();
        // The colour is unpacked twice, once for each of two pixels, so one register serves both
        // the low and the high half of every load.
        const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
        const __m128i rest = _mm_set1_epi16(short(255 - alpha));
        for (; i + 4 <= count; i += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
            const __m128i low = _mm_add_epi16(source, times(_mm_unpacklo_epi8(p, zero), rest));
            const __m128i high = _mm_add_epi16(source, times(_mm_unpackhi_epi8(p, zero), rest));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
        }
    }
#endif
    // The same three cases for the pixels the four-at-a-time loop left, or for every pixel without
    // SSE2.
    if (alpha == 255) {
        for (; i < count; ++i)
            pixels[i] = colour;
        return;
    }
    if (colour == 0)
        return;
    for (; i < count; ++i)
        pixels[i] = colour + scaled(pixels[i], 255 - alpha);
}

void RasterTarget::blendCovered(std::uint32_t* pixels, int count, std::uint32_t colour, const std::uint8_t* coverage)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
    const __m128i opaque = _mm_set1_epi32(int(colour));
    const bool covers = colour >> 24 == 255;
    // Four coverage bytes are read as one word, so a run wholly outside or wholly inside the shape
    // takes one test.
    for (; i + 4 <= count; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, coverage + i, 4);
        if (four == 0)
            continue;
        if (four == 0xffffffffu && covers) { // inside an opaque shape
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), opaque);
            continue;
        }
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        if (four == 0xffffffffu) { // inside a translucent one: the colour as it is
            const __m128i low = over(_mm_unpacklo_epi8(p, zero), source);
            const __m128i high = over(_mm_unpackhi_epi8(p, zero), source);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
            continue;
        }
        // The coverage of pixels i ... i + 3 in the channels of each.
        const __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
        // Coverage words c0 … c3 become c0 c0 c1 c1 …, and each 32-bit unpack below turns that
        // into one pixel's coverage in all four of its channels, two pixels per half.
        const __m128i pairs = _mm_unpacklo_epi16(c, c);
        const __m128i low = over(_mm_unpacklo_epi8(p, zero), times(source, _mm_unpacklo_epi32(pairs, pairs)));
        const __m128i high = over(_mm_unpackhi_epi8(p, zero), times(source, _mm_unpackhi_epi32(pairs, pairs)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
    }
#endif
    // Coverage 255 blends the colour as it is, as the four-at-a-time cases do, so both loops give
    // the same pixels.
    for (; i < count; ++i)
        if (coverage[i] != 0)
            blendPixel(pixels[i], coverage[i] == 255 ? colour : scaled(colour, coverage[i]));
}

void RasterTarget::blendPixels(std::uint32_t* pixels, const std::uint32_t* sources, int count)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sources + i));
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i low = over(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(s, zero));
        const __m128i high = over(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(s, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i)
        blendPixel(pixels[i], sources[i]);
}

std::optional<RasterTarget> RasterTarget::of(QPainter& painter)
{
    // An inactive painter has no engine to ask, so it yields none.
    QPaintEngine* engine = painter.isActive() ? painter.paintEngine() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    QPaintDevice* device = engine->paintDevice();
    // Only an image's bits can be reached; the static_cast below relies on this type test.
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto& image = static_cast<QImage&>(*device);
    // Writing into an image shared with another would write into both.
    if (!image.isDetached() ||
        (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32))
        return std::nullopt;
    // The translation must be whole pixels so that device (x, y) is image (x + dx, y + dy) with no
    // resampling.
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
        return std::nullopt;
    // The system clip is the paint event's region; an empty one lets forEachRow write the whole
    // image.
    return RasterTarget(image, QPoint(int(t.dx()), int(t.dy())), engine->systemClip());
}

void RasterTarget::blend(const QRect& rect, QRgb colour) const
{
    forEachRow(rect, [colour](std::uint32_t* pixels, int, int, int count) { blendRow(pixels, count, colour); });
}

void RasterTarget::blendImage(const QImage& image, QPoint at, std::uint32_t opacity) const
{
    // Opacity 0 leaves every pixel as it is.
    if (opacity == 0)
        return;
    const QRect placed(at, image.size());
    forEachRow(placed, [&](std::uint32_t* pixels, int x, int y, int count) {
        // forEachRow has already cut `placed` to the image, so this row and column of the source
        // lie within it.
        const auto* source = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y - at.y())) + (x - at.x());
        for (int i = 0; i < count; ++i) {
            const std::uint32_t s = opacity == 255 ? source[i] : scaled(source[i], opacity);
            // A zero premultiplied pixel is fully transparent and would leave the target
            // unchanged.
            if (s)
                blendPixel(pixels[i], s);
        }
    });
}

void RasterTarget::blendImage(const QImage& image, QPoint at, std::uint32_t opacity, const ImageRuns& runs) const
{
    // Runs not made for this image's height, which need height + 1 row starts, draw nothing.
    if (opacity == 0 || runs.rowStart.size() != std::size_t(image.height()) + 1)
        return;
    const QRect placed(at, image.size());
    forEachRow(placed, [&](std::uint32_t* pixels, int x, int y, int count) {
        // This run covers image columns [first, last) of image row `row`.
        const int row = y - at.y(), first = x - at.x(), last = first + count;
        const auto* source = reinterpret_cast<const std::uint32_t*>(image.constScanLine(row));
        for (std::uint32_t k = runs.rowStart[std::size_t(row)]; k < runs.rowStart[std::size_t(row) + 1]; ++k) {
            // A span outside the run gives end ≤ begin, and both blending paths then do nothing.
            const int begin = std::max(runs.spans[k].first, first), end = std::min(runs.spans[k].second, last);
            // `out` is indexed by image column: out[first] is pixels[0].
            std::uint32_t* out = pixels - first;
            if (opacity == 255)
                blendPixels(out + begin, source + begin, end - begin);
            else
                for (int i = begin; i < end; ++i)
                    blendPixel(out[i], scaled(source[i], opacity));
        }
    });
}

} // namespace kit::detail
