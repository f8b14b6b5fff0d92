/*
 * Writes a text table through libxlsxwriter to a workbook of one sheet, its cells stored as
 * strings. Widths are measured over the whole table first, then the header and the rows are
 * written from the top down, an order the library's constant-memory mode requires. The first error
 * stops the writing and its message is returned; success returns an empty text.
 */
#include "batch/text_table.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>

namespace cardcode {
namespace {

constexpr double WidestColumn = 60;

// Columns are measured in characters of the default font; a Chinese
// character takes two.
double DisplayWidth(const std::string& text)
{
    // Goes by UTF-8 lead bytes, and the bytes that continue a character add nothing: "A門" is 1 + 2
    // = 3.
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

// Closes and frees the workbook when a failed write returns early; that write's error is the one
// reported.
struct TWorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

} // namespace

std::string WriteXlsx(const TTextTable& table, const std::string& path, const std::string& scratchFolder)
{
    std::string tmpdir = scratchFolder;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir.empty() ? nullptr : tmpdir.data();
    std::unique_ptr<lxw_workbook, TWorkbookCloser> workbook(workbook_new_opt(path.c_str(), &options));
    if (!workbook) return "the workbook could not be started";
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), "results");
    lxw_format* text = workbook_add_format(workbook.get());
    format_set_num_format(text, "@");
    lxw_format* header = workbook_add_format(workbook.get());
    format_set_num_format(header, "@");
    format_set_bold(header);

    std::vector<double> widths;
    for (const std::string& title : table.Titles) widths.push_back(DisplayWidth(title));
    for (const auto& row : table.Rows) {
        // Cells beyond the last title are written but not measured.
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
        }
    }
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const auto column = static_cast<lxw_col_t>(c);
        // Two characters of margin, then the cap: a width of 10 becomes 12, one of 80 becomes 60.
        worksheet_set_column(sheet, column, column, std::min(widths[c] + 2, WidestColumn), text);
    }
    worksheet_freeze_panes(sheet, 1, 0);

    lxw_error error = LXW_NO_ERROR;
    for (std::size_t c = 0; c < table.Titles.size() && !error; ++c) {
        error = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), table.Titles[c].c_str(), header);
    }
    for (std::size_t r = 0; r < table.Rows.size() && !error; ++r) {
        for (std::size_t c = 0; c < table.Rows[r].size() && !error; ++c) {
            if (table.Rows[r][c].empty()) continue;
            error = worksheet_write_string(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c),
                                           table.Rows[r][c].c_str(), text);
        }
    }
    if (error) return lxw_strerror(error);
    // Closing is what writes the file, so a full disk may show only here. Released first, or the
    // deleter would close the workbook a second time.
    error = workbook_close(workbook.release());
    return error ? lxw_strerror(error) : "";
}

} // namespace cardcode
