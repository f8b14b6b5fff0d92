#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace cardcode {

struct TJpegDecoding {
    QImage Image;  // null when the picture could not be decoded whole
    QString Error; // libjpeg's own words for what was wrong
};

// Decodes a JPEG with libjpeg. A damaged or truncated picture gives a null
// image and the reason, never a process exit.
TJpegDecoding DecodeJpeg(const QByteArray& data);

// Reads and decodes a picture; on failure says so on stderr and returns a
// null image, so the picture control stays empty.
QImage LoadJpegPicture(const QString& path);

} // namespace cardcode
