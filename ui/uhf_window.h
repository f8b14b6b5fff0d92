#pragma once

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

struct TTextTable;

// UHF轉換: what a long-range reader sends the controller for a UHF tag, with
// the reader's settings (start byte, byte order, inversion) chosen and
// remembered; Wiegand frames encoded and decoded; and the finder for two
// numbers that should be one card.
class TUhfWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TUhfWindow(TErrorBox& errors, QWidget* parent = nullptr);

    // A tag as a reader types it, or a list of them.
    void AddTags(const QString& text);
    void OpenFile(const QString& path);
    void CopyRows();
    bool ExportCsv(const QString& path);
    bool ExportXlsx(const QString& path);

private:
    QWidget* BuildTagsTab();
    QWidget* BuildFramesTab();
    QWidget* BuildFinderTab();
    TUhfOptions Options() const;
    void OptionsChanged();
    void ShowTags();
    void ShowByteMap();
    TTextTable TagTable() const;
    void DecodeFrameText();
    void EncodeFrameFields();
    void FindLinks();
    bool Export(const QString& path, bool csv);

    TErrorBox& m_errors;
    std::vector<std::string> m_tags;
    QCheckBox* m_dropPc;
    QCheckBox* m_hasStart;
    QSpinBox* m_start;
    QCheckBox* m_reverse;
    QCheckBox* m_invert;
    QLineEdit* m_tagInput;
    QLabel* m_byteMap;
    QTableWidget* m_tagTable;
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
