/*
 * Empties Qt's buffer, then turns the C runtime's descriptor into the Windows handle that
 * FlushFileBuffers needs.
 */
#include "files/platform/disk_sync.h"

#include <QFile>

#include <io.h>
#include <windows.h>

namespace cardcode {

bool SyncToDisk(QFile& file)
{
    if (!file.flush()) return false;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}

} // namespace cardcode
