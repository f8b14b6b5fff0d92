#pragma once

#include "ui/error_box.h"
#include "ui/sound_cues.h"

#include <QByteArray>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

namespace cardcode {

class TBatchTableModel;
class TFlaggedRowsFilter;
struct TBatchTable;

// 批次轉換: a day's cards in one table, flagged for repeats and clashes,
// copied and exported for the access-control software. Cards come in from
// the reader, a pasted list, a file or the main window's log.
class TBatchWindow : public QMainWindow {
    Q_OBJECT

public:
    using TLogLines = std::function<QStringList()>;

    TBatchWindow(TSoundCues& sounds, TErrorBox& errors, TLogLines logLines, QWidget* parent = nullptr);
    ~TBatchWindow() override;

    // The ways in. Large inputs are read off the window's thread; Loaded()
    // is emitted when their rows are in the table.
    void AddScannedCard(const QString& line);
    void AddList(const QString& text, const QString& sourceName);
    void OpenFile(const QString& path);
    void TakeLog();

    // The ways out: the rows shown (or those selected), in the columns shown,
    // in their order. Failures reach the operator in the error box.
    void CopyRows();
    bool ExportCsv(const QString& path);
    bool ExportXlsx(const QString& path);

    void SetOnlyFlagged(bool onlyFlagged);
    bool IsLoading() const { return m_pendingLoads > 0; }

signals:
    void Loaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TLoad;

    void BuildActions();
    void BuildColumnMenu();
    void Load(const QString& sourceName, std::function<QByteArray()> readBytes, bool onlyLogLines);
    void FinishLoad(TLoad& load);
    // False, with the operator told why, when memory runs out.
    bool AddRows(std::vector<struct TBatchRow> rows);
    TBatchTable ShownTable(bool selectedOnly) const;
    bool Export(const QString& path, const std::function<void(const TBatchTable&)>& save);
    void ShowSummary(const QString& note = QString());
    void PasteList();
    void ChooseAndOpen();
    void ChooseAndExport(const QString& title, const QString& fileName, const QString& filter,
                         bool (TBatchWindow::*exporter)(const QString&));

    TSoundCues& m_sounds;
    TErrorBox& m_errors;
    TLogLines m_logLines;
    TBatchTableModel* m_model;
    TFlaggedRowsFilter* m_filter;
    QLineEdit* m_scan;
    QTableView* m_table;
    QLabel* m_summary;
    QMenu* m_columnMenu = nullptr;
    QAction* m_onlyFlagged = nullptr;
    std::size_t m_scanSource = 0;
    bool m_hasScanSource = false;
    std::size_t m_scanned = 0;
    int m_pastes = 0;
    int m_pendingLoads = 0;
    // Clear starts a new generation; a load begun before it adds nothing.
    int m_generation = 0;
};

} // namespace cardcode
