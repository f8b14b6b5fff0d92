/*
 * Tests the JPEG decoder on pictures embedded in the program. Whole pictures must decode to the
 * right size and to the same pixels as Qt's own reader. Cut or foreign data must give a null image
 * with a reason, and the file loader must report the damage on stderr.
 */
#include "ui/platform/jpeg_picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Stands outside the namespaces because Q_INIT_RESOURCE cannot be used inside one.
static void LoadTestPictures()
{
    Q_INIT_RESOURCE(cardcode);
}

namespace cardcode {
namespace {

QByteArray Embedded(const char* name)
{
    // Called on every read, as the parameter list below needs the pictures before any test body
    // has run. Repeating it does no harm.
    LoadTestPictures();
    QFile file(QString(":/pictures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(JpegPicture, EmbeddedPicturesDecodeWhole)
{
    for (const char* name : {"contact-web.jpg", "contact-chat.jpg"}) {
        const TJpegDecoding decoding = DecodeJpeg(Embedded(name));
        EXPECT_EQ(decoding.Image.size(), QSize(105, 105)) << name;
        EXPECT_TRUE(decoding.Error.isEmpty()) << decoding.Error.toStdString();
    }
}

TEST(JpegPicture, MatchesAnIndependentDecoderPixelForPixel)
{
    QByteArray data = Embedded("contact-web.jpg");
    // The buffer keeps a pointer to data and no copy, so data has to stay alive while the reader
    // works.
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "jpeg");
    const QImage reference = reader.read();
    if (reference.isNull()) GTEST_SKIP() << "no Qt JPEG plugin to compare with";
    // QImage comparison takes the format into account, so the reference is brought to RGB32 first.
    EXPECT_EQ(DecodeJpeg(data).Image, reference.convertToFormat(QImage::Format_RGB32));
}

struct DamagedCase {
    const char* what;
    QByteArray data;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes; it must stay in the struct's namespace.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

class DamagedPicture : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedPicture, GivesAnEmptyImageAndTheReason)
{
    const TJpegDecoding decoding = DecodeJpeg(GetParam().data);
    EXPECT_TRUE(decoding.Image.isNull());
    EXPECT_FALSE(decoding.Error.isEmpty());
}

// Each what also becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Inputs, DamagedPicture,
                         testing::Values(DamagedCase{"truncated", Embedded("contact-web.jpg").left(2000)},
                                         DamagedCase{"headerOnly", Embedded("contact-web.jpg").left(200)},
                                         DamagedCase{"notAJpeg", Embedded("cardcode-32.png")},
                                         DamagedCase{"empty", QByteArray()},
                                         DamagedCase{"startMarkerOnly", QByteArray("\xff\xd8", 2)}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST(JpegPicture, ADamagedFileIsReportedOnStderrAndLeftEmpty)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("broken.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Embedded("contact-web.jpg").left(1500));
    // Closing flushes the 1500 bytes to disk before the loader opens the file by name.
    file.close();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadJpegPicture(file.fileName()).isNull());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("broken.jpg is damaged"), std::string::npos) << said;
}

} // namespace
} // namespace cardcode
