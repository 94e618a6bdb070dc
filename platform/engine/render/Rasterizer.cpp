/*
 * Draws plain, glyph and textured quads under an affine transform into an RGBA image on the CPU.
 * PrepareQuad rejects what cannot show, finds the pixel bounds and turns the inverse transform
 * into steps per pixel and per row. DrawQuadRows then finds, for each row, the run of pixels
 * inside the quad and hands it to the DrawRow variant for the source and tests. Drawing only reads
 * the prepared quad, so separate bands of rows can be drawn from one preparation, as long as the
 * texture's pixels stay alive.
 */
#include "platform/engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/ui/DrawList.h"

namespace Platform::Engine::Render {

namespace {

constexpr float TwoPi = 6.28318530717958f;

// Takes u and v as fractions of the quad, with v rising upwards. Origin 1 fills from the far end:
// an amount of 0.25 keeps u from 0.75 on. Methods without a case here count as filled.
bool InsideFill(const QuadFill& fill, float u, float v) {
    switch (fill.method) {
        case Image::FillMethod::Horizontal:
            return fill.origin == 1 ? u >= 1 - fill.amount : u <= fill.amount;
        case Image::FillMethod::Vertical:
            return fill.origin == 1 ? v >= 1 - fill.amount : v <= fill.amount;
        case Image::FillMethod::Radial360: {
            // A full circle returns early, so rounding of the angle cannot drop pixels at the
            // seam.
            if (fill.amount >= 1) return true;
            static constexpr float starts[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            const float* s = starts[std::clamp(fill.origin, 0, 3)];
            // The angle is taken between fractions, not pixels, so on a quad that is not square
            // the sweep is stretched with it.
            float dx = u - 0.5f, dy = v - 0.5f;
            // The cross and dot products with the start direction give a signed angle. From the
            // bottom (origin 0), the middle of the left edge has dx -0.5 and dy 0, giving -pi/2;
            // clockwise that is a quarter turn, drawn once the amount reaches 0.25.
            float counterClockwise = std::atan2(s[0] * dy - s[1] * dx, s[0] * dx + s[1] * dy);
            float angle = fill.clockwise ? -counterClockwise : counterClockwise;
            if (angle < 0) angle += TwoPi;
            return angle / TwoPi <= fill.amount;
        }
    }
    return true;
}

// Mixes a colour that is not premultiplied over the pixel, all values from 0 to 255. Adding 127
// rounds the division: 200 over 100 at alpha 128 is (25600 + 12700 + 127) / 255 = 150. The colour
// mix treats the destination as opaque.
inline void Blend(std::uint8_t* d, int r, int g, int b, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        d[0] = static_cast<std::uint8_t>(r);
        d[1] = static_cast<std::uint8_t>(g);
        d[2] = static_cast<std::uint8_t>(b);
        d[3] = 255;
        return;
    }
    int inverse = 255 - a;
    d[0] = static_cast<std::uint8_t>((r * a + d[0] * inverse + 127) / 255);
    d[1] = static_cast<std::uint8_t>((g * a + d[1] * inverse + 127) / 255);
    d[2] = static_cast<std::uint8_t>((b * a + d[2] * inverse + 127) / 255);
    d[3] = static_cast<std::uint8_t>(a + (d[3] * inverse + 127) / 255);
}

// One maps to 256 rather than 255, so that (c * 256 + 128) >> 8 gives back c exactly and a white
// tint changes nothing.
inline int Scale256(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 256));
}

using Source = PreparedQuad::Source;
using RowSetup = QuadRowSetup;

// Texture coordinates step in 16.16 fixed point along a row.
constexpr float FixedOne = 65536.0f;

// Draws the pixels k in [k, kEnd) of a row, all inside the quad; u and v
// are the quad fractions at k.
template <Source kind, bool tests>
std::size_t DrawRow(const RowSetup& setup, std::uint8_t* d, int k, int kEnd, float u, float v, float centreY) {
    // Writes through a byte pointer may alias the setup, so local copies spare the loops from
    // reading it again for each pixel.
    const float du = setup.du, dv = setup.dv;
    const int solidR = setup.solidR, solidG = setup.solidG, solidB = setup.solidB, solidA = setup.solidA;
    const int cr = setup.cr, cg = setup.cg, cb = setup.cb, ca = setup.ca;
    const bool untinted = setup.untinted;
    const std::uint8_t* const pixels = setup.pixels;
    const std::size_t stride = setup.stride;
    const int count = kEnd - k;
    // Fixed-point columns and rows; the steps are the exact derivatives, and
    // the indices are clamped, so rounding never reads outside the texture.
    std::int32_t col = 0, row = 0, dcol = 0, drow = 0;
    const int maxCol = setup.maxCol, maxRow = setup.maxRow;
    if constexpr (kind != Source::Solid) {
        // Column 16.5 becomes 1081344, and shifting right by 16 gives 16. The whole part has 15
        // bits and a sign, so texture coordinates must stay below 32768.
        col = static_cast<std::int32_t>((setup.colAt0 + setup.colPerU * u) * FixedOne);
        row = static_cast<std::int32_t>((setup.rowAt0 + setup.rowPerV * v) * FixedOne);
        dcol = static_cast<std::int32_t>(setup.colPerU * du * FixedOne);
        drow = static_cast<std::int32_t>(setup.rowPerV * dv * FixedOne);
    }
    std::size_t written = 0;
    if constexpr (kind != Source::Solid && !tests) {
        // Column and row step linearly, so when both ends of the run sample
        // inside the texture every pixel between does: the clamps can go,
        // and a row that does not change (an unrotated quad) is found once.
        const std::int64_t colLast = col + static_cast<std::int64_t>(dcol) * (count - 1);
        const std::int64_t rowLast = row + static_cast<std::int64_t>(drow) * (count - 1);
        // This is column 16384 in 16.16, half the range of an int32. With both ends under it the
        // running sums cannot overflow. The ends themselves are computed in 64 bits, because step
        // times count may exceed 32.
        constexpr std::int64_t Safe = std::int64_t{1} << 30;
        auto within = [](std::int64_t a, std::int64_t b, int max) {
            return a >= 0 && b >= 0 && a < Safe && b < Safe && (a >> 16) <= max && (b >> 16) <= max;
        };
        if (count > 0 && within(col, colLast, maxCol) && within(row, rowLast, maxRow)) {
            auto run = [&](auto texelAt) {
                for (int i = 0; i < count; ++i, d += 4, col += dcol, row += drow) {
                    if constexpr (kind == Source::Coverage) {
                        int coverage = *texelAt(col, row);
                        // Skipping still advances the pointer and the texture position, which step
                        // in the loop header; only the count is passed over.
                        if (coverage == 0) continue;
                        Blend(d, solidR, solidG, solidB, (coverage * ca + 128) >> 8);
                    } else {
                        const std::uint8_t* px = texelAt(col, row);
                        if (px[3] == 0) continue;
                        // Blend would give the same bytes for an opaque, untinted texel, so
                        // copying is just a shorter way.
                        if (untinted && px[3] == 255) {
                            std::memcpy(d, px, 4);
                        } else {
                            Blend(d, (px[0] * cr + 128) >> 8, (px[1] * cg + 128) >> 8, (px[2] * cb + 128) >> 8,
                                  (px[3] * ca + 128) >> 8);
                        }
                    }
                    ++written;
                }
            };
            // The stride counts texels, so offsets must be multiplied by the bytes per texel.
            constexpr std::size_t channels = kind == Source::Coverage ? 1 : 4;
            if (drow == 0) {
                const std::uint8_t* line = pixels + static_cast<std::size_t>(row >> 16) * stride * channels;
                run([line](std::int32_t c, std::int32_t) {
                    return line + static_cast<std::size_t>(c >> 16) * channels;
                });
            } else {
                run([pixels, stride](std::int32_t c, std::int32_t r) {
                    return pixels +
                           (static_cast<std::size_t>(r >> 16) * stride + static_cast<std::size_t>(c >> 16)) * channels;
                });
            }
            return written;
        }
    }
    // Takes solid quads, quads with tests, and runs that would sample past the texture's edge.
    for (int i = 0; i < count; ++i, d += 4, col += dcol, row += drow) {
        if constexpr (tests) {
            // Computed from i instead of summed, so rounding errors do not build up along the row.
            float pu = u + du * static_cast<float>(i), pv = v + dv * static_cast<float>(i);
            // The excluded area is tested in screen coordinates at the pixel's centre, while the
            // fill is tested in fractions of the quad. That is why x0 is carried in the setup: k
            // counts from it.
            if (setup.outside && setup.excluded.Contains({static_cast<float>(setup.x0 + k + i) + 0.5f, centreY}))
                continue;
            if (setup.fill.active && !InsideFill(setup.fill, pu, pv)) continue;
        }
        if constexpr (kind == Source::Solid) {
            Blend(d, solidR, solidG, solidB, solidA);
        } else {
            // Clamping repeats the edge texels: with 64 columns, -1 samples column 0 and 64
            // samples column 63.
            int tx = std::min(std::max(col >> 16, 0), maxCol), ty = std::min(std::max(row >> 16, 0), maxRow);
            std::size_t at = static_cast<std::size_t>(ty) * stride + static_cast<std::size_t>(tx);
            if constexpr (kind == Source::Coverage) {
                int coverage = pixels[at];
                if (coverage == 0) continue;
                Blend(d, solidR, solidG, solidB, (coverage * ca + 128) >> 8);
            } else {
                const std::uint8_t* px = pixels + at * 4;
                if (px[3] == 0) continue;
                if (untinted && px[3] == 255) {
                    std::memcpy(d, px, 4);
                } else {
                    Blend(d, (px[0] * cr + 128) >> 8, (px[1] * cg + 128) >> 8, (px[2] * cb + 128) >> 8,
                          (px[3] * ca + 128) >> 8);
                }
            }
        }
        // Counts pixels that passed the tests and were not fully transparent in the texture, even
        // if the tint then rounds their alpha to 0.
        ++written;
    }
    return written;
}

}  // namespace

// The early returns hand back a default PreparedQuad, so that default has to count as empty. The
// result keeps a raw pointer to the texture's pixels and bounds clamped to this target, so it must
// be drawn into a target of the same size.
PreparedQuad PrepareQuad(const RgbaImage& target, const TextureView* texture, const Quad& quad) {
    PreparedQuad prepared;
    if (target.Width() <= 0 || target.Height() <= 0 || quad.local.width <= 0 || quad.local.height <= 0) return prepared;
    // A transform that flattens the quad has no inverse to map pixels back with.
    if (!quad.toScreen.IsInvertible() || quad.color.a <= 0) return prepared;
    if (quad.fill.active && quad.fill.amount <= 0) return prepared;
    if (texture != nullptr && (texture->pixels == nullptr || texture->width <= 0 || texture->height <= 0))
        return prepared;

    const float screenHeight = static_cast<float>(target.Height());
    Rect bounds = Rect::Intersect(ScreenBounds(quad.toScreen, quad.local),
                                  {0, 0, static_cast<float>(target.Width()), screenHeight});
    if (quad.clipped) bounds = Rect::Intersect(bounds, quad.clip);
    if (bounds.width <= 0 || bounds.height <= 0) return prepared;

    // Pixels whose centres lie in the bounds.
    int x0 = static_cast<int>(std::ceil(bounds.XMin() - 0.5f)), x1 = static_cast<int>(std::ceil(bounds.XMax() - 0.5f));
    // The centre of pixel n is at n + 0.5, so edges at 2.3 and 5.5 give ceil(1.8) = 2 and
    // ceil(5.0) = 5: pixels 2, 3 and 4. The end is exclusive, so a centre exactly on it is left to
    // a neighbouring quad.
    int y0 = static_cast<int>(std::ceil(bounds.YMin() - 0.5f)), y1 = static_cast<int>(std::ceil(bounds.YMax() - 0.5f));
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, target.Width());
    y1 = std::min(y1, target.Height());

    const Affine2D inverse = quad.toScreen.Inverse();
    const float invWidth = 1 / quad.local.width, invHeight = 1 / quad.local.height;
    const int cr = Scale256(quad.color.r), cg = Scale256(quad.color.g), cb = Scale256(quad.color.b),
              ca = Scale256(quad.color.a);
    // Plain and glyph pixels use the colour as bytes, while RGBA texels are multiplied by the 0 to
    // 256 factors above. Glyph coverage takes its alpha from those factors too.
    const int solidR = Color::ToByte(quad.color.r), solidG = Color::ToByte(quad.color.g),
              solidB = Color::ToByte(quad.color.b), solidA = Color::ToByte(quad.color.a);
    // Along a row u and v (the quad's fractions) change linearly with x.
    const float du = inverse.a * invWidth, dv = inverse.b * invHeight;
    // Texture columns and rows are linear in u and v too (flips included).
    const float texW = texture != nullptr ? static_cast<float>(texture->width) : 0;
    const float texH = texture != nullptr ? static_cast<float>(texture->height) : 0;
    // A flip starts at the other end and steps back. With uv.x 0.5 and width 0.25 on 64 columns, u
    // from 0 to 1 runs over columns 32 to 48, or 48 to 32 when flipped.
    const float colAt0 = quad.flipX ? (quad.uv.x + quad.uv.width) * texW : quad.uv.x * texW;
    const float colPerU = (quad.flipX ? -quad.uv.width : quad.uv.width) * texW;
    // Texture rows count from the top but v rises, so the direction turns round. With uv.y 0.25
    // and height 0.5 on 100 rows, v 0 is row 75 and v 1 is row 25.
    const float rowAt0 = quad.flipY ? (1 - quad.uv.y - quad.uv.height) * texH : (1 - quad.uv.y) * texH;
    const float rowPerV = (quad.flipY ? quad.uv.height : -quad.uv.height) * texH;
    const int maxCol = texture != nullptr ? texture->width - 1 : 0,
              maxRow = texture != nullptr ? texture->height - 1 : 0;
    const Vector2 origin = inverse.Apply({static_cast<float>(x0) + 0.5f, static_cast<float>(y0) + 0.5f});
    // Thin bounds may hold no pixel centre: 2.6 to 3.4 gives 3 for both ends.
    prepared.empty = x0 >= x1 || y0 >= y1;
    prepared.x0 = x0;
    prepared.x1 = x1;
    prepared.y0 = y0;
    prepared.y1 = y1;
    prepared.source = texture == nullptr ? Source::Solid : texture->channels == 1 ? Source::Coverage : Source::Rgba;
    prepared.perPixelTests = quad.fill.active || quad.outside;
    // Fractions at the centre of the first pixel. Under rotation or shear a row further up also
    // shifts u, hence a step per row for both.
    prepared.rowStartU = (origin.x - quad.local.x) * invWidth;
    prepared.rowStartV = (origin.y - quad.local.y) * invHeight;
    prepared.duPerRow = inverse.c * invWidth;
    prepared.dvPerRow = inverse.d * invHeight;
    // The 0 is a filler for a zero step, which the span test handles before using the inverse.
    prepared.inverseDu = du != 0 ? 1 / du : 0;
    prepared.inverseDv = dv != 0 ? 1 / dv : 0;
    // Filled by position, so the order must follow the fields of QuadRowSetup. The flag after the
    // four tint factors holds only if all of them, alpha included, are 256.
    prepared.setup = RowSetup{du,
                              dv,
                              colAt0,
                              colPerU,
                              rowAt0,
                              rowPerV,
                              maxCol,
                              maxRow,
                              texture != nullptr ? texture->pixels : nullptr,
                              texture != nullptr ? static_cast<std::size_t>(texture->width) : 0,
                              solidR,
                              solidG,
                              solidB,
                              solidA,
                              cr,
                              cg,
                              cb,
                              ca,
                              cr == 256 && cg == 256 && cb == 256 && ca == 256,
                              quad.fill,
                              quad.outside,
                              quad.excluded,
                              x0};
    return prepared;
}

// Rows are counted from the bottom of the target, rowEnd exclusive, and cut to the quad's own
// rows. Returns the number of pixels written.
std::size_t DrawQuadRows(RgbaImage& target, const PreparedQuad& prepared, int rowBegin, int rowEnd) {
    if (prepared.empty) return 0;
    const int x0 = prepared.x0, x1 = prepared.x1, y0 = prepared.y0;
    const float du = prepared.setup.du, dv = prepared.setup.dv;
    const float inverseDu = prepared.inverseDu, inverseDv = prepared.inverseDv;
    const float rowStartU = prepared.rowStartU, rowStartV = prepared.rowStartV;
    const float duPerRow = prepared.duPerRow, dvPerRow = prepared.dvPerRow;
    const bool perPixelTests = prepared.perPixelTests;
    const Source source = prepared.source;
    const RowSetup& setup = prepared.setup;
    std::size_t written = 0;

    // The x steps k of a row at which 0 <= start + k * step < 1, widened by
    // one step on each side (the exact test below decides the edges).
    auto span = [](float start, float step, float inverseStep, float& low, float& high) {
        // With no step the fraction is the same along the whole row, so the row is either
        // unrestricted by it or emptied by setting high to -1.
        if (step == 0) {
            if (start < 0 || start >= 1) high = -1;
            return;
        }
        // A start of -0.5 and a step of 0.25 give a = 2 and b = 6, widened to 1 and 8; the exact
        // test then leaves k from 2 to 5. A negative step swaps the ends.
        float a = -start * inverseStep, b = (1 - start) * inverseStep;
        if (a > b) std::swap(a, b);
        // Truncation is enough: the bounds are widened by more than a step.
        low = std::max(low, std::max(a, -1e9f) < 0 ? -1.0f : static_cast<float>(static_cast<int>(a) - 1));
        // The cap at 1e9 keeps the conversion to an integer in range when a tiny step makes the
        // quotient huge.
        high = std::min(high, static_cast<float>(static_cast<long long>(std::min(b, 1e9f)) + 2));
    };
    const int syBegin = std::max(y0, rowBegin), syEnd = std::min(prepared.y1, rowEnd);
    for (int sy = syBegin; sy < syEnd; ++sy) {
        float centreY = static_cast<float>(sy) + 0.5f;
        // Image rows run from the top: in a target 100 high, sy 0 is written to row 99.
        std::uint8_t* out = target.Row(target.Height() - 1 - sy);
        // Stepped from the quad's first row whatever band this is, so a row
        // comes out the same drawn by any thread.
        float rows = static_cast<float>(sy - y0);
        float u0 = rowStartU + duPerRow * rows, v0 = rowStartV + dvPerRow * rows;
        float low = 0, high = static_cast<float>(x1 - x0);
        span(u0, du, inverseDu, low, high);
        span(v0, dv, inverseDv, low, high);
        if (high <= low) continue;
        int kBegin = std::max(0, static_cast<int>(low)), kEnd = std::min(x1 - x0, static_cast<int>(high));
        auto inside = [&](int k) {
            // The same half-open test as for the bounds, so a pixel centre at fraction 1 is
            // outside. Since u and v are linear, the inside pixels form one run and trimming both
            // ends is enough.
            float pu = u0 + du * static_cast<float>(k), pv = v0 + dv * static_cast<float>(k);
            return pu >= 0 && pu < 1 && pv >= 0 && pv < 1;
        };
        while (kBegin < kEnd && !inside(kBegin)) ++kBegin;
        while (kEnd > kBegin && !inside(kEnd - 1)) --kEnd;
        if (kBegin >= kEnd) continue;
        float u = u0 + du * static_cast<float>(kBegin), v = v0 + dv * static_cast<float>(kBegin);
        std::uint8_t* d = out + static_cast<std::size_t>(x0 + kBegin) * 4;
        // Choosing the variant once per row keeps branches on source and tests out of the pixel
        // loops.
        switch (source) {
            case Source::Solid:
                written += perPixelTests ? DrawRow<Source::Solid, true>(setup, d, kBegin, kEnd, u, v, centreY)
                                         : DrawRow<Source::Solid, false>(setup, d, kBegin, kEnd, u, v, centreY);
                break;
            case Source::Coverage:
                written += perPixelTests ? DrawRow<Source::Coverage, true>(setup, d, kBegin, kEnd, u, v, centreY)
                                         : DrawRow<Source::Coverage, false>(setup, d, kBegin, kEnd, u, v, centreY);
                break;
            case Source::Rgba:
                written += perPixelTests ? DrawRow<Source::Rgba, true>(setup, d, kBegin, kEnd, u, v, centreY)
                                         : DrawRow<Source::Rgba, false>(setup, d, kBegin, kEnd, u, v, centreY);
                break;
        }
    }
    return written;
}

std::size_t DrawQuad(RgbaImage& target, const TextureView* texture, const Quad& quad) {
    PreparedQuad prepared = PrepareQuad(target, texture, quad);
    // If the quad is empty, DrawQuadRows returns 0 before it uses the row range.
    return DrawQuadRows(target, prepared, prepared.y0, prepared.y1);
}

}  // namespace Platform::Engine::Render
