/*
 * Reads a list file, shows its first lines in a modal dialog and returns the column the operator
 * confirms, counted from 1. The text is decoded, split into lines and cut into fields by one
 * separator; those fields fill both the preview table and the choice below it. LikelyColumn works
 * on the same few lines to set the starting choice. An unreadable file, a list with no lines and a
 * cancelled dialog all come back as no value.
 */
#include "ui/batch/column_picker.h"

#include "batch/card_column.h"
#include "batch/card_reading.h"
#include "batch/text_lines.h"
#include "files/saved_file.h"
#include "files/utf8_text.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace cardcode {
namespace {

// Counts the lines left once empty ones are gone, header included. The starting column is judged
// on these lines too, not on the whole file.
constexpr std::size_t ShownLines = 10;

// The column to start on, as a list is read: the one the header names, else
// the only one whose fields below the header read as cards.
int LikelyColumn(const std::vector<std::string_view>& lines, const std::vector<std::vector<std::string>>& rows,
                 char separator)
{
    // Needs at least one line: the first is taken as the header here and stepped over in the
    // search below.
    const std::vector<std::string>& header = rows.front();
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (NamesTheCardColumn(header[column])) return static_cast<int>(column);
    }
    // Column numbers from this search count from 1, the result from 0: a lone match of 3 gives
    // index 2. With no match, or with several, the choice starts on the first column.
    const std::vector<std::size_t> cards = CardLikeColumns({lines.begin() + 1, lines.end()}, separator);
    return cards.size() == 1 ? static_cast<int>(cards.front()) - 1 : 0;
}

} // namespace

std::optional<TColumnChoice> PickCardColumn(QWidget* parent, const QString& path)
{
    std::string text;
    try {
        text = DecodeListText(ReadWholeFile(path).toStdString());
    } catch (const TFileError&) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines = SplitLines(text);
    // Empty lines go before the cut to ten, so blank lines at the top can't use up the preview.
    // The lines are views into text, which has to stay unchanged while they are in use.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](std::string_view line) { return line.empty(); }),
                lines.end());
    if (lines.empty()) return std::nullopt;
    lines.resize(std::min(lines.size(), ShownLines));
    const char separator = TableSeparator(lines.front());
    std::vector<std::vector<std::string>> rows;
    std::size_t columns = 0;
    for (const std::string_view line : lines) {
        rows.push_back(TableFields(line, separator));
        // The widest row sets the column count, so a field beyond the end of a short header can
        // still be chosen.
        columns = std::max(columns, rows.back().size());
    }

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgCardColumn"));
    dialog.setWindowTitle(QCoreApplication::translate("cardcode::TColumnPicker", "卡號在哪一欄 - %1").arg(QFileInfo(path).fileName()));
    auto* preview = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(columns), &dialog);
    preview->setObjectName(QStringLiteral("tblPreview"));
    preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview->setFocusPolicy(Qt::NoFocus);
    auto* choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("cmbCardColumn"));
    for (std::size_t column = 0; column < columns; ++column) {
        const QString number = QCoreApplication::translate("cardcode::TColumnPicker", "第 %1 欄").arg(column + 1);
        preview->setHorizontalHeaderItem(static_cast<int>(column), new QTableWidgetItem(number));
        // With a header of two fields and a row of four, columns 3 and 4 are offered by number
        // alone.
        const std::string first = column < rows.front().size() ? rows.front()[column] : std::string();
        choice->addItem(first.empty() ? number
                                      : QCoreApplication::translate("cardcode::TColumnPicker", "第 %1 欄「%2」")
                                            .arg(QString::number(column + 1), FromUtf8(first)));
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            preview->setItem(static_cast<int>(row), static_cast<int>(column), new QTableWidgetItem(FromUtf8(rows[row][column])));
        }
    }
    preview->resizeColumnsToContents();
    // Set once the choices are in: an empty combo box has no index to select.
    choice->setCurrentIndex(LikelyColumn(lines, rows, separator));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QCoreApplication::translate("cardcode::TColumnPicker", "清單的前幾行 (第一行若不是卡號,就當作表頭,不轉換):"), &dialog));
    layout->addWidget(preview, 1);
    layout->addWidget(new QLabel(QCoreApplication::translate("cardcode::TColumnPicker", "卡號在:"), &dialog));
    layout->addWidget(choice);
    layout->addWidget(buttons);
    dialog.resize(640, 360);
    choice->setFocus();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return TColumnChoice{static_cast<std::size_t>(choice->currentIndex()) + 1, ""};
}

} // namespace cardcode
