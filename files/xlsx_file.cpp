#include "files/xlsx_file.h"

#include "files/platform/narrow_path.h"
#include "files/saved_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

namespace cardcode {
namespace {

// A scratch folder libxlsxwriter can open files in: it opens them with the
// C library, which takes names in the system's own encoding. The temporary
// folder, unless its name cannot be written so (on Windows, a user name in
// characters the code page lacks, on a disk without short names); then one
// in the shared application data folder, whose name is the system's.
std::unique_ptr<QTemporaryDir> NarrowScratchFolder(const QString& path, std::string& narrowName)
{
    auto scratch = std::make_unique<QTemporaryDir>();
    if (!scratch->isValid()) throw TFileError(path, scratch->errorString());
    if (auto name = NarrowFolderName(scratch->path())) {
        narrowName = *name;
        return scratch;
    }
    const QString shared = QString::fromLocal8Bit(qgetenv("ProgramData"));
    if (!shared.isEmpty() && QDir().mkpath(shared + QStringLiteral("/cardcode"))) {
        auto fallback = std::make_unique<QTemporaryDir>(shared + QStringLiteral("/cardcode/xlsx-XXXXXX"));
        if (fallback->isValid()) {
            if (auto name = NarrowFolderName(fallback->path())) {
                narrowName = *name;
                return fallback;
            }
        }
    }
    throw TFileError(path, QCoreApplication::translate("cardcode::TXlsxFile", "暫存資料夾「%1」的名稱含有系統字碼頁沒有的字,無法建立 Excel 檔")
                               .arg(QDir::toNativeSeparators(scratch->path())));
}

// write(workbook, scratch folder) makes the workbook, as WriteXlsx does.
void SaveWorkbook(const QString& path,
                  const std::function<std::string(const std::string& workbook, const std::string& scratch)>& write,
                  const std::function<void()>& made = {})
{
    std::string scratchName;
    const std::unique_ptr<QTemporaryDir> scratch = NarrowScratchFolder(path, scratchName);
    const QString workbook = scratch->filePath(QStringLiteral("cards.xlsx"));
    const std::string failure = write(scratchName + "/cards.xlsx", scratchName);
    // The workbook is made in the temporary folder, whose disk may be another.
    if (failure == DiskFullReason) {
        throw TFileError(path, QCoreApplication::translate("cardcode::TXlsxFile", "暫存資料夾「%1」%2")
                                   .arg(QDir::toNativeSeparators(QDir::tempPath()), QString::fromStdString(failure)));
    }
    if (!failure.empty()) throw TFileError(path, QString::fromStdString(failure));
    if (made) made();
    SaveWholeFile(path, ReadWholeFile(workbook));
}

} // namespace

void SaveXlsxFile(const QString& path, const TBatchTable& table)
{
    SaveXlsxFile(path, CellsOf(table));
}

void SaveXlsxFile(const QString& path, const TTableCells& cells, const std::function<void()>& made)
{
    SaveWorkbook(
        path,
        [&](const std::string& workbook, const std::string& scratch) {
            return WriteXlsx(cells, "cards", workbook, scratch);
        },
        made);
}

void SaveXlsxFile(const QString& path, const TTextTable& table)
{
    SaveWorkbook(path, [&](const std::string& workbook, const std::string& scratch) {
        return WriteXlsx(table, workbook, scratch);
    });
}

} // namespace cardcode
