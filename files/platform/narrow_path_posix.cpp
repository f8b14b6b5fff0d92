#include "files/platform/narrow_path.h"

#include <QFile>

namespace cardcode {

// Names here are bytes, and Qt's encoding of them is the system's.
std::optional<std::string> NarrowFolderName(const QString& folder)
{
    return QFile::encodeName(folder).toStdString();
}

} // namespace cardcode
