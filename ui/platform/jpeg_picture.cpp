#include "ui/platform/jpeg_picture.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace cardcode {
namespace {

// libjpeg's default error handler exits the process; ours jumps back to the
// decoder instead. A warning (a truncated file decodes with grey fill) also
// marks the picture as damaged.
struct TJpegErrors {
    jpeg_error_mgr Base;
    std::jmp_buf Escape;
    char Message[JMSG_LENGTH_MAX];
    bool Damaged;
};

void OnJpegError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<TJpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->Message);
    std::longjmp(errors->Escape, 1);
}

void OnJpegMessage(j_common_ptr info, int level)
{
    auto* errors = reinterpret_cast<TJpegErrors*>(info->err);
    if (level < 0 && !errors->Damaged) {
        (*info->err->format_message)(info, errors->Message);
        errors->Damaged = true;
    }
}

// Only trivially destructible locals live here, between setjmp and any
// longjmp; the image belongs to the caller.
bool Decode(const QByteArray& data, QImage& image, TJpegErrors& errors)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = OnJpegError;
    errors.Base.emit_message = OnJpegMessage;
    errors.Damaged = false;
    if (setjmp(errors.Escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Byte for byte the layout of QImage::Format_RGB32 on little-endian machines.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !errors.Damaged;
}

} // namespace

TJpegDecoding DecodeJpeg(const QByteArray& data)
{
    TJpegDecoding result;
    TJpegErrors errors{};
    if (!Decode(data, result.Image, errors)) {
        result.Image = QImage();
        result.Error = QString::fromLocal8Bit(errors.Message);
    }
    return result;
}

QImage LoadJpegPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cardcode: cannot read the picture %s; it is left empty\n", qPrintable(path));
        return {};
    }
    const TJpegDecoding decoding = DecodeJpeg(file.readAll());
    if (decoding.Image.isNull()) {
        std::fprintf(stderr, "cardcode: the picture %s is damaged (%s); it is left empty\n", qPrintable(path),
                     qPrintable(decoding.Error));
    }
    return decoding.Image;
}

} // namespace cardcode
