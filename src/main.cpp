#include "game/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintrel"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    Form1 window(QApplication::applicationDirPath());
    window.show();
    return QApplication::exec();
}
