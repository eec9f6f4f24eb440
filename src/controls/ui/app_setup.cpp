// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/app_setup.h"

#include "dictionary/error_log.h"
#include "platform/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The options that Qt's application objects and its X11 platform take out of the arguments, as
// single-dash words: the parser knows them only to tell them from mistyped ones.
void addToolkitOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString withValue = QStringLiteral(
        "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon qwindowtitle "
        "session qmljsdebugger style stylesheet display geometry title icon name visual");
    const QString flags = QStringLiteral("reverse nograb dograb sync widgetcount testability");
    const auto add = [&](const QString& names, const QString& valueName) {
        for (const QString& name : names.split(u' ')) {
            QCommandLineOption option(name, QString(), valueName);
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    };
    add(withValue, QStringLiteral("value"));
    add(flags, QString());
}

// The parser's own texts, which Qt's translations lack in some of the game's languages (Hebrew
// has none of them): the game's translation has them too, and Qt's, where it has them, come
// first.
[[maybe_unused]] constexpr const char* kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// The game's own options, described in the language installed now.
struct GameOptions {
    QCommandLineOption puzzle{
        QStringLiteral("puzzle"),
        QCoreApplication::translate("CommandLine", "Start with the puzzle this code holds."),
        QStringLiteral("CODE")};
    QCommandLineOption language{
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine",
                                    "Speak the language CODE names, not the system's."),
        QStringLiteral("CODE")};

    explicit GameOptions(QCommandLineParser& parser) {
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "A word puzzle on the five lines of a star."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(puzzle);
        parser.addOption(language);
        addToolkitOptions(parser);
    }
};

// Prints the help, the version or the mistake in the language the command line asks for, or
// the system's, and ends the process. The translations need an application object; the
// toolkit's options are listed only by a GUI one, which on the minimal platform needs no
// display (the last -platform given is the one taken).
[[noreturn]] void printAndExit(int argc, char* argv[], const QString& language, bool toolkitToo) {
    std::vector<char*> arguments(argv, argv + argc);
    char platformOption[] = "-platform", minimal[] = "minimal";
    if (toolkitToo)
        arguments.insert(arguments.end(), {platformOption, minimal});
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;
    const std::unique_ptr<QCoreApplication> printer =
        toolkitToo ? std::make_unique<QGuiApplication>(count, arguments.data())
                   : std::make_unique<QCoreApplication>(count, arguments.data());
    installTranslations(languageLocale(language));
    QCommandLineParser parser;
    const GameOptions options(parser);
    // The parser prints with the program's name as it was called, and ends the process.
    parser.process(*printer);
    // The first reading found something to print, and so does this one: never reached.
    std::exit(EXIT_FAILURE);
}

} // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Quintrel"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(QUINTREL_VERSION_MAJOR)
                                            .arg(QUINTREL_VERSION_MINOR)
                                            .arg(QUINTREL_VERSION_PATCH));
    errorlog::setShowHook(showErrorBox);
}

CommandLine readCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const GameOptions options(parser);
    const bool parsed = parser.parse(arguments);
    // What ends in print is read once more, once the language it names is installed.
    const QString language = parser.value(options.language);
    if (!parsed || parser.isSet(QStringLiteral("help")) ||
        parser.isSet(QStringLiteral("help-all")) || parser.isSet(QStringLiteral("version")))
        printAndExit(argc, argv, language, parsed && parser.isSet(QStringLiteral("help-all")));
    return {parser.value(options.puzzle), language};
}

void showErrorBox(const QString& title, const QString& message) {
    // Above an open modal window (the options window, another box), else over the active one.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText); // it names files
    box.exec();
}
