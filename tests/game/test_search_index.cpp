// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search's index of entries that are not four plain letters: texts of other lengths, letters
// outside the basic plane, four units holding a surrogate pair, next to four-letter words of the
// same first letters, in lists of few letters and of many. Each search agrees with the
// step-by-step reference.
#include "dictionary/simple_array.h"
#include "game/puzzle_search.h"
#include "literal_search.h"

#include <QtTest>

#include <random>

namespace {

QStringList itemsOf(const clsSimpleArray& list) {
    return QStringList(list.Items().begin(), list.Items().end());
}

// Words over the letters, most of four letters, some of two to six; each written and, mostly,
// reversed with a star, in no particular order.
QStringList randomEntries(std::mt19937_64& rng, int words, const QStringList& letters) {
    std::uniform_int_distribution<int> letter(0, int(letters.size()) - 1), length(2, 6);
    std::bernoulli_distribution otherLength(0.15), repeat(0.1);
    QStringList plain;
    for (int w = 0; w < words; ++w) {
        if (!plain.isEmpty() && repeat(rng)) {
            plain << plain[std::uniform_int_distribution<int>(0, int(plain.size()) - 1)(rng)];
            continue;
        }
        QString word;
        const int n = otherLength(rng) ? length(rng) : 4;
        for (int j = 0; j < n; ++j)
            word += letters[letter(rng)];
        plain << word;
    }
    QStringList entries;
    for (const QString& word : plain) {
        entries << word;
        if (std::bernoulli_distribution(0.8)(rng)) {
            const QList<uint> points = word.toUcs4();
            QString reversed;
            for (auto p = points.rbegin(); p != points.rend(); ++p)
                reversed += QString::fromUcs4(reinterpret_cast<const char32_t*>(&*p), 1);
            entries << reversed + QLatin1Char('*');
        }
    }
    std::shuffle(entries.begin(), entries.end(), rng);
    return entries;
}

QStringList lettersOf(const QString& text) {
    QStringList letters;
    for (const uint point : text.toUcs4())
        letters << QString::fromUcs4(reinterpret_cast<const char32_t*>(&point), 1);
    return letters;
}

} // namespace

class TestSearchIndex : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheReference_data() {
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("ahead"); // the index prepared before the first search
        // Lists long enough beside their letters for a table of every shape.
        QTest::newRow("few letters")
            << lettersOf(QStringLiteral("ABCD")) << 120 << 40 << 30 << false;
        QTest::newRow("few letters, some outside the basic plane")
            << lettersOf(QStringLiteral("ABC𝔸𝔹")) << 120 << 40 << 30 << false;
        // Only a surrogate's halves in some entries of four units: three letters, no shape.
        QTest::newRow("a letter outside the basic plane and two within")
            << lettersOf(QStringLiteral("AB𝔸")) << 80 << 40 << 30 << false;
        // Sixty rare letters beside five common ones, so that puzzles are still made.
        QString many = QStringLiteral("ABCDE").repeated(30);
        for (char32_t c = 0x100; c < 0x100 + 60; ++c)
            many += QString::fromUcs4(&c, 1);
        QTest::newRow("more letters than a table of every shape takes")
            << lettersOf(many) << 150 << 20 << 30 << false;
        QTest::newRow("many letters, some outside the basic plane")
            << lettersOf(many + QStringLiteral("𝔸𝔹").repeated(10)) << 150 << 20 << 30 << false;
        // Lists long enough for the index to be built on several threads, with a table of every
        // shape, and with more shapes than one thread sorts.
        QTest::newRow("a long list")
            << lettersOf(QStringLiteral("ABCDEFGHIJKLM𝔸")) << 75000 << 1 << 3 << false;
        QTest::newRow("a long list of many shapes")
            << lettersOf(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV")) << 160000 << 1 << 3 << true;
    }
    void agreesWithTheReference() {
        QFETCH(QStringList, letters);
        QFETCH(int, words);
        QFETCH(int, lists);
        QFETCH(int, calls);
        QFETCH(bool, ahead);
        std::mt19937_64 rng(std::hash<QString>()(letters.join(QString())));
        int successes = 0;
        for (int l = 0; l < lists; ++l) {
            const QStringList entries = randomEntries(rng, words, letters);
            clsSimpleArray literal, indexed;
            literal.AssignItems(std::vector<QString>(entries.begin(), entries.end()));
            indexed.AssignItems(std::vector<QString>(entries.begin(), entries.end()));
            PuzzleSearch search;
            if (ahead)
                QVERIFY(search.prepare(indexed, [] { return true; }));
            for (int call = 0; call < calls; ++call) {
                const auto expected = CreatePuzzleLiteral(literal);
                const auto actual = search.create(indexed);
                QVERIFY2(
                    actual == expected,
                    qPrintable(QStringLiteral("list %1, call %2: %3 instead of %4")
                                   .arg(l)
                                   .arg(call)
                                   .arg(formatPuzzleLine(actual), formatPuzzleLine(expected))));
                QCOMPARE(itemsOf(indexed), itemsOf(literal));
                if (!expected)
                    break;
                ++successes;
            }
        }
        QVERIFY(successes > 0);
    }
};

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "test_search_index.moc"
