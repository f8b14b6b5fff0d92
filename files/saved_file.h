#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace cardcode {

// A file that could not be read or written, with the system's reason.
class TFileError : public std::runtime_error {
public:
    TFileError(QString path, QString reason)
        : std::runtime_error(reason.toStdString()), Path(std::move(path)), Reason(std::move(reason))
    {
    }

    QString Path;
    QString Reason;
};

// The whole file. Throws TFileError.
QByteArray ReadWholeFile(const QString& path);

// Writes the bytes through QSaveFile: the file appears whole or not at all,
// and a file already there is kept until the new one is complete. With
// textMode, line ends become the platform's. Throws TFileError.
void SaveWholeFile(const QString& path, const QByteArray& bytes, bool textMode = false);
// The same for a text made as it is written: `write` hands its pieces to the
// function it is given. What `write` throws leaves the file as it was, and
// goes on to the caller.
void SaveWholeFile(const QString& path, const std::function<void(const std::function<void(std::string_view)>&)>& write);

} // namespace cardcode
