#pragma once

#include "recording_sounds.h"

#include "ui/main/e1_20220310.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace cardcode {

// The real window, shown offscreen and active, with recorded sounds, a
// recorded error box and a clock set to 15:45:12.
class WindowTest : public testing::Test {
protected:
    WindowTest()
    {
        QObject::connect(&session, &TSession::Failed, [this](const QString& message) {
            errors.ShowError(ApplicationTitle(QCoreApplication::applicationFilePath()), message);
        });
    }

    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename Control = QWidget>
    Control& Find(const char* name)
    {
        auto* control = window.findChild<Control*>(QString::fromUtf8(name));
        if (!control) throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }

    QString Text(const char* name)
    {
        if (auto* edit = window.findChild<QLineEdit*>(QString::fromUtf8(name))) return edit->text();
        if (auto* memo = window.findChild<QPlainTextEdit*>(QString::fromUtf8(name))) return memo->toPlainText();
        return Find<QLabel>(name).text();
    }

    QColor Background(const char* name)
    {
        QWidget& control = Find(name);
        return control.palette().color(qobject_cast<QLabel*>(&control) ? QPalette::Window : QPalette::Base);
    }

    void Type(const char* name, const QString& text)
    {
        QWidget& control = Find(name);
        control.setFocus();
        for (const QChar c : text) QTest::keyClick(&control, c.toLatin1());
    }

    void PressEnter(const char* name) { QTest::keyClick(&Find(name), Qt::Key_Return); }

    // The batch window, opened from the menu as the operator opens it.
    TBatchWindow& OpenBatchWindow()
    {
        Find<QAction>("N3").trigger();
        TBatchWindow& batch = window.BatchWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&batch));
        return batch;
    }

    // A card scanned into the batch window: its digits and Enter.
    static void Scan(TBatchWindow& batch, const QString& card)
    {
        auto* scan = batch.findChild<QLineEdit*>(QStringLiteral("ediScan"));
        QTest::keyClicks(scan, card);
        QTest::keyClick(scan, Qt::Key_Return);
    }

public:
    // Runs what the operator does in the next modal window (a dialog, a
    // message box) once it shows; the test goes on when it closes.
    static void WhenModal(std::function<void(QWidget*)> act)
    {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            act(modal);
        });
        poll->start(10);
    }

protected:

    TRecordingSounds sounds;
    TRecordingErrorBox errors;
    TSession session{nullptr};
    TFRMTEST window{sounds, errors, session, [] { return TTimeOfDay{15, 45, 12}; }};
};

} // namespace cardcode
