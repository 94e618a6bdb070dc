#include "platform/engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/DrawList.h"

namespace Platform::Engine::Render {

namespace {

constexpr float TwoPi = 6.28318530717958f;

bool InsideFill(const QuadFill& fill, float u, float v) {
    switch (fill.method) {
        case Image::FillMethod::Horizontal:
            return fill.origin == 1 ? u >= 1 - fill.amount : u <= fill.amount;
        case Image::FillMethod::Vertical:
            return fill.origin == 1 ? v >= 1 - fill.amount : v <= fill.amount;
        case Image::FillMethod::Radial360: {
            if (fill.amount >= 1) return true;
            static constexpr float starts[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            const float* s = starts[std::clamp(fill.origin, 0, 3)];
            float dx = u - 0.5f, dy = v - 0.5f;
            float counterClockwise = std::atan2(s[0] * dy - s[1] * dx, s[0] * dx + s[1] * dy);
            float angle = fill.clockwise ? -counterClockwise : counterClockwise;
            if (angle < 0) angle += TwoPi;
            return angle / TwoPi <= fill.amount;
        }
    }
    return true;
}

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

inline int Scale256(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 256)); }

}  // namespace

std::size_t DrawQuad(RgbaImage& target, const TextureView* texture, const Quad& quad) {
    if (target.Width() <= 0 || target.Height() <= 0 || quad.local.width <= 0 || quad.local.height <= 0) return 0;
    if (!quad.toScreen.IsInvertible() || quad.color.a <= 0) return 0;
    if (quad.fill.active && quad.fill.amount <= 0) return 0;
    if (texture != nullptr && (texture->pixels == nullptr || texture->width <= 0 || texture->height <= 0)) return 0;

    const float screenHeight = static_cast<float>(target.Height());
    Rect bounds = Rect::Intersect(ScreenBounds(quad.toScreen, quad.local),
                                  {0, 0, static_cast<float>(target.Width()), screenHeight});
    if (quad.clipped) bounds = Rect::Intersect(bounds, quad.clip);
    if (bounds.width <= 0 || bounds.height <= 0) return 0;

    // Pixels whose centres lie in the bounds.
    int x0 = static_cast<int>(std::ceil(bounds.XMin() - 0.5f)), x1 = static_cast<int>(std::ceil(bounds.XMax() - 0.5f));
    int y0 = static_cast<int>(std::ceil(bounds.YMin() - 0.5f)), y1 = static_cast<int>(std::ceil(bounds.YMax() - 0.5f));
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, target.Width());
    y1 = std::min(y1, target.Height());

    const Affine2D inverse = quad.toScreen.Inverse();
    const float invWidth = 1 / quad.local.width, invHeight = 1 / quad.local.height;
    const int cr = Scale256(quad.color.r), cg = Scale256(quad.color.g), cb = Scale256(quad.color.b),
              ca = Scale256(quad.color.a);
    const int solidR = Color::ToByte(quad.color.r), solidG = Color::ToByte(quad.color.g),
              solidB = Color::ToByte(quad.color.b), solidA = Color::ToByte(quad.color.a);
    std::size_t written = 0;

    for (int sy = y0; sy < y1; ++sy) {
        float centreY = static_cast<float>(sy) + 0.5f;
        int row = target.Height() - 1 - sy;
        std::uint8_t* out = target.Row(row);
        Vector2 local = inverse.Apply({static_cast<float>(x0) + 0.5f, centreY});
        for (int sx = x0; sx < x1; ++sx, local.x += inverse.a, local.y += inverse.b) {
            float u = (local.x - quad.local.x) * invWidth, v = (local.y - quad.local.y) * invHeight;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            if (quad.outside && quad.excluded.Contains({static_cast<float>(sx) + 0.5f, centreY})) continue;
            if (quad.flipX) u = 1 - u;
            if (quad.flipY) v = 1 - v;
            if (quad.fill.active && !InsideFill(quad.fill, quad.flipX ? 1 - u : u, quad.flipY ? 1 - v : v)) continue;
            std::uint8_t* d = out + static_cast<std::size_t>(sx) * 4;
            if (texture == nullptr) {
                Blend(d, solidR, solidG, solidB, solidA);
                ++written;
                continue;
            }
            float tu = quad.uv.x + u * quad.uv.width, tv = quad.uv.y + v * quad.uv.height;
            int tx = std::clamp(static_cast<int>(tu * static_cast<float>(texture->width)), 0, texture->width - 1);
            int ty = std::clamp(static_cast<int>((1 - tv) * static_cast<float>(texture->height)), 0, texture->height - 1);
            std::size_t at = static_cast<std::size_t>(ty) * static_cast<std::size_t>(texture->width) + tx;
            if (texture->channels == 1) {
                int coverage = texture->pixels[at];
                if (coverage == 0) continue;
                Blend(d, solidR, solidG, solidB, (coverage * ca + 128) >> 8);
            } else {
                const std::uint8_t* s = texture->pixels + at * 4;
                if (s[3] == 0) continue;
                Blend(d, (s[0] * cr + 128) >> 8, (s[1] * cg + 128) >> 8, (s[2] * cb + 128) >> 8, (s[3] * ca + 128) >> 8);
            }
            ++written;
        }
    }
    return written;
}

}  // namespace Platform::Engine::Render
