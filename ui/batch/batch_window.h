#pragma once

#include "ui/table/batch_table_view.h"
#include "ui/error_box.h"
#include "ui/sound_cues.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QProgressBar;
class QToolButton;

namespace cardcode {

class TSession;
class TBatchTableModel;

// 批次轉換: a day's cards in one table, flagged for repeats and clashes,
// copied and exported for the access-control software. Cards come in from
// the reader, a pasted list, a file, the main window's log or a session's
// history. The window only shows the session's batch: closed, it is gone,
// and the rows are not.
class TBatchWindow : public QMainWindow {
    Q_OBJECT

public:
    using TLogLines = std::function<QStringList()>;

    TBatchWindow(TSession& session, TSoundCues& sounds, TErrorBox& errors, TLogLines logLines,
                 QWidget* parent = nullptr);
    ~TBatchWindow() override;

    // The ways in. Large inputs are read off the window's thread; Loaded()
    // is emitted when their rows are in the table.
    void AddScannedCard(const QString& line);
    void OpenFile(const QString& path);
    void TakeLog();

    // The ways out: the rows shown (or those selected), in the columns shown,
    // in their order. Failures reach the operator in the error box.
    void CopyRows();
    bool ExportCsv(const QString& path);
    bool ExportXlsx(const QString& path);
    // Asks where to export the rows shown, as CSV or as a workbook by the
    // name chosen; true once they are written.
    bool ChooseAndExport();
    // The same for every row in every column, whatever the table shows.
    bool ChooseAndExportEverything();
    bool ExportEverything(const QString& path);

    void SetOnlyAttention(bool onlyAttention);
    bool IsLoading() const;

signals:
    void Loaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActions();
    // After rows came in: columns fitted, the newest row in view (and
    // selected, when scanned), the summary.
    void ShowLanded(const QString& note, TBatchTableView::TNewest newest = TBatchTableView::TNewest::InView);
    bool Export(const QString& path, TBatchTableView::TFileKind kind, TBatchTableView::TRowsWritten rows);
    void ShowSummary(const QString& note = QString());
    void ShowProgress();
    void PasteList();
    void ChooseAndOpen();
    void ChooseColumnAndOpen();
    void OpenHistory();
    void EmptyHistoryAsked();
    void ClearAsked();

    TSession& m_session;
    TSoundCues& m_sounds;
    TErrorBox& m_errors;
    TLogLines m_logLines;
    TBatchTableModel& m_model;
    QLineEdit* m_scan;
    TBatchTableView* m_table;
    QLabel* m_summary;
    QProgressBar* m_progress;
    QToolButton* m_cancelLoading;
    QTimer* m_progressTick;
    QAction* m_onlyAttention = nullptr;
};

} // namespace cardcode
