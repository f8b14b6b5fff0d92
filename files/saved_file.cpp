#include "files/saved_file.h"

#include "batch/batch_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace cardcode {

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw TFileError(path, file.errorString());
    const qint64 size = file.size();
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw TFileError(path, file.errorString());
    // Qt reads at most what one byte array can hold (2 GB in a 32-bit
    // program) and says nothing of the rest.
    if (!file.isSequential() && bytes.size() < size) {
        throw TFileError(path, QCoreApplication::translate("cardcode::TSavedFile", "檔案太大,無法整份讀入"));
    }
    return bytes;
}

namespace {

// QSaveFile has forgotten why a write failed by the time it gives up
// ("Unknown error"). A disk without room for the file is the common reason,
// and the one the operator can mend; the free space tells it, as the
// unfinished file is gone by then. A read-only disk or folder has no room
// to offer either, and is said as what it is; so has a file system of the
// kernel's (/proc, /sys), which holds no bytes at all, and its reason is
// the system's.
TFileError SaveFailure(const QString& path, qint64 size, const QString& reason)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const QStorageInfo disk(folder.filePath());
    if ((disk.isValid() && disk.isReadOnly()) || (folder.isDir() && !folder.isWritable())) {
        return TFileError(path, QCoreApplication::translate("cardcode::TSavedFile", "這個位置是唯讀的,無法寫入 (%1)").arg(reason));
    }
    if (disk.isValid() && disk.bytesTotal() > 0 && disk.bytesAvailable() < size + disk.blockSize()) {
        return TFileError(path, QString::fromUtf8(DiskFullReason.data(), static_cast<int>(DiskFullReason.size())));
    }
    return TFileError(path, reason);
}

} // namespace

void SaveWholeFile(const QString& path, const QByteArray& bytes, bool textMode)
{
    QSaveFile file(path);
    const QIODevice::OpenMode mode = textMode ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly;
    if (!file.open(mode)) throw SaveFailure(path, bytes.size(), file.errorString());
    // What the last write left in QSaveFile's buffer goes to the disk as it
    // commits, and a failure there passes unseen: an empty file would stand
    // for a full one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw SaveFailure(path, bytes.size(), reason);
    }
    if (!file.commit()) throw SaveFailure(path, bytes.size(), file.errorString());
}

void SaveWholeFile(const QString& path, const std::function<void(const std::function<void(std::string_view)>&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw SaveFailure(path, 0, file.errorString());
    qint64 written = 0;
    try {
        write([&](std::string_view piece) {
            const auto size = static_cast<qint64>(piece.size());
            if (file.write(piece.data(), size) != size) throw SaveFailure(path, written + size, file.errorString());
            written += size;
        });
        if (!file.flush()) throw SaveFailure(path, written, file.errorString());
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit()) throw SaveFailure(path, written, file.errorString());
}

} // namespace cardcode
