#include "controls/app_setup.h"
#include "dictionary/error_log.h"
#include "game/main_window.h"
#include "platform/folders.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    ignoreRelativeXdgFolders();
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

    // After the application's name is set: the per-user folders are named after it.
    const Folders folders = locateFolders(QApplication::applicationDirPath());
    errorlog::setLogFolder(folders.dataFolder);
    Form1 window(folders);
    window.setStartupPuzzleCode(parser.value(puzzle));
    window.show();
    return QApplication::exec();
}
