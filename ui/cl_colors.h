#pragma once

#include "core/card_intake.h"

#include <QColor>
#include <QString>

#include <optional>

namespace cardcode {

// The colour names of the stored layout ("clYellow", "cl3DLight", ...):
// fixed colours by value, system colours from the platform where it has
// them and otherwise as Windows 10 draws them.
std::optional<QColor> ColorByName(const QString& name);

QColor StatusColor(TStatusColor color);

} // namespace cardcode
