#pragma once

#include "ui/table/batch_table_view.h"
#include "ui/error_box.h"
#include "uhf/uhf_tag.h"
#include "wiegand/wiegand_formats.h"

#include <QMainWindow>

#include <memory>


class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace cardcode {

class TBatchTableModel;
class TSession;

// UHF轉換: what a long-range reader sends the controller for a UHF tag, with
// the reader's settings (start byte, byte order, inversion) chosen and
// remembered, in a table of tags that works as the batch window's table
// does; Wiegand frames encoded and decoded; and the finder for two numbers
// that should be one card.
class TUhfWindow : public QMainWindow {
    Q_OBJECT

public:
    // The tags are the session's: closed and opened again, the window shows
    // them all.
    TUhfWindow(TSession& session, TErrorBox& errors, QWidget* parent = nullptr);

    // A tag as a reader types it, or a list of them.
    void AddTags(const QString& text);
    const TBatchTableModel& Tags() const { return *m_model; }
    void OpenFile(const QString& path);
    void CopyRows();
    bool ExportCsv(const QString& path);
    bool ExportXlsx(const QString& path);
    // Asks where to export every tag in every column, whatever the table
    // shows; true once they are written.
    bool ChooseAndExportEverything();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTagsTab();
    QWidget* BuildFramesTab();
    QWidget* BuildFinderTab();
    TUhfOptions Options() const;
    void OptionsChanged();
    void ClearAsked();
    // After rows came in: columns fitted, the newest row in view (and
    // selected, when scanned).
    void ShowLanded(TBatchTableView::TNewest newest = TBatchTableView::TNewest::InView);
    void ShowByteMap();
    void ShowSummary();
    QLayout* BuildLayoutEditor();
    void DecodeFrameText();
    // The table's formats, then the installer's layouts.
    void ListFormats();
    const TWiegandFormat& ChosenFormat() const;
    void ShowChosenLayout();
    void SaveLayout();
    void RemoveLayout();
    void EncodeFrameFields();
    void FindLinks();
    bool Export(const QString& path, TBatchTableView::TFileKind kind, TBatchTableView::TRowsWritten rows);

    TSession& m_session;
    TErrorBox& m_errors;
    TBatchTableModel* m_model;
    // The reader's settings take effect once the operator stops changing
    // them: stepping the start byte reads the tags once, not at each step.
    QTimer* m_optionsSettle;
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
    // How many formats of the frame's length read it with their parity held.
    QLabel* m_frameMatched;
    QComboBox* m_format;
    // The layouts m_format lists after the table's formats.
    std::shared_ptr<const TWiegandLayouts> m_listedLayouts;
    QLineEdit* m_layoutName;
    QLineEdit* m_layoutPattern;
    // What became of the last layout saved or removed, or why it could not be.
    QLabel* m_layoutLine;
    QLineEdit* m_facility;
    QLineEdit* m_card;
    QLineEdit* m_issueLevel;
    QLineEdit* m_oem;
    QLabel* m_encoded;
    QLineEdit* m_first;
    QLineEdit* m_second;
    QPlainTextEdit* m_links;
};

} // namespace cardcode
