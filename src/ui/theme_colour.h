#pragma once

#include <QColor>
#include <QLatin1StringView>

#include <string_view>

namespace qm {

// A colour of the palette as the screen takes it: "#RRGGBB", or "#AARRGGBB"
// where the colour is not opaque.
[[nodiscard]] inline QColor themeColour(std::string_view hex)
{
    return QColor::fromString(QLatin1StringView{hex.data(), static_cast<qsizetype>(hex.size())});
}

// The same colour at `opacity`, whatever alpha it had.
[[nodiscard]] inline QColor themeColour(std::string_view hex, double opacity)
{
    QColor shade = themeColour(hex);
    shade.setAlphaF(static_cast<float>(opacity));
    return shade;
}

} // namespace qm
