#include "recording_sounds.h"

#include "translations/language.h"
#include "ui/batch/batch_window.h"
#include "ui/main/e1_20220310.h"
#include "ui/uhf/uhf_window.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QPixmap>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace cardcode {
namespace {

// The pictures in each language: Traditional Chinese's under their own
// names, the others' with the language after them ("window-start-en.png").
const QString Languages[] = {TraditionalChinese, SimplifiedChinese, English};

QString PicturePath(const QString& name, const QString& language)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("CARDCODE_PICTURES"));
    const QDir out(folder.isEmpty() ? QDir::currentPath() : folder);
    return out.filePath(language == TraditionalChinese ? name + QStringLiteral(".png")
                                                       : name + QLatin1Char('-') + language + QStringLiteral(".png"));
}

class WindowPicture : public testing::TestWithParam<QString> {
protected:
    void SetUp() override { SpeakLanguage(GetParam()); }
    void TearDown() override { SpeakLanguage(TraditionalChinese); }
};

// Writes what the operator sees to a PNG for a person to look at: the
// window at start, after a few cards and after sixty.
TEST_P(WindowPicture, RendersToPng)
{
    TRecordingSounds sounds;
    TRecordingErrorBox errors;
    TSession session(nullptr);
    TFRMTEST window(sounds, errors, session, [] { return TTimeOfDay{15, 45, 12}; });
    window.show();
    ASSERT_TRUE(window.grab().save(PicturePath(QStringLiteral("window-start"), GetParam())));

    window.clearClick();
    for (const char* card : {"1234567890", "42", "1234567890", "$FFFFFFFF", "1234567890"}) {
        window.findChild<QLineEdit*>("ediIn")->setText(card);
        window.RunStartAction();
    }
    window.findChild<QLineEdit*>("ediIn")->setText("3141592653");
    window.RunStartAction();
    ASSERT_TRUE(window.grab().save(PicturePath(QStringLiteral("window-cards"), GetParam())));

    // A log longer than its view, a repeat reported on its newest line.
    for (int card = 1; card <= 60; ++card) {
        window.findChild<QLineEdit*>("ediIn")->setText(QString::number(900000000 + card));
        window.RunStartAction();
    }
    window.findChild<QLineEdit*>("ediIn")->setText("900000030");
    window.RunStartAction();
    ASSERT_TRUE(window.grab().save(PicturePath(QStringLiteral("window-60-cards"), GetParam())));
}

// The batch window as the README shows it, on a 1024×768 screen: scanned
// cards, a clash flagged on both rows, a printed form that repeats a card as
// far as it shows, a line that reads two ways.
TEST_P(WindowPicture, BatchWindowRendersToPng)
{
    TRecordingSounds sounds;
    TRecordingErrorBox errors;
    TSession session(nullptr);
    TBatchWindow window(session, sounds, errors, [] { return QStringList(); });
    window.resize(1024, 640);
    window.show();
    for (const char* card : {"1234567890", "0012345678", "5076483", "172848643", "18838:00722", "1,234", "077,30211"}) {
        window.AddScannedCard(QString::fromLatin1(card));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.Cards().rowCount() == 7; }));
    ASSERT_TRUE(window.grab().save(PicturePath(QStringLiteral("batch-window"), GetParam())));
}

// The UHF window with four tags read from byte 5, one of them twice and one
// no tag, as the README shows it.
TEST_P(WindowPicture, UhfWindowRendersToPng)
{
    TRecordingErrorBox errors;
    TSession session(nullptr);
    TUhfWindow window(session, errors);
    window.findChild<QCheckBox*>("chkStart")->setChecked(true);
    window.findChild<QSpinBox*>("spnStart")->setValue(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.TagOptions().FirstByte == 5; }));
    window.AddTags(QStringLiteral("E2004125240B02000430EAF9\nE28011700000020A1B2C3D4E\nE2004125240B0200FFFFFFFF\n"
                                  "E2004125240B02000430EAF9\nE20041"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Tags().rowCount() == 5; }));
    window.show();
    ASSERT_TRUE(window.grab().save(PicturePath(QStringLiteral("uhf-window"), GetParam())));
}

// The frames tab with a frame read and a controller's own layout saved, in
// settings of the test's own, left as they were found.
TEST_P(WindowPicture, UhfFramesTabRendersToPng)
{
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(application + QStringLiteral("-frames-") + QString::number(QCoreApplication::applicationPid()));
    {
        TRecordingErrorBox errors;
        TSession session(nullptr);
        TUhfWindow window(session, errors);
        window.findChild<QTabWidget*>("tabUhf")->setCurrentIndex(1);
        window.findChild<QLineEdit*>("ediLayoutName")->setText(QStringLiteral("door"));
        QLineEdit& pattern = *window.findChild<QLineEdit*>("ediLayoutPattern");
        pattern.setText(QStringLiteral("PFFFFFFFFIIIIiiiiiiiiiiiiP"));
        QTest::keyClick(&pattern, Qt::Key_Return);
        QLineEdit& frame = *window.findChild<QLineEdit*>("ediFrame");
        frame.setText(QStringLiteral("2F623AE/26"));
        QTest::keyClick(&frame, Qt::Key_Return);
        window.show();
        ASSERT_TRUE(window.grab().save(PicturePath(QStringLiteral("uhf-window-frames"), GetParam())));
        QSettings().clear();
    }
    QCoreApplication::setApplicationName(application);
}

// The finder's tab with a USB reader's UID against what a W26 controller
// shows, linked by the bits of each byte reversed and inverted.
TEST_P(WindowPicture, UhfMatchTabRendersToPng)
{
    TRecordingErrorBox errors;
    TSession session(nullptr);
    TUhfWindow window(session, errors);
    window.findChild<QTabWidget*>("tabUhf")->setCurrentIndex(2);
    window.findChild<QLineEdit*>("ediFirst")->setText(QStringLiteral("6ECBD718"));
    window.findChild<QLineEdit*>("ediSecond")->setText(QStringLiteral("137,11284"));
    QTest::mouseClick(window.findChild<QPushButton*>("btnMatch"), Qt::LeftButton);
    window.show();
    ASSERT_TRUE(window.grab().save(PicturePath(QStringLiteral("uhf-window-match"), GetParam())));
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, WindowPicture, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<QString>& language) { return language.param.toStdString(); });

} // namespace
} // namespace cardcode
