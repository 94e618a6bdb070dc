/*
 * Colour arithmetic for tinting, fading and blending, plus conversion from a packed 32-bit value
 * and back to bytes one channel at a time. The arithmetic does not clamp, so results can leave the
 * 0 to 1 range until ToByte brings them back.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace Platform::Engine {

// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBBAA.
    static constexpr Color FromRgba32(std::uint32_t rgba) {
        // 0xFF8000FF gives r 1, g 128/255 (about 0.502), b 0 and a 1.
        return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
    }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha along with the colour channels.
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr bool operator==(Color x, Color y) = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // t is not clamped: 1.5 lands half the distance beyond y.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // A channel as a byte, clamped and rounded.
    static constexpr std::uint8_t ToByte(float channel) {
        // Clamping comes first because casting an out-of-range float to a byte is undefined. 0.5
        // becomes 127.5, then 128.
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

}  // namespace Platform::Engine
