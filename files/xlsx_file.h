#pragma once

#include "batch/batch_export.h"
#include "batch/text_table.h"

#include <QString>

#include <functional>

namespace cardcode {

// Writes the table as an Excel workbook at path, whole or not at all: the
// workbook is made in a scratch folder and then saved like any other file.
// Throws TFileError.
void SaveXlsxFile(const QString& path, const TBatchTable& table);
// made() is called once the workbook is made, before it is saved at path:
// what it throws leaves the file as it was.
void SaveXlsxFile(const QString& path, const TTableCells& cells, const std::function<void()>& made = {});
void SaveXlsxFile(const QString& path, const TTextTable& table);

} // namespace cardcode
