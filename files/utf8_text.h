#pragma once

#include <QString>

#include <string_view>

namespace cardcode {

// The core and the log hold their texts as UTF-8.
inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace cardcode
