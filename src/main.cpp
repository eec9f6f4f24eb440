#include "controls/app_setup.h"
#include "game/main_window.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A word puzzle on the five lines of a star."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption puzzle(QStringLiteral("puzzle"),
                                    QStringLiteral("Start with the puzzle this code holds."),
                                    QStringLiteral("CODE"));
    parser.addOption(puzzle);
    parser.process(app);

    Form1 window(QApplication::applicationDirPath());
    window.setStartupPuzzleCode(parser.value(puzzle));
    window.show();
    return QApplication::exec();
}
