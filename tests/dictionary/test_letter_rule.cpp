// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter setting: how letters fold under each choice, and which entries are letters only.
#include "dictionary/letter_rule.h"

#include <QtTest>

// Checks letter folding, the letters-only test, the making of words from lines and the test for
// mixed case. Qt Test runs a slot once for each row that its partner ending in _data adds, and
// QFETCH reads the row's columns by name, so a column and its local variable must keep the same
// name and type. The slots share no members and do not depend on their order.
class TestLetterRule : public QObject {
    Q_OBJECT

private slots:
    // Ignoring accents also ignores case: the third column is the second with marks dropped,
    // except where the marked letter counts as a letter of its own.
    void folding_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("ignoringCase");
        QTest::addColumn<QString>("ignoringAccents");
        // Full Unicode capitals would turn ß into SS and lengthen the word from 3 letters to 4;
        // the fold must keep the length.
        QTest::newRow("German sharp s stays one letter") << u"Fuß"_qs << u"FUß"_qs << u"FUß"_qs;
        QTest::newRow("German umlauts: ü folds, ä and ö are letters of their own")
            << u"übel"_qs << u"ÜBEL"_qs << u"UBEL"_qs;
        QTest::newRow("German ä") << u"Bär"_qs << u"BÄR"_qs << u"BÄR"_qs;
        QTest::newRow("French accents") << u"élève"_qs << u"ÉLÈVE"_qs << u"ELEVE"_qs;
        QTest::newRow("French cedilla and circumflex") << u"façâ"_qs << u"FAÇÂ"_qs << u"FACA"_qs;
        QTest::newRow("French œ has no mark to drop") << u"œufs"_qs << u"ŒUFS"_qs << u"ŒUFS"_qs;
        QTest::newRow("Spanish ñ stays, á folds") << u"añás"_qs << u"AÑÁS"_qs << u"AÑAS"_qs;
        QTest::newRow("Swedish å ä ö stay") << u"åäöé"_qs << u"ÅÄÖÉ"_qs << u"ÅÄÖE"_qs;
        QTest::newRow("Danish ø æ stay") << u"øæå"_qs << u"ØÆÅ"_qs << u"ØÆÅ"_qs;
        // Ó and Ź lose their marks, but Ł has no Unicode decomposition into L and a mark, so it
        // stays.
        QTest::newRow("Polish ł stays") << u"łódź"_qs << u"ŁÓDŹ"_qs << u"ŁODZ"_qs;
        QTest::newRow("Greek tonos") << u"άλφα"_qs << u"ΆΛΦΑ"_qs << u"ΑΛΦΑ"_qs;
        // Both small sigmas, σ and the final ς, have the one capital Σ, so the ending makes no
        // difference after folding.
        QTest::newRow("Greek final sigma") << u"λύσς"_qs << u"ΛΎΣΣ"_qs << u"ΛΥΣΣ"_qs;
        // Unicode has no single capital for this letter. Ignoring case therefore leaves it small,
        // while ignoring accents reaches the plain capital iota.
        QTest::newRow("Greek dialytika with tonos") << u"ΐ"_qs << u"ΐ"_qs << u"Ι"_qs;
        QTest::newRow("Russian ё is е") << u"ёлка"_qs << u"ЁЛКА"_qs << u"ЕЛКА"_qs;
        QTest::newRow("Russian й stays") << u"йод"_qs << u"ЙОД"_qs << u"ЙОД"_qs;
        QTest::newRow("Ukrainian ї stays") << u"їжак"_qs << u"ЇЖАК"_qs << u"ЇЖАК"_qs;
        // \U takes exactly eight hex digits, so b and c are separate letters. The first letter
        // fills two UTF-16 units, and folding them one at a time would miss its capital.
        QTest::newRow("a letter outside the basic plane")
            << QString::fromUcs4(U"\U00010428bc") << QString::fromUcs4(U"\U00010400BC")
            << QString::fromUcs4(U"\U00010400BC");
    }
    void folding() {
        QFETCH(QString, word);
        QFETCH(QString, ignoringCase);
        QFETCH(QString, ignoringAccents);
        QCOMPARE(foldedLetters(word, LetterCase::AsWritten), word);
        QCOMPARE(foldedLetters(word, LetterCase::IgnoreCase), ignoringCase);
        QCOMPARE(foldedLetters(word, LetterCase::IgnoreAccents), ignoringAccents);
    }

    void lettersOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("letters");
        QTest::newRow("plain") << u"able"_qs << true;
        QTest::newRow("accented") << u"ñóñó"_qs << true;
        QTest::newRow("Greek") << u"ΑΛΦΑ"_qs << true;
        QTest::newRow("apostrophe") << u"o'er"_qs << false;
        QTest::newRow("typographic apostrophe") << u"o’er"_qs << false;
        QTest::newRow("dot") << u"abc."_qs << false;
        QTest::newRow("hyphen") << u"ab-c"_qs << false;
        QTest::newRow("digit") << u"ab1c"_qs << false;
        QTest::newRow("flags") << u"ab/X"_qs << false;
        QTest::newRow("blank") << u"ab c"_qs << false;
        QTest::newRow("pattern characters") << u"A?C*"_qs << false;
    }
    void lettersOnly() {
        QFETCH(QString, text);
        QFETCH(bool, letters);
        QCOMPARE(onlyLetters(text), letters);
    }

    // Lines in, words out, under each choice: folded words that meet are one word.
    void wordsUnderEachRule_data() {
        QTest::addColumn<int>("letterCase");
        QTest::addColumn<bool>("only");
        QTest::addColumn<QStringList>("words");
        // The choices travel as int, which the meta-type system knows, and become LetterCase again
        // in the test.
        const int asWritten = int(LetterCase::AsWritten), ignoreCase = int(LetterCase::IgnoreCase),
                  ignoreAccents = int(LetterCase::IgnoreAccents);
        QTest::newRow("as written")
            << asWritten << false << QStringList{"Anna", "anna", "o'er", "café", "cafe", "ANNA"};
        QTest::newRow("letters only")
            << asWritten << true << QStringList{"Anna", "anna", "café", "cafe", "ANNA"};
        // Anna, anna and ANNA all fold to ANNA, which keeps the place of the first.
        QTest::newRow("ignore case")
            << ignoreCase << false << QStringList{"ANNA", "O'ER", "CAFÉ", "CAFE"};
        QTest::newRow("ignore accents")
            << ignoreAccents << false << QStringList{"ANNA", "O'ER", "CAFE"};
        QTest::newRow("ignore accents, letters only")
            << ignoreAccents << true << QStringList{"ANNA", "CAFE"};
    }
    void wordsUnderEachRule() {
        QFETCH(int, letterCase);
        QFETCH(bool, only);
        QFETCH(QStringList, words);
        // One maker has to see all the lines of a row, since a repeat is recognised only against
        // words it gave before; a new one for the next row starts with none.
        WordMaker maker({LetterCase(letterCase), only});
        QStringList made;
        for (const QString& line :
             {u"Anna"_qs, u"anna"_qs, u"o'er"_qs, u"café"_qs, u"cafe"_qs, u"ANNA"_qs, u"Annas"_qs})
            if (const std::optional<QString> word = maker.word(line))
                made << *word;
        // The order counts too: words come out as their lines went in. Annas, the only line of
        // five characters, is expected in no row.
        QCOMPARE(made, words);
    }

    void mixedCases_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("small letters") << QStringList{"able", "bake"} << false;
        QTest::newRow("capitals") << QStringList{"ABLE", "BAKE"} << false;
        QTest::newRow("a name among small letters") << QStringList{"able", "Anna"} << true;
        // Neither word mixes cases by itself, so the answer must be gathered over the whole list.
        QTest::newRow("apart in two words") << QStringList{"ABLE", "bake"} << true;
        QTest::newRow("Greek") << QStringList{u"ΑΛΦΑ"_qs, u"άλφα"_qs} << true;
        // Digits and Hebrew letters are neither small nor capital and must not count as either.
        QTest::newRow("no case at all") << QStringList{"1234", u"אבגד"_qs} << false;
    }
    void mixedCases() {
        QFETCH(QStringList, words);
        QFETCH(bool, mixed);
        clsSimpleArray::Packed packed;
        for (const QString& word : words)
            packed.append(word);
        QCOMPARE(mixesCases(packed), mixed);
    }
};

QTEST_GUILESS_MAIN(TestLetterRule)
#include "test_letter_rule.moc"
