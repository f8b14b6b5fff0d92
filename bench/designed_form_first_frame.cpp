#include "first_frame.h"

#include "ui/platform/fonts.h"
#include "ui_e1_20220310.h"

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>

// The designed form as bare Qt draws it: the same stored layout, pictures
// and fonts (each control's font height, which the layout stores beside
// it), and nothing of the program behind them. What cardcode's start is
// measured against.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(cardcode);
    cardcode::InstallFonts();
    QMainWindow window;
    Ui::TFRMTEST form;
    form.setupUi(&window);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (const QVariant height = control->property("fontHeight"); height.isValid()) {
            QFont font = control->font();
            font.setPixelSize(height.toInt());
            control->setFont(font);
        }
    }
    form.Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/contact-web.jpg")));
    form.Image2->setPixmap(QPixmap(QStringLiteral(":/pictures/contact-chat.jpg")));
    window.show();
    new TQuitAfterFirstFrame(window);
    return application.exec();
}
