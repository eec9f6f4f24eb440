// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a dictionary file: accepted lines, encodings, line ends, order and failures.
#include "dictionary/dictionary_loader.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <random>

namespace {

QStringList wordsOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::vector<QString> words;
    if (!readDictionaryWords(buffer, words))
        return {QStringLiteral("<read failed>")};
    return QStringList(words.begin(), words.end());
}

} // namespace

class TestDictionaryLoader : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private slots:
    void acceptedLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("crlf") << QByteArray("WORD\r\nWARD\r\n") << QStringList({"WORD", "WARD"});
        QTest::newRow("lf") << QByteArray("WORD\nWARD\n") << QStringList({"WORD", "WARD"});
        QTest::newRow("cr only") << QByteArray("WORD\rWARD\r") << QStringList({"WORD", "WARD"});
        QTest::newRow("no final line end")
            << QByteArray("WORD\r\nWARD") << QStringList({"WORD", "WARD"});
        QTest::newRow("blank lines between")
            << QByteArray("WORD\r\n\r\n\n\rWARD") << QStringList({"WORD", "WARD"});
        QTest::newRow("other lengths and spaces are skipped")
            << QByteArray("CAT\nWORD \n WORD\nWORDS\nWORD\n") << QStringList({"WORD"});
        QTest::newRow("case kept, repeats kept")
            << QByteArray("word\nWORD\nWORD\n") << QStringList({"word", "WORD", "WORD"});
        QTest::newRow("repeats among other words, each as written")
            << QByteArray("WORD\nWARD\nWORD\nword\nWARD\nWORD\n")
            << QStringList({"WORD", "WARD", "WORD", "word", "WARD", "WORD"});
        QTest::newRow("utf-8 counts characters, not bytes")
            << QByteArray("caf\xC3\xA9\n\xC3\xA9t\xC3\xA9\n")
            << QStringList({QString::fromUtf8("caf\xC3\xA9")});
        QTest::newRow("utf-8 byte order mark")
            << QByteArray("\xEF\xBB\xBFWORD\n") << QStringList({"WORD"});
        QTest::newRow("byte order mark past the start is a character")
            << QByteArray("\xEF\xBB\xBFWORD\n\xEF\xBB\xBFWORD\n\xEF\xBB\xBF"
                          "abc\n")
            << QStringList({"WORD", QChar(0xFEFF) + QStringLiteral("abc")});
        QTest::newRow("latin-1 when not utf-8")
            << QByteArray("caf\xE9\nWORD\n")
            << QStringList({QString::fromLatin1("caf\xE9"), "WORD"});
        QTest::newRow("a character outside the basic plane is one")
            << QByteArray("ab\xF0\x9F\x98\x80"
                          "c\n")
            << QStringList({QString::fromUtf8("ab\xF0\x9F\x98\x80"
                                              "c")});
        QTest::newRow("pattern characters are taken as they are")
            << QByteArray("A?C*\n") << QStringList({"A?C*"});
        QTest::newRow("nul bytes only") << QByteArray(100, '\0') << QStringList();
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("very long line then a word")
            << QByteArray(1 << 20, 'x') + "\nWORD" << QStringList({"WORD"});
    }
    void acceptedLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(wordsOf(bytes), expected);
    }

    // Words as players' files hold them: decomposed accents, a stray line from another system,
    // Windows-1252's own characters and files saved as "Unicode" with a byte-order mark.
    void encodingsAndLetters_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QString cafe = QStringLiteral("caf\u00E9"), deja = QStringLiteral("d\u00E9j\u00E0");
        QTest::newRow("NFD accents are letters, words kept in NFC")
            << QString::fromUtf16(u"cafe\u0301\ne\u0300me\nai\u0308e\nde\u0301ja\u0300\n").toUtf8()
            << QStringList({cafe, deja});
        QTest::newRow("one Latin-1 line in a UTF-8 file")
            << QByteArray("caf\xC3\xA9\nbl\xC3\xA9\nd\xE9j\xE0\nv\xC3\xAAt\n")
            << QStringList({cafe, deja});
        QTest::newRow("CP1252 between 0x80 and 0x9F")
            << QByteArray("b\x9C"
                          "uf\n\x80uro\n")
            << QStringList({QStringLiteral("b\u0153uf"), QStringLiteral("\u20ACuro")});
        QTest::newRow("a surrogate out of its pair is no letter")
            << QByteArray("\xFF\xFE\x00\xDC\x00\xD8x\x00y\x00\n\x00", 12) << QStringList();
        QTest::newRow("a letter and a mark with no composed form is not one code point")
            << QString::fromUtf16(u"q\u0301ab\nq\u0301abc\n").toUtf8() << QStringList();
        const QString text = QStringLiteral("caf\u00E9\r\nWORD\nabc\r\n\U0001F600abc\rlast");
        const QStringList wide{cafe, "WORD", QString::fromUcs4(U"\U0001F600abc"), "last"};
        for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                    QStringConverter::Utf32LE, QStringConverter::Utf32BE}) {
            QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
            QTest::newRow(QStringConverter::nameForEncoding(encoding))
                << QByteArray(encoder.encode(text)) << wide;
        }
    }
    void encodingsAndLetters() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(wordsOf(bytes), expected);
    }

    // Said once the list is loaded: lines that are not UTF-8, and a file without a word.
    void notesAfterTheLoad_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("notes");
        const QString notUtf8 = QStringLiteral(
            "Some lines of words.txt are not UTF-8: they were read as Windows-1252 (CP1252).");
        const QString noWords = QStringLiteral("no four-letter words found in words.txt");
        QTest::newRow("UTF-8") << QByteArray("WORD\ncaf\xC3\xA9\n") << 2 << QString();
        QTest::newRow("lines not UTF-8, said once")
            << QByteArray("d\xE9j\xE0\nWORD\nabc\xE9\nn\xE9\n") << 3 << notUtf8;
        QTest::newRow("no four-letter words") << QByteArray("TOO LONG\r\nNO\r\n") << 0 << noWords;
        QTest::newRow("both") << QByteArray("n\xE9\n") << 0 << notUtf8 + "\r\n" + noWords;
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("UTF-16 by its mark")
            << QByteArray(utf16.encode(QStringLiteral("WORD\r\n"))) << 1 << QString();
    }
    void notesAfterTheLoad() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, words);
        QFETCH(QString, notes);
        clsSimpleArray list;
        const DictionaryLoadResult result =
            LoadDictionaryFile(writeFile(QStringLiteral("words.txt"), bytes), list);
        QVERIFY(result.ok);
        QCOMPARE(result.wordCount, words);
        QCOMPARE(result.notes, notes);
    }

    // The letter setting over a few lines, in each form a player's file may take: the words
    // come out the same whatever the encoding, and in the file's order.
    void lettersUnderEachSetting_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<int>("letterCase");
        QTest::addColumn<bool>("only");
        QTest::addColumn<QStringList>("expected");
        const QStringList asWritten{"Anna",     "anna",     "o'er", u"Käse"_qs,
                                    u"Maße"_qs, u"étés"_qs, "etes", u"ÉTÉS"_qs};
        const QStringList lettersOnly{"Anna",     "anna", u"Käse"_qs, u"Maße"_qs,
                                      u"étés"_qs, "etes", u"ÉTÉS"_qs};
        const QStringList ignoreCase{"ANNA", "O'ER", u"KÄSE"_qs, u"MAßE"_qs, u"ÉTÉS"_qs, "ETES"};
        const QStringList ignoreAccents{"ANNA", "O'ER", u"KÄSE"_qs, u"MAßE"_qs, "ETES"};
        for (const char* encoding : {"UTF-8", "NFD", "CP1252", "UTF-16"}) {
            const auto row = [&](const char* rule) -> QTestData& {
                return QTest::addRow("%s, %s", encoding, rule) << QString::fromLatin1(encoding);
            };
            row("as written") << int(LetterCase::AsWritten) << false << asWritten;
            row("letters only") << int(LetterCase::AsWritten) << true << lettersOnly;
            row("ignore case") << int(LetterCase::IgnoreCase) << false << ignoreCase;
            row("ignore case and accents")
                << int(LetterCase::IgnoreAccents) << false << ignoreAccents;
            row("ignore case and accents, letters only")
                << int(LetterCase::IgnoreAccents) << true
                << QStringList{"ANNA", u"KÄSE"_qs, u"MAßE"_qs, "ETES"};
        }
    }
    void lettersUnderEachSetting() {
        QFETCH(QString, encoding);
        QFETCH(int, letterCase);
        QFETCH(bool, only);
        QFETCH(QStringList, expected);
        const QString text = u"Anna\nanna\no'er\nKäse\nMaße\nétés\netes\nÉTÉS\nAnnas\n"_qs;
        QByteArray bytes;
        if (encoding == u"NFD") {
            bytes = text.normalized(QString::NormalizationForm_D).toUtf8();
        } else if (encoding == u"CP1252") {
            bytes = text.toLatin1(); // the same bytes for these letters
        } else if (encoding == u"UTF-16") {
            bytes = QStringEncoder(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom)
                        .encode(text);
        } else {
            bytes = text.toUtf8();
        }
        const LetterRule rule{LetterCase(letterCase), only};
        const std::optional<std::vector<QString>> words =
            readDictionaryFile(writeFile(QStringLiteral("letters.txt"), bytes), rule);
        QVERIFY(words);
        QCOMPARE(QStringList(words->begin(), words->end()), expected);
    }

    // Only a list read as written is offered the setting, and only when it mixes cases.
    void mixedCaseIsToldAfterTheLoad_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("letterCase");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("small letters") << QByteArray("able\nbake\n") << 0 << false;
        QTest::newRow("a name among them") << QByteArray("able\nAnna\n") << 0 << true;
        QTest::newRow("read with case ignored") << QByteArray("able\nAnna\n") << 1 << false;
    }
    void mixedCaseIsToldAfterTheLoad() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, letterCase);
        QFETCH(bool, mixed);
        clsSimpleArray list;
        DictionaryLoadOptions options;
        options.letters.letterCase = LetterCase(letterCase);
        const DictionaryLoadResult result =
            LoadDictionaryFile(writeFile(QStringLiteral("cases.txt"), bytes), list, options);
        QVERIFY(result.ok);
        QCOMPARE(result.mixedCase, mixed);
    }

    // A .dic file with its .aff beside it: the count line passed over, flags and fields cut
    // off, the lines in the encoding the .aff's SET line names.
    void spellingDictionaries_data() {
        QTest::addColumn<QByteArray>("aff");
        QTest::addColumn<QByteArray>("dic");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("count, flags and fields")
            << QByteArray("SET UTF-8\nTRY abc\n")
            << QByteArray("4\nabcd/XY\nefgh\tpo:noun\nijkl st:ijk\nmnopq/X\n")
            << QStringList{"abcd", "efgh", "ijkl"};
        QTest::newRow("a count of four digits is no word")
            << QByteArray("SET UTF-8\n") << QByteArray("1234 \nabcd\n") << QStringList{"abcd"};
        QTest::newRow("no count line") << QByteArray("SET UTF-8\n") << QByteArray("abcd\nefgh\n")
                                       << QStringList{"abcd", "efgh"};
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBFSET UTF-8\n")
                                           << QByteArray("\xEF\xBB\xBF"
                                                         "2\n\xC3\xA9t\xC3\xA9s/S\n")
                                           << QStringList{u"étés"_qs};
        QTest::newRow("Greek in ISO8859-7")
            << QByteArray("SET ISO8859-7\n") << QByteArray("1\n\xDC\xEB\xF6\xE1/A\n")
            << QStringList{u"άλφα"_qs};
        QTest::newRow("Russian in KOI8-R")
            << QByteArray("# comment\nSET KOI8-R\n") << QByteArray("1\n\xA3\xCC\xCB\xC1/I\n")
            << QStringList{u"ёлка"_qs};
        QTest::newRow("Russian in microsoft-cp1251")
            << QByteArray("SET microsoft-cp1251\n") << QByteArray("1\n\xB8\xEB\xEA\xE0\n")
            << QStringList{u"ёлка"_qs};
        QTest::newRow("no SET line: each line by itself")
            << QByteArray("TRY abc\n") << QByteArray("2\ncaf\xE9/S\nd\xC3\xA9j\xC3\xA0\n")
            << QStringList{u"café"_qs, u"déjà"_qs};
    }
    void spellingDictionaries() {
        QFETCH(QByteArray, aff);
        QFETCH(QByteArray, dic);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QFile affFile(dir.filePath(QStringLiteral("xx_XX.aff")));
        QVERIFY(affFile.open(QIODevice::WriteOnly));
        affFile.write(aff);
        affFile.close();
        QFile dicFile(dir.filePath(QStringLiteral("xx_XX.dic")));
        QVERIFY(dicFile.open(QIODevice::WriteOnly));
        dicFile.write(dic);
        dicFile.close();
        const std::optional<std::vector<QString>> words = readDictionaryFile(dicFile.fileName());
        QVERIFY(words);
        QCOMPARE(QStringList(words->begin(), words->end()), expected);
    }

    // Without an .aff beside it a .dic is a word list like any other; an encoding the program
    // does not know is said after the load.
    void dicFilesThatAreNotSpellingDictionaries() {
        clsSimpleArray list;
        const QString plain =
            writeFile(QStringLiteral("plain.dic"), QByteArray("1234\nabcd/XY\nefgh\n"));
        QCOMPARE(readDictionaryFile(plain), (std::vector<QString>{"1234", "efgh"}));
        writeFile(QStringLiteral("odd.aff"), QByteArray("SET ISCII-DEVANAGARI\n"));
        const DictionaryLoadResult result = LoadDictionaryFile(
            writeFile(QStringLiteral("odd.dic"), QByteArray("1\nabcd/X\n")), list);
        QVERIFY(result.ok);
        QCOMPARE(result.wordCount, 1);
        QVERIFY2(result.notes.contains(QLatin1String("ISCII-DEVANAGARI")),
                 qPrintable(result.notes));
    }

    void lineEndSplitAcrossReadBlocks() {
        // CR at the end of one read block and LF at the start of the next are one line end.
        QByteArray bytes(65536 - 5, '\n');
        bytes += "WORD\r\nWARD\n";
        QCOMPARE(wordsOf(bytes), QStringList({"WORD", "WARD"}));
    }

    void entriesAreTwinsInKeyOrder() {
        const std::vector<QString> words{"WORD", "SHIP", "word", "TEAM"};
        const std::vector<QString> entries = shuffledEntries(words, 42);
        QCOMPARE(entries.size(), std::size_t(8));
        QStringList plain, reversed;
        for (const QString& e : entries)
            (e.endsWith(QLatin1Char('*')) ? reversed : plain) << e;
        QCOMPARE(plain.size(), 4);
        for (const QString& w : words) {
            QVERIFY(plain.contains(w));
            QVERIFY(reversed.contains(reversedText(w) + QLatin1Char('*')));
        }
        QCOMPARE(shuffledEntries(words, 42), entries); // a seed repeats its order
    }

    void twinsSortByTextWithinOneKey() {
        // With one word the two entries share the key and sort by text, case ignored.
        QCOMPARE(shuffledEntries({"ABCD"}, 1), std::vector<QString>({"ABCD", "DCBA*"}));
        QCOMPARE(shuffledEntries({"dcba"}, 1), std::vector<QString>({"abcd*", "dcba"}));
    }

    void orderIsThatOfACaseBlindSortOfTheWholeEntry_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("count");
        const QString cased =
            QString::fromUtf8("aAbBzZ\xC3\xA9\xC3\x89\xC3\x9F\xE1\xBA\x9E\xC5\xBF");
        QTest::newRow("beyond the basic plane")
            << cased + QString::fromUcs4(U"\U0001F600", 1) << 300000;
        // Words of the basic plane alone are ordered by a sort of numbers made of their folded
        // letters while a list has at most 256 of them, by comparisons when it has more.
        QTest::newRow("few letters") << cased << 300000;
        QTest::newRow("few letters, many equal words") << QStringLiteral("aAbB") << 600000;
        QString many = cased;
        for (char16_t c = 0x4E00; c < 0x4F00; ++c) // without case: 256 of their own
            many += QChar(c);
        QTest::newRow("more than 256 letters") << many << 300000;
    }

    void orderIsThatOfACaseBlindSortOfTheWholeEntry() {
        // Many words under few keys, with accents, case pairs and (in one row) halves of
        // characters beyond the basic plane, so that the order within a key is decided by text.
        QFETCH(QString, letters);
        QFETCH(int, count);
        std::mt19937 rng(11);
        std::vector<QString> words;
        for (int i = 0; i < count; ++i) {
            QString w;
            for (int j = 0; j < 4; ++j)
                w += letters[std::uniform_int_distribution<int>(0, int(letters.size()) - 1)(rng)];
            words.push_back(w);
        }
        // The same keys drawn again, written in front as five digits, and one stable sort of
        // the whole texts with case ignored.
        std::mt19937_64 generator(9);
        std::uniform_int_distribution<int> keys(1, 99998);
        std::vector<QString> keyed;
        for (const QString& w : words) {
            const QString key = QStringLiteral("%1").arg(keys(generator), 5, 10, QLatin1Char('0'));
            keyed.push_back(key + w);
            keyed.push_back(key + reversedText(w) + QLatin1Char('*'));
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        std::vector<QString> expected;
        for (const QString& k : keyed)
            expected.push_back(k.mid(5));
        QVERIFY(shuffledEntries(words, 9) == expected);
    }

    void ordersDifferBetweenLoads() {
        std::vector<QString> words;
        for (int i = 0; i < 200; ++i)
            words.push_back(QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0')));
        QVERIFY(shuffledEntries(words, freshSeed()) != shuffledEntries(words, freshSeed()));
    }

    void loadFillsTheList() {
        const QString path = writeFile(QStringLiteral("small.txt"), "WORD\r\nSHIP\r\nNO\r\n");
        clsSimpleArray list;
        const DictionaryLoadResult result = LoadDictionaryFile(path, list);
        QVERIFY(result.ok);
        QCOMPARE(result.wordCount, 2);
        QCOMPARE(list.ListCount(), 4);
        for (int i = 0; i < list.ListCount(); ++i)
            QCOMPARE(list.ItemData(i), 0);
        QCOMPARE(dictionaryCaption(path, result.wordCount),
                 QStringLiteral("Dictionary: small.txt (2 words)"));
        QCOMPARE(dictionaryCaption(QStringLiteral("plain"), 0),
                 QStringLiteral("Dictionary: plain (0 words)"));
    }

    // A list of one line repeated millions of times must not hold millions of copies: the
    // entries of four characters (and those with their "*") are held packed, with no string of
    // their own, and a text is made only when asked for.
    void repeatedLinesShareOneText() {
        const QString path = writeFile(QStringLiteral("repeats.txt"),
                                       QByteArray("WXYZ\nABCD\n").repeated(500) + "WXYZ\n");
        clsSimpleArray list;
        QVERIFY(LoadDictionaryFile(path, list).ok);
        QCOMPARE(list.ListCount(), 2 * 1001);
        QMap<QString, int> copies;
        clsSimpleArray::TextBuffer buffer;
        for (int i = 0; i < list.ListCount(); ++i) {
            const QStringView text = list.text(i, buffer);
            QCOMPARE(static_cast<const void*>(text.data()),
                     static_cast<const void*>(buffer.data()));
            ++copies[text.toString()];
        }
        QCOMPARE(copies.keys(), QStringList({"ABCD", "DCBA*", "WXYZ", "ZYXW*"}));
        QCOMPARE(copies.values(), QList<int>({500, 500, 501, 501}));
    }

    void unreadableFileKeepsThePreviousList_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.txt";
        QTest::newRow("a folder") << ".";
        QTest::newRow("a FIFO") << "@fifo";
        QTest::newRow("a link to a device") << "@zero";
        QTest::newRow("a device") << "/dev/zero";
        QTest::newRow("beyond the size limit") << "@huge";
    }
    void unreadableFileKeepsThePreviousList() {
        QFETCH(QString, name);
        if (name == QLatin1String("@fifo")) {
            name = m_dir.filePath(QStringLiteral("fifo.txt"));
            QFile::remove(name);
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        } else if (name == QLatin1String("@zero")) {
            name = m_dir.filePath(QStringLiteral("zero.txt"));
            QFile::remove(name);
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
        } else if (name == QLatin1String("@huge")) {
            // Sparse: one byte past the limit costs no disk.
            name = m_dir.filePath(QStringLiteral("huge.txt"));
            QFile huge(name);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(kMaxDictionaryBytes + 1));
        }
        clsSimpleArray list;
        list.AddItem(QStringLiteral("KEEP"));
        const DictionaryLoadResult result =
            LoadDictionaryFile(QDir(m_dir.path()).absoluteFilePath(name), list);
        QVERIFY(!result.ok);
        QFile::remove(m_dir.filePath(QStringLiteral("huge.txt")));
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(list.ListCount(), 1);
        QCOMPARE(list.List(0), QStringLiteral("KEEP"));
    }

    void utf8Validation_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("abc") << true;
        QTest::newRow("two bytes") << QByteArray("\xC3\xA9") << true;
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("beyond unicode") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("cut short") << QByteArray("\xE2\x82") << false;
        QTest::newRow("stray continuation") << QByteArray("\x80") << false;
    }
    void utf8Validation() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(isValidUtf8(bytes.constData(), std::size_t(bytes.size())), valid);
        // Fed a byte at a time, the answer is the same.
        Utf8Validator v;
        for (char c : bytes)
            v.feed(&c, 1);
        QCOMPARE(v.finish(), valid);
    }

    // The packed load gives the entries the list box of the first design gave: every word under
    // its key as five digits, forwards and reversed with a star, all sorted as texts with case
    // ignored (equal ones in file order), the digits then cut off. Here with characters outside
    // the basic plane, lines of other lengths, a byte-order mark, repeats and mixed case.
    void packedLoadGivesTheListBoxOrder() {
        QByteArray file("\xEF\xBB\xBFWORD\r\nword\nWoRd\r\n");
        const QStringList odd{QString::fromUcs4(U"\U0001F600ab\U0001F601"),
                              "ab\u00E9c",
                              QString::fromUcs4(U"a\U00010400cd"),
                              "\u00C9TRE",
                              "\u00E9tre",
                              "a*b*",
                              "abc",
                              "abcde",
                              " abc",
                              "???*"};
        std::mt19937 rng(4);
        for (int line = 0; line < 3000; ++line) {
            if (line % 3 == 0) {
                file += odd[int(rng() % odd.size())].toUtf8();
            } else {
                for (int c = 0; c < 4; ++c)
                    file += char("AbCdaBcD"[rng() % 8]);
            }
            file += line % 2 ? "\r\n" : "\n";
        }
        const QString path = writeFile(QStringLiteral("mixed.txt"), file);

        clsSimpleArray list;
        DictionaryLoadOptions options;
        options.seed = 77;
        QVERIFY(LoadDictionaryFile(path, list, options).ok);

        std::vector<QString> words;
        for (const QString& line :
             QString::fromUtf8(file.sliced(3)).split(QRegularExpression("\r?\n")))
            if (line.toUcs4().size() == 4)
                words.push_back(line);
        std::mt19937_64 generator(77);
        std::uniform_int_distribution<std::uint32_t> keys(1, 99998);
        QStringList listBox;
        for (const QString& word : words) {
            const QString key =
                QString::number(keys(generator)).rightJustified(5, QLatin1Char('0'));
            listBox << key + word << key + reversedText(word) + QLatin1Char('*');
        }
        std::stable_sort(listBox.begin(), listBox.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QStringList expected;
        for (const QString& entry : listBox)
            expected << entry.mid(5);
        QCOMPARE(QStringList(list.Items().begin(), list.Items().end()), expected);
        QCOMPARE(list.ListCount(), int(2 * words.size()));
    }

    // A file of a few megabytes is read whole and split into lines on several threads, each a
    // run of lines: it must give what reading it line after line gives, however its lines and
    // their ends fall at the places where it is split.
    void largeFileSplitOnThreadsReadsAsLineAfterLine_data() {
        QTest::addColumn<QByteArray>("lineEnds");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("mixed") << QByteArray();
    }
    void largeFileSplitOnThreadsReadsAsLineAfterLine() {
        QFETCH(QByteArray, lineEnds);
        const QList<QByteArray> odd{"\xC3\xA9t\xC3\xA9s", // UTF-8
                                    "\xE9t\xE9s",         // not UTF-8
                                    "\xF0\x9F\x98\x80"
                                    "ab",                // beyond the basic plane
                                    QByteArray(70, 'x'), // too long to be read
                                    "",
                                    "abc",
                                    "abcde",
                                    " abc"};
        const QList<QByteArray> ends =
            lineEnds.isEmpty() ? QList<QByteArray>{"\r\n", "\n", "\r"} : QList{lineEnds};
        std::mt19937 rng(unsigned(lineEnds.size()) + 1);
        QByteArray file("\xEF\xBB\xBFWORD");
        while (file.size() < (3 << 20)) {
            file += ends[qsizetype(rng() % ends.size())];
            if (rng() % 50 == 0) {
                file += odd[qsizetype(rng() % odd.size())];
                if (file.endsWith("ab")) // words not of four units, which differ
                    file += "AbCdEfwxyZ"[rng() % 10];
            } else {
                for (int c = 0; c < 4; ++c)
                    file += "AbCdEfwxyZ"[rng() % 10];
            }
        }
        const QString path = writeFile(QStringLiteral("large.txt"), file);

        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        std::vector<QString> lineByLine;
        QVERIFY(readDictionaryWords(buffer, lineByLine));
        clsSimpleArray list;
        DictionaryLoadOptions options;
        options.seed = 5;
        const DictionaryLoadResult result = LoadDictionaryFile(path, list, options);
        QVERIFY(result.ok);
        QCOMPARE(result.wordCount, int(lineByLine.size()));
        QVERIFY2(result.notes.contains(QLatin1String("not UTF-8")), qPrintable(result.notes));
        const std::vector<QString> entries = shuffledEntries(lineByLine, 5);
        QVERIFY(
            std::equal(entries.begin(), entries.end(), list.Items().begin(), list.Items().end()));
    }

    // Cancel at any turn of the pump, while the file is read, split on threads, keyed, bucketed
    // or ordered: the load stops and the list keeps what it held; left to go on, it loads.
    void cancelAtAnyTurnLeavesTheList() {
        std::mt19937 rng(8);
        QByteArray file;
        constexpr int kLines = 4000000;
        for (int line = 0; line < kLines; ++line) {
            for (int c = 0; c < 4; ++c)
                file += char('a' + rng() % 26);
            file += '\n';
        }
        const QString path = writeFile(QStringLiteral("cancel.txt"), file);
        for (int stopAt = 1;; ++stopAt) {
            QVERIFY(stopAt < 1000);
            clsSimpleArray list;
            list.AddItem(QStringLiteral("KEEP"));
            int turns = 0;
            DictionaryLoadOptions options;
            options.pumpEvents = [] { QThread::msleep(5); };
            options.progress = [&](qint64, qint64) { return ++turns < stopAt; };
            const DictionaryLoadResult result = LoadDictionaryFile(path, list, options);
            if (result.ok) {
                QVERIFY2(stopAt > 1, "the load never turned the pump");
                QCOMPARE(list.ListCount(), 2 * kLines);
                break;
            }
            QVERIFY(result.cancelled);
            QCOMPARE(list.ListCount(), 1);
            QCOMPARE(list.List(0), QStringLiteral("KEEP"));
        }
    }
};

QTEST_GUILESS_MAIN(TestDictionaryLoader)
#include "test_dictionary_loader.moc"
