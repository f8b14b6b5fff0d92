#include "window_fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace cardcode {
namespace {

// Each output names its format in the field's own words, for a new operator
// (tooltip) and for a screen reader (accessible name).
TEST_F(WindowTest, EveryOutputNamesItsFormat)
{
    const std::vector<std::pair<const char*, const char*>> formats = {
        {"ediOut2", "8H10D"}, {"ediOut3", "W26"},        {"ediOut4", "5.5"},         {"ediOut5", "reversed"},
        {"_AA01", "reversed"}, {"_AA02", "reversed 8H10D"}, {"_AA03", "6H8D"},      {"_AA04", "20"},
        {"_AA05", "reversed 20"}, {"_AA06", "反推碼"},   {"_AA07", "反推碼"},        {"_X_HEX1_2", "base 10"},
        {"_X_HEX2_2", "base N"}, {"_X_HEX3", "base 3"},  {"_X_HEX12", "base 36"},
    };
    for (const auto& [name, format] : formats) {
        QWidget& control = Find(name);
        EXPECT_TRUE(control.toolTip().contains(QString::fromUtf8(format))) << name;
        EXPECT_TRUE(control.accessibleName().contains(QString::fromUtf8(format))) << name;
    }
}

// Outputs can be selected with the mouse and copied from their context menu,
// while the focus stays in the input so the reader's next card is not lost.
TEST_F(WindowTest, OutputLabelsSelectByMouseWithoutTakingTheFocus)
{
    PressEnter("ediIn");
    for (const char* name : {"_AA01", "_AA07", "_X_HEX1_2", "_X_HEX2_2", "_X_HEX3", "_X_HEX12"}) {
        auto& label = Find<QLabel>(name);
        const QPoint start(1, label.height() / 2);
        const QPoint end(label.width() - 1, label.height() / 2);
        QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, start);
        // A drag: Qt 5's QTest::mouseMove moves the cursor without the button held.
        QMouseEvent drag(QEvent::MouseMove, QPointF(end), QPointF(label.mapToGlobal(end)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&label, &drag);
        QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, end);
        EXPECT_FALSE(label.selectedText().isEmpty()) << name;
        EXPECT_EQ(label.contextMenuPolicy(), Qt::DefaultContextMenu) << name;
        EXPECT_EQ(QApplication::focusWidget(), &Find("ediIn")) << name;
    }
}

void ExpectNoCaptionClipped(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const QFontMetrics metrics = label->fontMetrics();
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << label->objectName().toStdString();
        EXPECT_LE(metrics.height(), label->height()) << label->objectName().toStdString();
    }
}

TEST_F(WindowTest, NoCaptionIsCutOffBeforeOrAfterCards)
{
    ExpectNoCaptionClipped(window);
    for (const char* card : {"1234567890", "1234567890", "281474976710656", "$FFFFFFFF", "-5"}) {
        Find<QLineEdit>("ediIn").setText(card);
        window.RunStartAction();
    }
    ExpectNoCaptionClipped(window);
}

} // namespace
} // namespace cardcode
