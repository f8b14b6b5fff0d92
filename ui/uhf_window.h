#pragma once

#include "ui/batch_table_view.h"
#include "ui/error_box.h"
#include "uhf/uhf_tag.h"

#include <QMainWindow>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;

namespace cardcode {

class TBatchTableModel;
struct TBatchRow;

// UHF轉換: what a long-range reader sends the controller for a UHF tag, with
// the reader's settings (start byte, byte order, inversion) chosen and
// remembered, in a table of tags that works as the batch window's table
// does; Wiegand frames encoded and decoded; and the finder for two numbers
// that should be one card.
class TUhfWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TUhfWindow(TErrorBox& errors, QWidget* parent = nullptr);

    // A tag as a reader types it, or a list of them.
    void AddTags(const QString& text);
    const TBatchTableModel& Tags() const { return *m_model; }
    void OpenFile(const QString& path);
    void CopyRows();
    bool ExportCsv(const QString& path);
    bool ExportXlsx(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTagsTab();
    QWidget* BuildFramesTab();
    QWidget* BuildFinderTab();
    TUhfOptions Options() const;
    void OptionsChanged();
    void AddInput(std::size_t input);
    void AddRows(std::vector<TBatchRow> rows);
    // After rows came in: columns fitted, the newest row in view.
    void ShowLanded();
    void ReadTagsAgain();
    void ShowByteMap();
    void ShowSummary();
    void DecodeFrameText();
    void EncodeFrameFields();
    void FindLinks();
    bool Export(const QString& path, TBatchTableView::TFileKind kind);

    // What came in, each paste, file or run of scans by itself, so that
    // changed settings read it all again.
    struct TInput {
        std::string Name;
        std::string Text;
        bool Scanned;
        std::size_t Lines; // of a run of scans, counted as they come
    };

    TErrorBox& m_errors;
    std::vector<TInput> m_inputs;
    TBatchTableModel* m_model;
    QCheckBox* m_dropPc;
    QCheckBox* m_hasStart;
    QSpinBox* m_start;
    QCheckBox* m_reverse;
    QCheckBox* m_invert;
    QLineEdit* m_tagInput;
    QLabel* m_byteMap;
    TBatchTableView* m_tagTable;
    QLabel* m_summary;
    QLineEdit* m_frameInput;
    QTableWidget* m_frameTable;
    QComboBox* m_format;
    QLineEdit* m_facility;
    QLineEdit* m_card;
    QLabel* m_encoded;
    QLineEdit* m_first;
    QLineEdit* m_second;
    QPlainTextEdit* m_links;
};

} // namespace cardcode
