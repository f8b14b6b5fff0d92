#pragma once

#include <QString>

namespace cardcode {

// How a failed action reaches the operator: a modal box with a stop icon and
// OK. Tests put a recorder in its place.
class TErrorBox {
public:
    virtual ~TErrorBox() = default;
    virtual void ShowError(const QString& title, const QString& message) = 0;
    // What a card reader typed into the last box shown, if its Enter closed
    // the box; taken once.
    virtual QString TakeTypedCard() { return {}; }
};

// The box sits over the active window and disables the others while it
// shows. It gives way to the card reader: what is typed into it and ended
// with Enter closes it and is kept for TakeTypedCard; Enter alone, Escape
// and a click close it as ever.
class TMessageErrorBox : public TErrorBox {
public:
    void ShowError(const QString& title, const QString& message) override;
    QString TakeTypedCard() override;

private:
    QString m_typed;
};

// The message as the box words it: a full stop is added when the last
// character sorts after "." (letters, digits, Chinese), not after ")" or "!".
QString ErrorBoxText(const QString& message);

// The application's title: the program file's name up to its first ".",
// its first character as it is and the rest in lower case.
QString ApplicationTitle(const QString& programFile);

} // namespace cardcode
