#include "controls/app_setup.h"
#include "game/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
    Form1 window(QApplication::applicationDirPath());
    window.show();
    return QApplication::exec();
}
