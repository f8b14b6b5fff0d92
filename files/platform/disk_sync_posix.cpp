/*
 * Empties Qt's own buffer first, since fsync reaches only what the system already has.
 */
#include "files/platform/disk_sync.h"

#include <QFile>

#include <unistd.h>

namespace cardcode {

bool SyncToDisk(QFile& file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace cardcode
