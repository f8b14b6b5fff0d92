#include "ui/main/e1_20220310.h"

#include "ui_e1_20220310.h"

#include "core/card_codes.h"
#include "core/card_intake.h"
#include "core/conversion_error.h"
#include "core/quoted_text.h"
#include "core/radix.h"
#include "files/saved_file.h"
#include "ui/cl_colors.h"
#include "session/batch_table_model.h"
#include "ui/main/about_box.h"
#include "ui/main/code_displays.h"
#include "ui/file_dialogs.h"
#include "ui/on_screen.h"
#include "ui/reader_field.h"
#include "files/utf8_text.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTextCursor>
#include <QTime>

#include <algorithm>
#include <array>

// The pictures are compiled into the ui library, which a static link would
// otherwise drop.
static void LoadPictureResources()
{
    Q_INIT_RESOURCE(cardcode);
}

namespace cardcode {
namespace {

// Edits fill their field with the base colour, everything else with the
// window colour.
void SetBackground(QWidget& control, const QColor& color)
{
    const bool isEdit = qobject_cast<QLineEdit*>(&control) || qobject_cast<QPlainTextEdit*>(&control);
    QPalette palette = control.palette();
    palette.setColor(isEdit ? QPalette::Base : QPalette::Window, color);
    control.setPalette(palette);
    control.setAutoFillBackground(!isEdit);
}

void SetFontColor(QWidget& control, const QColor& color)
{
    QPalette palette = control.palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, color);
    control.setPalette(palette);
}

// The stored layout names colours and font heights the way the form was
// designed ("fontHeight", "fontColor", "color"); they are applied here.
void ApplyStoredLookTo(QWidget& control)
{
    if (const QVariant height = control.property("fontHeight"); height.isValid()) {
        QFont font = control.font();
        font.setPixelSize(height.toInt());
        control.setFont(font);
    }
    // A caption is never cut off: the stand-in faces are a little wider and
    // reach a little lower than the designed ones, so a label grows to fit.
    if (auto* label = qobject_cast<QLabel*>(&control); label && !label->text().isEmpty()) {
        const QFontMetrics metrics = label->fontMetrics();
        label->resize(std::max(label->width(), metrics.horizontalAdvance(label->text())),
                      std::max(label->height(), metrics.height()));
    }
    if (const auto color = ColorByName(control.property("fontColor").toString())) SetFontColor(control, *color);
    if (const auto color = ColorByName(control.property("color").toString())) SetBackground(control, *color);
}

// Enter, from either key, with or without Shift: what types a carriage
// return. Ctrl+Enter and Alt+Enter type none.
bool IsCarriageReturn(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Where each radix rendering is written, in the order they come.
struct TRadixDisplay {
    TRadixStep Step;
    QLabel* Ui::TFRMTEST::*Label;
    const char* Prefix;
};

constexpr std::array<TRadixDisplay, 4> RadixDisplays = {{
    {TRadixStep::Base10, &Ui::TFRMTEST::_X_HEX1_2, ""},
    {TRadixStep::BaseN, &Ui::TFRMTEST::_X_HEX2_2, ""},
    {TRadixStep::Base3, &Ui::TFRMTEST::_X_HEX3, ""},
    {TRadixStep::Base36, &Ui::TFRMTEST::_X_HEX12, QT_TRANSLATE_NOOP("TFRMTEST", "電腦簡易碼:")},
}};

} // namespace

TTimeOfDay CurrentTimeOfDay()
{
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}

TFRMTEST::TFRMTEST(TSoundCues& sounds, TErrorBox& errors, TSession& session, TClock clock, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TFRMTEST>()), m_sounds(sounds), m_errors(errors),
      m_clock(std::move(clock)), m_session(session)
{
    LoadPictureResources();
    ui->setupUi(this);
    move(364, 56);
    ApplyStoredLook();
    ui->Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/contact-web.jpg")));
    ui->Image2->setPixmap(QPixmap(QStringLiteral(":/pictures/contact-chat.jpg")));

    ui->Memo1->KeepLinesAbove(*ui->clear);
    m_logField = std::make_unique<TMemoLogField>(*ui->Memo1, *ui->Memo_A02, *ui->Memo_A03, m_sounds);
    m_log = std::make_unique<TConversionLog>(*m_logField);

    // A click leaves the focus on its button, where the reader's next card
    // would be lost and its Enter would press the button again.
    connect(ui->btnStart, &QPushButton::clicked, this, [this] {
        RunHandler(&TFRMTEST::btnStartClick);
        ReturnToInput();
    });
    connect(ui->btnClose, &QPushButton::clicked, this, &TFRMTEST::btnCloseClick);
    connect(ui->clear, &QPushButton::clicked, this, [this] {
        clearClick();
        ReturnToInput();
    });
    connect(ui->ediIn, &QLineEdit::textChanged, this, &TFRMTEST::ediInChange);
    connect(ui->LINE1, &QAction::triggered, this, &TFRMTEST::LINE1Click);
    connect(ui->N2, &QAction::triggered, this, &TFRMTEST::N2Click);
    connect(ui->N1, &QAction::triggered, this, &TFRMTEST::N1Click);
    connect(ui->N3, &QAction::triggered, this, &TFRMTEST::N3Click);
    connect(ui->UHF1, &QAction::triggered, this, &TFRMTEST::UHF1Click);
    connect(ui->save, &QPushButton::clicked, this, [this] {
        saveClick();
        ReturnToInput();
    });
    connect(ui->_close, &QAction::triggered, this, &TFRMTEST::_closeClick);

    PreviewKeys();
    // Memo1 keeps the input method for the operator's notes.
    MakeReaderField(*ui->ediIn);
    MakeReaderField(*ui->_X_HEX2_1);
    // The focus starts in ediIn with its sample number selected: the first
    // card replaces it.
    ReturnToInput();
}

TFRMTEST::~TFRMTEST() = default;

// The focus in ediIn with all its text selected, as an edit given the focus
// from the keyboard has it: the reader's next card replaces what it holds.
void TFRMTEST::ReturnToInput()
{
    ui->ediIn->setFocus();
    ui->ediIn->selectAll();
}

void TFRMTEST::ApplyStoredLook()
{
    ApplyStoredLookTo(*ui->centralWidget);
    for (QWidget* control : ui->centralWidget->findChildren<QWidget*>()) ApplyStoredLookTo(*control);
}

// The window sees each key before the focused control, as a form with key
// preview does. Not the window itself: a key a control ignores travels on to
// its parents and would be seen twice.
void TFRMTEST::PreviewKeys()
{
    for (QWidget* control : ui->centralWidget->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
    }
}

bool TFRMTEST::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == ui->ediIn) ediInKeyDown();
    // A focused button takes Enter itself and presses.
    if (!IsCarriageReturn(key) || qobject_cast<QAbstractButton*>(watched)) return false;

    // A failure abandons the key as well: the focused control never sees it.
    if (!RunHandler(&TFRMTEST::FormKeyPress)) return true;
    // The memo would take Shift+Enter as a line separator inside the line,
    // which looks like a line break but is not one of the log's lines.
    if (watched == ui->Memo1 && key.modifiers() & Qt::ShiftModifier) {
        QTextCursor caret = ui->Memo1->textCursor();
        caret.insertBlock();
        ui->Memo1->setTextCursor(caret);
        return true;
    }
    return false;
}

bool TFRMTEST::RunHandler(void (TFRMTEST::*handler)())
{
    try {
        (this->*handler)();
        return true;
    } catch (const TConversionError& failure) {
        ShowFailure(FromUtf8(failure.Message()));
        // The offending text stays for the operator to see, and the next
        // card replaces it instead of being appended to it.
        ReturnToInput();
        // A card the reader typed into the box closed it: it is converted
        // as if the box had not been there.
        const QString card = m_errors.TakeTypedCard();
        if (!card.isEmpty()) {
            ui->ediIn->setText(card);
            QMetaObject::invokeMethod(this, [this] {
                RunHandler(&TFRMTEST::FormKeyPress);
                ReturnToInput();
            }, Qt::QueuedConnection);
        }
        return false;
    }
}

void TFRMTEST::RunStartAction()
{
    m_sounds.SystemSound(DefaultSound);
    m_sounds.SystemSound(CriticalStopSound);
    m_sounds.Tone(3184, 10);
    m_sounds.Tone(3784, 30);

    if (ui->ediIn->text().isEmpty()) ui->ediIn->setText(FromUtf8(DefaultCardText));
    const TCardIntake intake = ReadCardInput(ui->ediIn->text().toStdString());
    // The window closes once control is back in the event loop.
    if (intake.CloseRequested) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    ui->ediOut1->setText(FromUtf8(intake.StatusText));
    SetBackground(*ui->ediOut1, StatusColor(intake.StatusColor));
    ui->_X_HEX1_1->setText(FromUtf8(intake.LengthText));

    const TCardCodes codes = BuildCardCodes(intake.CardValue);
    for (const TCodeDisplay& display : CodeDisplays) {
        const QString code = FromUtf8(codes.*display.Code);
        if (display.Field) {
            (ui.get()->*display.Field)->setText(code);
        } else {
            SetCaption(*(ui.get()->*display.Line), QCoreApplication::translate("TFRMTEST", display.Caption) + code);
        }
    }

    // Each edit keeps Qt's limit of 32,767 characters: laying out a line of
    // megabytes each time it is drawn would freeze the window for seconds. A
    // field filled to its limit has lost what was pasted beyond it, so its
    // text is not what the operator gave.
    for (const QLineEdit* field : {ui->ediIn, ui->_X_HEX2_1}) {
        if (field->text().size() >= field->maxLength()) {
            const auto limit = static_cast<std::size_t>(field->maxLength());
            throw TConversionError(CutTextMessage(field->text().toStdString(), limit));
        }
    }
    const std::string base = ui->_X_HEX2_1->text().toStdString();
    try {
        for (const TRadixDisplay& display : RadixDisplays) {
            const std::string digits = RenderRadixStep(display.Step, intake.InputText, base);
            SetCaption(*(ui.get()->*display.Label), QCoreApplication::translate("TFRMTEST", display.Prefix) + FromUtf8(digits));
        }
    } catch (const TConversionError&) {
        // Asked to quit, the operator needs no box about "q" not being a number.
        if (intake.CloseRequested) return;
        throw;
    }

    const bool scanned = m_logField->InOneEdit([&] { return m_log->AppendConversion(codes); });
    m_logField->ShowNewestLine();
    m_session.KeepConversion(ui->ediIn->text(), intake.CardValue, ConversionLine(codes));
    if (scanned) ui->ediIn->setText(QString());
}

void TFRMTEST::ShowFailure(const QString& message)
{
    m_errors.ShowError(ApplicationTitle(QCoreApplication::applicationFilePath()), ErrorBoxText(message));
}

void TFRMTEST::btnStartClick()
{
    RunStartAction();
}

void TFRMTEST::FormKeyPress()
{
    RunStartAction();
}

void TFRMTEST::btnCloseClick()
{
    m_sounds.Tone(2384, 50);
    close();
}

void TFRMTEST::_closeClick()
{
    btnCloseClick();
}

void TFRMTEST::clearClick()
{
    m_log->ResetLog(m_clock());
    m_logField->ShowNewestLine();
}

void TFRMTEST::ediInChange()
{
    SetBackground(*ui->ediIn, *ColorByName(QStringLiteral("clYellow")));
}

// The menu items 加我LINE and 網址 and key-down in the input field have
// handlers that do nothing.
void TFRMTEST::ediInKeyDown() {}
void TFRMTEST::LINE1Click() {}
void TFRMTEST::N2Click() {}

void TFRMTEST::N1Click() { ShowAboutBox(this); }

TBatchWindow& TFRMTEST::BatchWindow()
{
    if (!m_batchWindow) {
        m_batchWindow = new TBatchWindow(m_session, m_sounds, m_errors, [this] {
            return ui->Memo1->toPlainText().split(QLatin1Char('\n'));
        }, this);
    }
    return *m_batchWindow;
}

bool TFRMTEST::AgreeToEnd()
{
    const std::size_t cards = m_session.Unexported(TSession::TKind::Cards);
    const std::size_t tags = m_session.Unexported(TSession::TKind::Tags);
    if (cards + tags == 0) return true;
    QString what;
    if (tags == 0) {
        what = tr("批次轉換中有 %n 列", nullptr, static_cast<int>(cards));
    } else if (cards == 0) {
        what = tr("UHF轉換中有 %n 個標籤", nullptr, static_cast<int>(tags));
    } else {
        what = tr("批次轉換中有 %1 列、UHF轉換中有 %2 個標籤").arg(cards).arg(tags);
    }
    QMessageBox ask(QMessageBox::Question, tr("結束"), tr("%1還沒有匯出或複製。結束前要匯出嗎?").arg(what),
                    QMessageBox::NoButton, this);
    ask.setInformativeText(tr("匯出會寫入全部的列與欄位,不論表格現在顯示哪些。"));
    ask.setObjectName(QStringLiteral("msgUnexported"));
    QPushButton* exportRows = ask.addButton(tr("匯出"), QMessageBox::AcceptRole);
    exportRows->setObjectName(QStringLiteral("btnExportRows"));
    ask.addButton(tr("不儲存"), QMessageBox::DestructiveRole)->setObjectName(QStringLiteral("btnDiscardRows"));
    QPushButton* cancel = ask.addButton(tr("取消"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancelEnd"));
    ask.setDefaultButton(exportRows);
    ask.setEscapeButton(cancel);
    ask.exec();
    if (ask.clickedButton() == cancel) return false;
    if (ask.clickedButton() != exportRows) return true;
    if (cards > 0 && !BatchWindow().ChooseAndExportEverything()) return false;
    return tags == 0 || UhfWindow().ChooseAndExportEverything();
}

void TFRMTEST::CommitData(QSessionManager& manager)
{
    if (m_session.Unexported() == 0 || !manager.allowsInteraction()) return;
    m_endAgreed = AgreeToEnd();
    manager.release();
    if (!m_endAgreed) manager.cancel();
}

void TFRMTEST::EndNow()
{
    m_endAgreed = true;
    close();
    // Out of any box or dialog that is up, too.
    QCoreApplication::exit(0);
}

void TFRMTEST::closeEvent(QCloseEvent* event)
{
    if (!m_endAgreed && !AgreeToEnd()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFRMTEST::N3Click()
{
    TBatchWindow& batch = BatchWindow();
    batch.show();
    FitOnScreen(batch);
    batch.raise();
    batch.activateWindow();
}

TUhfWindow& TFRMTEST::UhfWindow()
{
    if (!m_uhfWindow) m_uhfWindow = new TUhfWindow(m_session, m_errors, this);
    return *m_uhfWindow;
}

void TFRMTEST::UHF1Click()
{
    TUhfWindow& uhf = UhfWindow();
    uhf.show();
    uhf.raise();
    uhf.activateWindow();
}

void TFRMTEST::saveClick()
{
    const QString path = AskSavePath(this, tr("存檔"), tr("記錄.txt"),
                                     tr("文字檔 (*.txt);;所有檔案 (*)"));
    if (!path.isEmpty()) SaveLog(path);
}

bool TFRMTEST::SaveLog(const QString& path)
{
    QString text = ui->Memo1->toPlainText();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    try {
        SaveWholeFile(path, text.toUtf8(), true);
        return true;
    } catch (const TFileError& error) {
        ShowFailure(tr("無法寫入「%1」:%2").arg(error.Path, error.Reason));
        return false;
    }
}

} // namespace cardcode
