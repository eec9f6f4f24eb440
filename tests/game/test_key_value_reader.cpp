// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of the player's files' lines: numbers only as their writers write them, whatever
// their length, and each key's first good line.
#include "game/key_value_reader.h"

#include <QtTest>

#include <limits>

// Checks two parts of the reader: how a single number is read, and how whole lines are shared out
// to keys. Qt Test runs each test function once for each row its `_data` partner adds, and
// `QFETCH` picks the row's values by column name. The number rows go straight to `readNumber`. The
// line rows go one by one through a `KeyValueReader` whose handlers fill a local `Read`; the lines
// accepted, the values kept and the keys still missing are then compared. Declaring the metatype
// lets `LeadingZeros` be a column.
Q_DECLARE_METATYPE(LeadingZeros)

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// Fifteen digits, so that the padded rows can sit exactly at, and one digit past, the length of
// the highest number.
constexpr qint64 kFifteenNines = 999'999'999'999'999;

// What a reader of three keys (and one that files may leave out) made of its lines.
struct Read {
    QString name;
    // Lies outside the 0 to 999 the count handler accepts, so -1 after a run means no count was
    // kept.
    qint64 count = -1;
    std::vector<qint64> pair;
};

} // namespace

class TestKeyValueReader : public QObject {
    Q_OBJECT
private slots:
    // Values are streamed in the order of the columns, and Qt Test checks their types: the numbers
    // carry `LL` to match `qint64`.
    void numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("low");
        QTest::addColumn<qint64>("high");
        QTest::addColumn<LeadingZeros>("zeros");
        QTest::addColumn<qint64>("read"); // -1: none
        const auto refused = LeadingZeros::Refused, allowed = LeadingZeros::Allowed;
        QTest::newRow("zero") << "0" << 0LL << 1LL << refused << 0LL;
        QTest::newRow("the highest") << "32768" << 1LL << 32768LL << refused << 32768LL;
        QTest::newRow("one past it") << "32769" << 1LL << 32768LL << refused << -1LL;
        QTest::newRow("below the lowest") << "0" << 1LL << 9LL << refused << -1LL;
        QTest::newRow("empty") << "" << 0LL << 9LL << refused << -1LL;
        QTest::newRow("a sign") << "-1" << 0LL << 9LL << refused << -1LL;
        QTest::newRow("a plus") << "+1" << 0LL << 9LL << refused << -1LL;
        QTest::newRow("a blank before") << " 1" << 0LL << 9LL << refused << -1LL;
        QTest::newRow("a blank after") << "1 " << 0LL << 9LL << refused << -1LL;
        QTest::newRow("a letter") << "1x" << 0LL << 99LL << refused << -1LL;
        // An Arabic-Indic one and a fullwidth two: digits to Unicode, and 12 would be within
        // range, so the row fails if anything but ASCII digits is read.
        QTest::newRow("other digits")
            << QStringLiteral("\u0661\uFF12") << 0LL << 99LL << refused << -1LL;
        // 7 is within 0 to 99, so only the zero in front can refuse it.
        QTest::newRow("a leading zero") << "07" << 0LL << 99LL << refused << -1LL;
        QTest::newRow("padded, allowed") << "007" << 0LL << 999LL << allowed << 7LL;
        QTest::newRow("padded to the highest's digits")
            << "000000000000001" << 0LL << kFifteenNines << allowed << 1LL;
        QTest::newRow("padded past them")
            << "0000000000000001" << 0LL << kFifteenNines << allowed << -1LL;
        QTest::newRow("the largest of 64 bits")
            << "9223372036854775807" << 0LL << kMax << refused << kMax;
        QTest::newRow("overflow by one") << "9223372036854775808" << 0LL << kMax << refused << -1LL;
        QTest::newRow("overflow far past")
            << "92233720368547758070" << 0LL << kMax << refused << -1LL;
        // Wrapped around, these digits would be a small number within range.
        QTest::newRow("overflow that would wrap")
            << "18446744073709551617" << 0LL << kMax << refused << -1LL;
        // The value has 400 digits against a highest of one.
        QTest::newRow("many digits, small high")
            << QString(400, u'9') << 0LL << 9LL << refused << -1LL;
        // As long as the highest, so comparing lengths alone would let it through.
        QTest::newRow("a digit above a one-digit high") << "5" << 0LL << 1LL << refused << -1LL;
    }
    void numbers() {
        QFETCH(QString, text);
        QFETCH(qint64, low);
        QFETCH(qint64, high);
        QFETCH(LeadingZeros, zeros);
        QFETCH(qint64, read);
        // -1 can stand for no number because each row's lowest is 0 or 1.
        QCOMPARE(readNumber(text, low, high, zeros).value_or(-1), read);
    }

    void lines_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("taken"); // one a line: + read, - damaged
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("count"); // -1: none read
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("good lines, any order")
            << QStringList{"pair 3 4", "name a b", "count 12"} << "+++"
            << "a b" << 12LL << "3 4" << QStringList{};
        // The blank after the key makes this a line with an empty value, not a bare key. An unset
        // name also compares equal to "", so the "+" and the absence of name from the missing keys
        // are what prove it was taken.
        QTest::newRow("an empty value") << QStringList{"name "} << "+"
                                        << "" << -1LL << "" << QStringList{"count", "pair"};
        // 1000 is one past count's highest and 0 one below pair's lowest; pair needs exactly two
        // numbers with a single blank between them.
        QTest::newRow("damaged numbers")
            << QStringList{"count x",    "count -1",  "count 1000", "pair 3",
                           "pair 3 4 5", "pair 3  4", "pair 0 4"}
            << "-------"
            << "" << -1LL << "" << QStringList{"name", "count", "pair"};
        // 2^64 would wrap to 0, which count accepts; pair's first number is one past `kMax`.
        QTest::newRow("overflow") << QStringList{"count 18446744073709551616",
                                                 "pair 9223372036854775808 1"}
                                  << "--"
                                  << "" << -1LL << "" << QStringList{"name", "count", "pair"};
        QTest::newRow("a damaged line leaves the key to a later one")
            << QStringList{"count 0x10", "count 16"} << "-+"
            << "" << 16LL << "" << QStringList{"name", "pair"};
        // 2 is a good count by itself, so its "-" comes from the key having been read already, and
        // the 1 stays.
        QTest::newRow("repeated keys: the first counts")
            << QStringList{"count 1", "count 2", "name a", "name b"} << "+-+-"
            << "a" << 1LL << "" << QStringList{"pair"};
        QTest::newRow("an optional key is never missing")
            << QStringList{"pair 1 2", "name a", "count 3"} << "+++"
            << "a" << 3LL << "1 2" << QStringList{};
        // Keys match whole and by case, from the line's first character, and need a blank after
        // them.
        QTest::newRow("unknown and bare keys")
            << QStringList{"colour 3", "count", "Count 1", "", " count 1", "counts 1"} << "------"
            << "" << -1LL << "" << QStringList{"name", "count", "pair"};
    }
    void lines() {
        QFETCH(QStringList, lines);
        QFETCH(QString, taken);
        QFETCH(QString, name);
        QFETCH(qint64, count);
        QFETCH(QString, pair);
        QFETCH(QStringList, missing);
        // Declared before the reader, whose handlers hold references to it, so it outlives them.
        Read read;
        KeyValueReader reader({
            {QLatin1StringView("name"),
             [&](QStringView value) {
                 read.name = value.toString();
                 return true;
             }},
            {QLatin1StringView("count"),
             [&](QStringView value) {
                 const auto n = readNumber(value, 0, 999);
                 // A refused number leaves the earlier count in place.
                 read.count = n.value_or(read.count);
                 return n.has_value();
             }},
            {QLatin1StringView("pair"),
             [&](QStringView value) {
                 const auto n = readNumbers(value, 1, kMax);
                 if (!n || n->size() != 2)
                     return false;
                 // Stored only once both numbers are known to be good, so a damaged line never
                 // leaves half a pair.
                 read.pair = *n;
                 return true;
             }},
            {QLatin1StringView("note"), [](QStringView) { return true; },
             KeyValueReader::Presence::Optional},
        });
        QString seen;
        for (const QString& line : lines)
            seen += reader.take(line) ? u'+' : u'-';
        QCOMPARE(seen, taken);
        QCOMPARE(read.name, name);
        QCOMPARE(read.count, count);
        QStringList pairRead;
        for (const qint64 n : read.pair)
            pairRead << QString::number(n);
        QCOMPARE(pairRead.join(u' '), pair);
        // Compared in order: the rows list the missing keys as they were given to the reader,
        // name, count, pair.
        QStringList left;
        for (const QLatin1StringView key : reader.missing())
            left << key;
        QCOMPARE(left, missing);
    }
};

QTEST_GUILESS_MAIN(TestKeyValueReader)
#include "test_key_value_reader.moc"
