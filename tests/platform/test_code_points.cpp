// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk over a text's code points: pairs are one, a surrogate out of its pair is itself.
#include "platform/code_points.h"

#include <QtTest>

#include <vector>

// Each row gives a text, the code points expected from it and how many UTF-16 units each one
// takes; walk() steps through the text once and compares both lists. The rows with stray
// surrogates pin down that every unit is reported, none skipped or replaced.
class TestCodePoints : public QObject {
    Q_OBJECT
private slots:
    void walk_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<char32_t>>("points");
        QTest::addColumn<std::vector<int>>("units");
        QTest::newRow("empty") << QString() << std::vector<char32_t>{} << std::vector<int>{};
        QTest::newRow("basic plane")
            << u"aé"_qs << std::vector<char32_t>{U'a', U'é'} << std::vector<int>{1, 1};
        // U+1F600 is stored as the units D83D and DE00, so three code points span four units.
        QTest::newRow("a pair") << QString::fromUcs4(U"a\U0001F600b")
                                << std::vector<char32_t>{U'a', U'\U0001F600', U'b'}
                                << std::vector<int>{1, 2, 1};
        const QChar high(char16_t(0xD83D)), low(char16_t(0xDE00));
        // Builds the text unit by unit, so halves can stand alone or in the wrong order.
        const auto text = [](std::initializer_list<QChar> units) {
            return QString(units.begin(), qsizetype(units.size()));
        };
        QTest::newRow("a low half before a high one")
            << text({low, high}) << std::vector<char32_t>{0xDE00, 0xD83D} << std::vector<int>{1, 1};
        // There is no next unit to look at, so the walk must stop at the text's end.
        QTest::newRow("a high half at the end")
            << text({QChar(u'a'), high}) << std::vector<char32_t>{U'a', 0xD83D}
            << std::vector<int>{1, 1};
        // The first high half must not swallow the second, which is still needed for the pair.
        QTest::newRow("two high halves, then a low one")
            << text({high, high, low}) << std::vector<char32_t>{0xD83D, U'\U0001F600'}
            << std::vector<int>{1, 2};
    }
    void walk() {
        QFETCH(QString, text);
        QFETCH(std::vector<char32_t>, points);
        QFETCH(std::vector<int>, units);
        std::vector<char32_t> walked;
        std::vector<int> widths;
        const CodePoints all(text);
        // An explicit iterator, since a range-based for would give the code point but not units().
        for (auto at = all.begin(); at != all.end(); ++at) {
            walked.push_back(*at);
            widths.push_back(at.units());
        }
        QCOMPARE(walked, points);
        QCOMPARE(widths, units);
    }
};

QTEST_GUILESS_MAIN(TestCodePoints)
#include "test_code_points.moc"
