// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the program speaks: chosen by code or by the environment, with Qt's own texts.
#include "platform/translations.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// What the program says in the language installed: its own marker, Qt's text for a Cancel
// button, and the direction of its layout.
QString spoken() {
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    return languageName() + u' ' + QCoreApplication::translate("QPlatformTheme", "Cancel") + u' ' +
           (rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"));
}

const char* const kSpeakArgument = "--speak-as-the-system-says";

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void speaksTheLanguageOfItsCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("said");
        QTest::newRow("German") << "de" << true << "Deutsch Abbrechen LTR";
        QTest::newRow("German of a country") << "de_AT" << true << "Deutsch Abbrechen LTR";
        QTest::newRow("French, written with a dash") << "fr-CA" << true << "Français Annuler LTR";
        QTest::newRow("Spanish") << "es" << true << "Español Cancelar LTR";
        QTest::newRow("Hebrew, right to left") << "he" << true << "עברית ביטול RTL";
        // Each row follows the one before: nothing of Hebrew may stay behind.
        QTest::newRow("English") << "en" << false << "English Cancel LTR";
        QTest::newRow("Hebrew again") << "he_IL" << true << "עברית ביטול RTL";
        QTest::newRow("no such language") << "xx" << false << "English Cancel LTR";
        QTest::newRow("not a code at all") << "Deutsch!" << false << "English Cancel LTR";
        // Qt has Japanese texts, the game none: its windows speak English with the rest.
        QTest::newRow("a language without a translation") << "ja" << false << "English Cancel LTR";
    }
    void speaksTheLanguageOfItsCode() {
        QFETCH(QString, code);
        QFETCH(bool, translated);
        QFETCH(QString, said);
        QCOMPARE(installTranslations(languageLocale(code)), translated);
        QCOMPARE(spoken(), said);
    }

    // Without a code the language is the environment's, as a program started from a desktop
    // or a shell finds it: LANGUAGE (a list, first come first served), else LC_ALL, else
    // LC_MESSAGES, else LANG.
    void followsTheSystem_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("said");
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "Deutsch Abbrechen LTR";
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LC_MESSAGES=he_IL.UTF-8", "LANG=fr_FR.UTF-8"} << "עברית ביטול RTL";
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << QStringList{"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=de_DE.UTF-8"}
            << "Español Cancelar LTR";
        QTest::newRow("LANGUAGE before all")
            << QStringList{"LANGUAGE=fr:de", "LC_ALL=es_ES.UTF-8"} << "Français Annuler LTR";
        QTest::newRow("LANGUAGE past an untranslated language")
            << QStringList{"LANGUAGE=ja:de", "LANG=fr_FR.UTF-8"} << "Deutsch Abbrechen LTR";
        QTest::newRow("the C locale") << QStringList{"LANG=C.UTF-8"} << "English Cancel LTR";
        QTest::newRow("nothing set") << QStringList{} << "English Cancel LTR";
    }
    void followsTheSystem() {
        QFETCH(QStringList, environment);
        QFETCH(QString, said);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kSpeakArgument)});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), said);
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // The child of followsTheSystem: says what it speaks as the environment makes it.
    if (argc == 2 && std::strcmp(argv[1], kSpeakArgument) == 0) {
        installTranslations(languageLocale(QString()));
        std::fputs((spoken() + u'\n').toUtf8().constData(), stdout);
        return 0;
    }
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_translations.moc"
