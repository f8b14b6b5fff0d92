#include "files/xlsx_file.h"

#include "files/saved_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace cardcode {
namespace {

template <typename Table>
void SaveWorkbook(const QString& path, const Table& table)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) throw TFileError(path, scratch.errorString());
    // libxlsxwriter opens its files with the C library, which takes names in
    // the system's own encoding.
    const QString workbook = scratch.filePath(QStringLiteral("cards.xlsx"));
    const std::string failure = WriteXlsx(table, QFile::encodeName(workbook).toStdString(),
                                          QFile::encodeName(scratch.path()).toStdString());
    // The workbook is made in the temporary folder, whose disk may be another.
    if (failure == DiskFullReason) {
        throw TFileError(path, QStringLiteral("暫存資料夾「%1」%2")
                                   .arg(QDir::toNativeSeparators(QDir::tempPath()), QString::fromStdString(failure)));
    }
    if (!failure.empty()) throw TFileError(path, QString::fromStdString(failure));
    SaveWholeFile(path, ReadWholeFile(workbook));
}

} // namespace

void SaveXlsxFile(const QString& path, const TBatchTable& table)
{
    SaveWorkbook(path, table);
}

void SaveXlsxFile(const QString& path, const TTextTable& table)
{
    SaveWorkbook(path, table);
}

} // namespace cardcode
