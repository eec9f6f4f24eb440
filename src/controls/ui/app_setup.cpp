// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/app_setup.h"

#include "dictionary/error_log.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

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
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A word puzzle on the five lines of a star."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption puzzle(QStringLiteral("puzzle"),
                                    QStringLiteral("Start with the puzzle this code holds."),
                                    QStringLiteral("CODE"));
    parser.addOption(puzzle);
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Speak the language CODE names, not the system's."), QStringLiteral("CODE"));
    parser.addOption(language);
    addToolkitOptions(parser);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool parsed = parser.parse(arguments);
    // The parser prints with an application object, which gives it the program's name as it was
    // called; printing ends the process.
    if (parsed && parser.isSet(QStringLiteral("help-all"))) {
        // The toolkit's options as only a GUI application object lists them. On the minimal
        // platform that object needs no display; the last -platform given is the one taken.
        std::vector<char*> withPlatform(argv, argv + argc);
        char platformOption[] = "-platform", minimal[] = "minimal";
        withPlatform.insert(withPlatform.end(), {platformOption, minimal, nullptr});
        int count = argc + 2;
        const QGuiApplication printer(count, withPlatform.data());
        parser.process(printer);
    }
    if (!parsed || parser.isSet(QStringLiteral("help")) ||
        parser.isSet(QStringLiteral("version"))) {
        const QCoreApplication printer(argc, argv);
        parser.process(printer);
    }
    return {parser.value(puzzle), parser.value(language)};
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
