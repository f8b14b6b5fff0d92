#include "batch/table_cells.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace cardcode {
namespace {

// Excel holds at most 32,767 characters in a cell: a longer text is cut (at
// a character's start) and says so.
constexpr std::size_t CellLimitBytes = 32000;
constexpr double WidestColumn = 60;
constexpr std::size_t RowsMeasured = 1000;

static_assert(XlsxRowsPerSheet + 1 == LXW_ROW_MAX, "a sheet holds the header row and XlsxRowsPerSheet rows");

std::string CellText(std::string text)
{
    if (text.size() <= CellLimitBytes) return text;
    std::size_t cut = CellLimitBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "…";
}

// Columns are measured in characters of the default font; a Chinese
// character takes two.
double DisplayWidth(const std::string& text)
{
    double width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            width += 1;
        } else if (byte >= 0xE0) {
            width += 2;
        }
    }
    return width;
}

struct TWorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

} // namespace

std::string WriteXlsx(const TTableCells& table, const std::string& sheetName, const std::string& path,
                      const std::string& scratchFolder, std::size_t rowsPerSheet)
{
    // Row by row, with no table of shared strings: a large batch needs no
    // more memory than a row.
    std::string tmpdir = scratchFolder;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir.empty() ? nullptr : tmpdir.data();
    std::unique_ptr<lxw_workbook, TWorkbookCloser> workbook(workbook_new_opt(path.c_str(), &options));
    if (!workbook) return "the workbook could not be started";
    lxw_format* text = workbook_add_format(workbook.get());
    format_set_num_format(text, "@");
    lxw_format* header = workbook_add_format(workbook.get());
    format_set_num_format(header, "@");
    format_set_bold(header);

    const std::vector<std::string>& titles = table.Titles;
    std::vector<double> widths;
    for (const std::string& title : titles) widths.push_back(DisplayWidth(title));
    // The first rows, and the first rows with a flag or a note, whose texts
    // are the longest and may all come late in a list.
    std::size_t measured = 0, flagged = 0;
    for (std::size_t i = 0; i < table.RowCount && (measured < RowsMeasured || flagged < RowsMeasured); ++i) {
        const bool mayBeWide = table.MayBeWide(i);
        if (i >= RowsMeasured && (!mayBeWide || flagged >= RowsMeasured)) continue;
        ++measured;
        flagged += mayBeWide;
        const std::vector<std::string> cells = table.Row(i);
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(cells[c]));
        }
    }

    // More rows than a sheet holds go on to further sheets, each under its
    // own header: "cards", "cards 2", and so on.
    const std::size_t sheets = std::max<std::size_t>(1, (table.RowCount + rowsPerSheet - 1) / rowsPerSheet);
    lxw_error error = LXW_NO_ERROR;
    for (std::size_t s = 0; s < sheets && !error; ++s) {
        const std::string name = s == 0 ? sheetName : sheetName + " " + std::to_string(s + 1);
        lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), name.c_str());
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            worksheet_set_column(sheet, column, column, std::min(widths[c] + 2, WidestColumn), text);
        }
        worksheet_freeze_panes(sheet, 1, 0);
        for (std::size_t c = 0; c < titles.size() && !error; ++c) {
            error = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), titles[c].c_str(), header);
        }
        const std::size_t last = std::min(table.RowCount, (s + 1) * rowsPerSheet);
        for (std::size_t r = s * rowsPerSheet; r < last && !error; ++r) {
            const std::vector<std::string> cells = table.Row(r);
            const auto row = static_cast<lxw_row_t>(r - s * rowsPerSheet + 1);
            for (std::size_t c = 0; c < cells.size() && !error; ++c) {
                if (cells[c].empty()) continue;
                error = worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), CellText(cells[c]).c_str(), text);
            }
        }
    }
    if (error) return lxw_strerror(error);
    // The workbook is put together as it closes; libxlsxwriter tells a full
    // disk only as a zip error, and leaves the system's reason in errno.
    errno = 0;
    error = workbook_close(workbook.release());
    if (error && errno == ENOSPC) return std::string(DiskFullReason);
    return error ? lxw_strerror(error) : "";
}

} // namespace cardcode
