#include "window_fixture.h"

#include <QImage>

namespace cardcode {
namespace {

// The two pictures as the window shows them, against the pixels they were
// designed with (decoded once, kept as lossless PNG beside this test).
TEST_F(WindowTest, PicturesShowTheirDesignedPixels)
{
    const struct {
        const char* control;
        const char* reference;
    } pictures[] = {{"Image1", "contact-web.png"}, {"Image2", "contact-chat.png"}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.control);
        const QImage reference(QStringLiteral(CARDCODE_TEST_PICTURES "/") + QLatin1String(picture.reference));
        ASSERT_FALSE(reference.isNull());
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const QPixmap shown = Find<QLabel>(picture.control).pixmap();
#else
        const QPixmap shown = Find<QLabel>(picture.control).pixmap(Qt::ReturnByValue);
#endif
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32), reference.convertToFormat(QImage::Format_RGB32));
    }
}

} // namespace
} // namespace cardcode
