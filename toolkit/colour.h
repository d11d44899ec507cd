#pragma once
// Colours as the game writes them: &H00BBGGRR& (blue, green, red).
#include <QColor>
#include <cstdint>

namespace tk {

struct Colour {
    std::uint32_t value = 0;

    constexpr Colour() = default;
    constexpr Colour(std::uint32_t bgr) : value(bgr & 0xFFFFFFu) {}

    constexpr int red() const { return int(value & 0xFF); }
    constexpr int green() const { return int((value >> 8) & 0xFF); }
    constexpr int blue() const { return int((value >> 16) & 0xFF); }
    QColor toQColor() const { return QColor(red(), green(), blue()); }

    friend constexpr bool operator==(Colour, Colour) = default;
};

} // namespace tk
