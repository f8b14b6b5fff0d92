/*
 * Turns colour names into colours by an exact, case-sensitive search of a small table. Entries
 * with a system index of 0 or more ask the platform, passing the listed value along; those with -1
 * use that value directly. An unknown name gives an empty result, and StatusColor goes through the
 * same search.
 */
#include "ui/cl_colors.h"

#include "ui/platform/system_colors.h"

#include <array>

namespace cardcode {
namespace {

struct TNamedColor {
    const char* Name;
    QRgb Value;
    int SystemIndex; // GetSysColor index, or -1 for a fixed colour
};

// System indices are the Windows COLOR_* numbers; the values beside them are
// Windows 10's defaults.
constexpr std::array<TNamedColor, 13> NamedColors = {{
    {"clYellow", qRgb(255, 255, 0), -1},
    {"clRed", qRgb(255, 0, 0), -1},
    {"clMaroon", qRgb(128, 0, 0), -1},
    {"clBlack", qRgb(0, 0, 0), -1},
    {"clNavy", qRgb(0, 0, 128), -1},
    {"clWhite", qRgb(255, 255, 255), -1},
    {"clWindowText", qRgb(0, 0, 0), 8},
    {"clWindow", qRgb(255, 255, 255), 5},
    {"clBtnShadow", qRgb(160, 160, 160), 16},
    {"clGrayText", qRgb(109, 109, 109), 17},
    {"clInactiveBorder", qRgb(244, 247, 252), 11},
    {"cl3DLight", qRgb(227, 227, 227), 22},
    {"clGradientInactiveCaption", qRgb(215, 228, 242), 28},
}};

QColor Resolve(const TNamedColor& color)
{
    return color.SystemIndex >= 0 ? SystemColor(color.SystemIndex, color.Value) : QColor(color.Value);
}

} // namespace

std::optional<QColor> ColorByName(const QString& name)
{
    for (const TNamedColor& color : NamedColors) {
        if (name == QLatin1String(color.Name)) return Resolve(color);
    }
    return std::nullopt;
}

QColor StatusColor(TStatusColor color)
{
    // Both names must stay in NamedColors, because the result is dereferenced unchecked. Any
    // status other than clYellow gets cl3DLight.
    return *ColorByName(color == TStatusColor::clYellow ? QStringLiteral("clYellow") : QStringLiteral("cl3DLight"));
}

} // namespace cardcode
