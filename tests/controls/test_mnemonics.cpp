// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/mnemonics.h"

#include <QTest>

// Tests the & markers that give a text its keyboard letter: how withMnemonics shares out letters
// over a list, how mnemonicOf reads the letter of one text, and how withoutMnemonic gives the text
// as it is shown. Each test is a pair of slots, where Qt Test feeds the rows of the _data slot one
// by one to the slot of the same name.
class TestMnemonics : public QObject {
    Q_OBJECT
private slots:
    void marked_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("marked");
        // Letters go out in list order: Play takes p, so Puzzle, with no other word to start from,
        // gets its next free letter, u.
        QTest::newRow("first letters") << QStringList{"File", "Edit", "Play", "Puzzle"}
                                       << QStringList{"&File", "&Edit", "&Play", "P&uzzle"};
        // Copy Result finds c taken and moves on to its second word; Create then finds both c and
        // r taken and gets e.
        QTest::newRow("a later word's start before any letter")
            << QStringList{"Copy Puzzle Code", "Copy Result", "Create"}
            << QStringList{"&Copy Puzzle Code", "Copy &Result", "Cr&eate"};
        QTest::newRow("case does not make a letter free")
            << QStringList{"Undo", "undo"} << QStringList{"&Undo", "u&ndo"};
        QTest::newRow("an own marker is kept, and its letter taken")
            << QStringList{"Open", "Save &As", "Add"} << QStringList{"&Open", "Save &As", "A&dd"};
        // The first two texts use up a and b, so the third goes without a marker instead of
        // sharing one.
        QTest::newRow("no free letter: left as it is")
            << QStringList{"ab", "ba", "ab"} << QStringList{"&ab", "&ba", "ab"};
        QTest::newRow("digits, and signs passed over")
            << QStringList{"... 1 2", "Hint"} << QStringList{"... &1 2", "&Hint"};
        QTest::newRow("other scripts") << QStringList{"Datei", "Darstellung", "קובץ", "קבוצה"}
                                       << QStringList{"&Datei", "D&arstellung", "&קובץ", "ק&בוצה"};
        QTest::newRow("empty texts stay empty")
            << QStringList{"", "Exit"} << QStringList{"", "&Exit"};
    }
    void marked() {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, marked);
        QCOMPARE(withMnemonics(texts), marked);
    }

    void letterOfAMarker_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("letter");
        QTest::newRow("none") << "Exit"
                              << "";
        QTest::newRow("marked") << "E&xit"
                                << "x";
        QTest::newRow("lower-cased") << "&Exit"
                                     << "e";
        // The doubled && is a shown ampersand, so the search goes on to the single & before
        // Pepper.
        QTest::newRow("an ampersand is no marker") << "Salt && &Pepper"
                                                   << "p";
    }
    void letterOfAMarker() {
        QFETCH(QString, text);
        QFETCH(QString, letter);
        const QChar found = mnemonicOf(text);
        // A null QChar means no marker. It is turned into an empty string by hand, because
        // QString(QChar()) holds one null character and would differ from the row's empty text.
        QCOMPARE(found.isNull() ? QString() : QString(found), letter);
    }

    void shownWithoutTheMarker_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << "Exit"
                              << "Exit";
        QTest::newRow("marked") << "E&xit"
                                << "Exit";
        QTest::newRow("an ampersand and a marker") << "Salt && &Pepper"
                                                   << "Salt & Pepper";
        // The last & has no letter after it to mark, so it stays in the shown text.
        QTest::newRow("an ampersand at the end") << "Salt &"
                                                 << "Salt &";
        QTest::newRow("another script") << "&כן"
                                        << "כן";
    }
    void shownWithoutTheMarker() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(withoutMnemonic(text), shown);
    }
};

QTEST_APPLESS_MAIN(TestMnemonics)
#include "test_mnemonics.moc"
