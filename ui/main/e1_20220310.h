#pragma once

#include "core/card_codes.h"
#include "log/conversion_log.h"
#include "log/long_time.h"
#include "session/session.h"
#include "ui/batch/batch_window.h"
#include "ui/error_box.h"
#include "ui/main/memo_log_field.h"
#include "ui/sound_cues.h"
#include "ui/uhf/uhf_window.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class TFRMTEST;
}

class QSessionManager;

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
    // The session holds what the operator made (the batch, which outlives
    // the batch window, the UHF tags) and the history file each conversion
    // is kept in.
    TFRMTEST(TSoundCues& sounds, TErrorBox& errors, TSession& session, TClock clock = CurrentTimeOfDay,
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

    // Every way out asks this first: what the operator made and has not
    // exported is asked about, and exported whole if the operator says so.
    // False: the operator goes on working.
    bool AgreeToEnd();
    // The desktop is ending (logout, shutdown): asks as AgreeToEnd does, if
    // the desktop lets it, and holds the end back when the operator cancels.
    void CommitData(QSessionManager& manager);
    // The system ends the program (SIGTERM): no question, as nobody may be
    // there to answer; everything made is in the history already.
    void EndNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What is not exported is asked about first.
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
    TSession& m_session;
    QPointer<TBatchWindow> m_batchWindow;
    TUhfWindow* m_uhfWindow = nullptr;
    bool m_endAgreed = false;
};

} // namespace cardcode
