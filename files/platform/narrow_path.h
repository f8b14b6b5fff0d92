#pragma once

#include <QString>

#include <optional>
#include <string>

namespace cardcode {

// A name for an existing folder that a library opening files through the C
// library can open: in the system's own narrow encoding, every character of
// it one that encoding has. None if the folder has no such name.
std::optional<std::string> NarrowFolderName(const QString& folder);

} // namespace cardcode
