#include "first_frame.h"

#include <QApplication>
#include <QLineEdit>

// The least a Qt program with a window can do: one line edit, shown, ended
// on its first frame. What cardcode's start is measured against.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLineEdit window;
    window.show();
    new TQuitAfterFirstFrame(window);
    return application.exec();
}
