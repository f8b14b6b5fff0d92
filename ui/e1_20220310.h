#pragma once

#include "core/card_codes.h"
#include "log/conversion_log.h"
#include "log/long_time.h"
#include "ui/batch_session.h"
#include "ui/batch_window.h"
#include "ui/uhf_window.h"
#include "ui/error_box.h"
#include "ui/memo_log_field.h"
#include "ui/sound_cues.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class TFRMTEST;
}

namespace cardcode {

using TClock = std::function<TTimeOfDay()>;

// The local time of day from the system clock.
TTimeOfDay CurrentTimeOfDay();

// The tool's one window, FRMTEST. Its stored layout is e1_20220310.ui; the
// controls are the only store of the tool's state, and these handlers read
// what they need from them and write their results back.
class TFRMTEST : public QMainWindow {
    Q_OBJECT

public:
    // The session holds the batch, which outlives the batch window, and the
    // history file each conversion is kept in.
    TFRMTEST(TSoundCues& sounds, TErrorBox& errors, TBatchSession& session, TClock clock = CurrentTimeOfDay,
             QWidget* parent = nullptr);
    ~TFRMTEST() override;

    // Converts the card number in ediIn and fills the window. A text that is
    // not a number, or base 0, fails with TConversionError part way.
    void RunStartAction();

public slots:
    void btnStartClick();
    void btnCloseClick();
    void clearClick();
    void ediInChange();
    void ediInKeyDown();
    void FormKeyPress();
    void LINE1Click();
    void N2Click();
    void N1Click();
    void N3Click();
    void saveClick();
    void _closeClick();

    // Saves the log as the operator sees it, in UTF-8 with the platform's
    // line ends; a failure is reported in the error box.
    bool SaveLog(const QString& path);
    // The batch window, made when asked for and gone when closed.
    TBatchWindow& BatchWindow();
    void UHF1Click();
    // The UHF window, made when first asked for.
    TUhfWindow& UhfWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Rows of the batch not exported or copied are asked about first.
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyStoredLook();
    void PreviewKeys();
    void ReturnToInput();
    // Runs a handler; a failure leaving it is reported in the error box, and
    // false returned.
    bool RunHandler(void (TFRMTEST::*handler)());
    void ShowFailure(const QString& message);

    std::unique_ptr<Ui::TFRMTEST> ui;
    TSoundCues& m_sounds;
    TErrorBox& m_errors;
    TClock m_clock;
    std::unique_ptr<TMemoLogField> m_logField;
    std::unique_ptr<TConversionLog> m_log;
    TBatchSession& m_session;
    QPointer<TBatchWindow> m_batchWindow;
    TUhfWindow* m_uhfWindow = nullptr;
};

} // namespace cardcode
