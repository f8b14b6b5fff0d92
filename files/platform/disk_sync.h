#pragma once

class QFile;

namespace cardcode {

// Has the system put what was written to the open file on the disk itself,
// not only in its cache. False if it could not.
bool SyncToDisk(QFile& file);

} // namespace cardcode
