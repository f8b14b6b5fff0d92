#include "files/saved_file.h"

#include <QFile>
#include <QSaveFile>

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
        throw TFileError(path, QStringLiteral("檔案太大,無法整份讀入"));
    }
    return bytes;
}

void SaveWholeFile(const QString& path, const QByteArray& bytes, bool textMode)
{
    QSaveFile file(path);
    const QIODevice::OpenMode mode = textMode ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly;
    if (!file.open(mode)) throw TFileError(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw TFileError(path, reason);
    }
    if (!file.commit()) throw TFileError(path, file.errorString());
}

} // namespace cardcode
