// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wildcard patterns against whole items.
#include "dictionary/wildcard.h"

#include <QtTest>

// Checks likeMatch, which holds a whole text against a wildcard pattern, and escapeWildcards,
// which turns a text into a pattern for that text alone. The first test is a table of text,
// pattern and expected answer; the second feeds the escaped pattern back into likeMatch, so it
// depends on the matching being right. No state is shared between them.
class TestWildcard : public QObject {
    Q_OBJECT
private slots:
    void matches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("expected");
        QTest::newRow("literal") << "WORD"
                                 << "WORD" << true;
        QTest::newRow("case matters") << "word"
                                      << "WORD" << false;
        QTest::newRow("whole item only") << "WORDS"
                                         << "WORD" << false;
        QTest::newRow("question mark") << "WARD"
                                       << "W?RD" << true;
        QTest::newRow("question mark needs a character") << "WRD"
                                                         << "W?RD" << false;
        QTest::newRow("final star, plain entry") << "WORD"
                                                 << "W?RD*" << true;
        // The star in the text is an ordinary character, which the final star of the pattern takes
        // like any other.
        QTest::newRow("final star, reversed entry") << "WORD*"
                                                    << "W?RD*" << true;
        QTest::newRow("star in the middle") << "WxyzD"
                                            << "W*D" << true;
        // If the star takes nothing, "bc" fits but "d" meets the second "b". The matcher has to go
        // back and let the star take "bc", after which "bcd" fits.
        QTest::newRow("star backtracks") << "abcbcd"
                                         << "a*bcd" << true;
        QTest::newRow("star alone on empty") << ""
                                             << "*" << true;
        QTest::newRow("digit") << "A1"
                               << "A#" << true;
        QTest::newRow("digit refuses a letter") << "AB"
                                                << "A#" << false;
        QTest::newRow("list") << "B"
                              << "[ABC]" << true;
        QTest::newRow("list refuses") << "D"
                                      << "[ABC]" << false;
        QTest::newRow("range") << "m"
                               << "[a-z]" << true;
        QTest::newRow("range is case sensitive") << "M"
                                                 << "[a-z]" << false;
        QTest::newRow("negated list") << "D"
                                      << "[!ABC]" << true;
        QTest::newRow("negated list refuses") << "A"
                                              << "[!ABC]" << false;
        // With no character after it the hyphen cannot form a range, so the list holds "a" and
        // "-".
        QTest::newRow("hyphen at the end is literal") << "-"
                                                      << "[a-]" << true;
        QTest::newRow("bracket escapes a star") << "*"
                                                << "[*]" << true;
        QTest::newRow("bracket escapes a question mark") << "A"
                                                         << "[?]" << false;
        QTest::newRow("unclosed bracket is literal") << "[A"
                                                     << "[A" << true;
        // Empty brackets use up no character of the text, so the pattern amounts to "AB".
        QTest::newRow("empty list matches nothing extra") << "AB"
                                                          << "A[]B" << true;
        QTest::newRow("backwards range holds nothing") << "m"
                                                       << "[z-a]" << false;
        // The emoji is two UTF-16 units, and one question mark must take both; otherwise half of
        // it would be left over and the match would fail.
        QTest::newRow("code point, not half of one")
            << QString::fromUtf8("a\xF0\x9F\x98\x80") << "a?" << true;
        QTest::newRow("latin-1 letter") << QString::fromUtf8("\xC3\xA9t\xC3\xA9") << "?t?" << true;
    }
    void matches() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, expected);
        QCOMPARE(likeMatch(text, pattern), expected);
    }

    void escapedTextMatchesOnlyItself_data() {
        QTest::addColumn<QString>("text");
        // Left unescaped, this would match "ABCD", with "?" taking B and "*" taking D, which is
        // what the second check below rules out.
        QTest::newRow("question mark") << "A?C*";
        QTest::newRow("all four") << "?*#[";
        // These characters have a meaning only inside brackets, so escaping must not give them
        // one.
        QTest::newRow("closing bracket and bang") << "]!-a";
    }
    void escapedTextMatchesOnlyItself() {
        QFETCH(QString, text);
        const QString pattern = escapeWildcards(text);
        QVERIFY(likeMatch(text, pattern));
        QVERIFY(!likeMatch(QStringLiteral("ABCD"), pattern));
        // A final star that was not escaped would take the added "x" as well.
        QVERIFY(!likeMatch(text + QLatin1Char('x'), pattern));
    }
};

QTEST_GUILESS_MAIN(TestWildcard)
#include "test_wildcard.moc"
