// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_lines.h"
#include "settings/scheme_file.h"
#include "settings_fixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ColourList = QList<quint32>;

// As a colour this is red 239, green 205, blue 171, which no block in these tests stores, so
// finding it in a table after a call proves that the call left the entry alone. A new fixture must
// not use that colour.
constexpr ColourValue kMarker = 0x00ABCDEF; // an entry no reader has touched

// The block the scheme editor writes for base RGB(200, 180, 140) at contrast 100.
const QStringList kAutumn{"autumn.col",     " 1; 1; 1",       " 240; 240; 240", " 200; 180; 140",
                          " 72; 52; 12",    " 168; 148; 108", " 136; 116; 76",  " 244; 244; 244",
                          " 232; 212; 172", " 244; 244; 204", " 128; 0; 0",     " 255; 0; 0",
                          " 0; 128; 0",     " 0; 255; 0"};
// The same block as kAutumn with CR LF after each line, spelled out in full so that comparing
// bytes against it does not lean on crlfLines. A change to one of the two constants has to be made
// in the other.
const QByteArray kAutumnBytes = "autumn.col\r\n 1; 1; 1\r\n 240; 240; 240\r\n 200; 180; 140\r\n"
                                " 72; 52; 12\r\n 168; 148; 108\r\n 136; 116; 76\r\n"
                                " 244; 244; 244\r\n 232; 212; 172\r\n 244; 244; 204\r\n"
                                " 128; 0; 0\r\n 255; 0; 0\r\n 0; 128; 0\r\n 0; 255; 0\r\n";

// The table starts zeroed because MakeScheme fills entries 0 to 12 and leaves entry 13 as it finds
// it; without the braces that entry would hold garbage.
SchemeTable autumnTable() {
    SchemeTable t{};
    MakeScheme(RGB(200, 180, 140), 100, t);
    return t;
}

QStringList withLine(QStringList block, int entry, const QString& line) {
    block[1 + entry] = line;
    return block;
}

// Gives a reader a table in which it shows how far the reader got: entries it did not set still
// equal kMarker.
SchemeTable markedTable() {
    SchemeTable t;
    t.fill(kMarker);
    return t;
}

// By default the entries past the thirteen stored ones are left out, since a block in the file has
// no line for them. A test that cares about those passes kSchemeColourCount instead.
ColourList listOf(const SchemeTable& t, int count = kStoredSchemeColours) {
    return ColourList(t.begin(), t.begin() + count);
}

// Puts a palette colour in the form the tables use, with red in the low byte. The palette belongs
// to the running application, so expected values are looked up at run time instead of being
// written down as numbers.
ColourValue paletteRgb(QPalette::ColorRole role) {
    const QColor c = QGuiApplication::palette().color(role);
    return RGB(c.red(), c.green(), c.blue());
}

// A program folder holding all.col with the given lines.
struct SchemeFolder {
    // The folder lives as long as this object and is deleted with it, so a path taken from it must
    // not be used once the object is gone.
    QTemporaryDir dir;
    QString path;
    // An empty list creates no file at all, which is how tests get a missing all.col or a place to
    // write their own bytes. The slash is added because allColPath is given a folder that already
    // ends in one.
    explicit SchemeFolder(const QStringList& lines = {}) {
        path = allColPath(dir.path() + u'/');
        if (!lines.isEmpty())
            writeBytes(path, crlfLines(lines));
    }
    QByteArray bytes() const { return readBytes(path); }
    // A file that cannot be read gives an empty list, so a test has to look for a line it expects
    // rather than for the lack of one.
    QStringList lines() const {
        return readTextLines(path, kSchemeFileLimit).value_or(QStringList{});
    }
};

// What the readers give for every listed scheme and a few keys more.
struct SchemeView {
    QStringList names;
    QStringList read; // per key: "ok" or "failed" with the colours read
    // Member by member, so two views are equal only if the names come in the same order and both
    // readers gave the same result and colours for the same sequence of keys.
    friend bool operator==(const SchemeView&, const SchemeView&) = default;
};

// QCOMPARE finds this overload through the argument's type and prints both views when they differ.
// The string is allocated by QTest::toString and released by the test library.
char* toString(const SchemeView& v) {
    return QTest::toString(v.names.join(u'|') + QStringLiteral(" / ") + v.read.join(u'|'));
}

// Records what can be learnt about a scheme file through its three readers: the name list, the
// preview and the loader. The extra keys come first and may repeat a listed name; that does no
// harm, because two views compared with each other are built from the same keys.
SchemeView viewOf(const QString& path, const QStringList& extraKeys) {
    SchemeView v;
    v.names = schemeNames(path);
    QStringList keys = extraKeys;
    for (const QString& name : v.names)
        keys.append(name + ".col");
    for (const QString& key : keys) {
        // A fresh marked table per reader, so that entries set before a failure end up in the view
        // as well, and nothing the preview wrote can pass for something the loader read.
        SchemeTable shown = markedTable();
        const bool previewed = ReadScheme(path, key, shown).ok;
        SchemeTable loaded = markedTable();
        const bool ok = LoadColScheme(path, key, loaded).ok;
        QString entry =
            key + (previewed ? " previewed" : " not previewed") + (ok ? " loaded" : " not loaded");
        // Thirteen colours from the preview, then thirteen from the loader, in hexadecimal. An
        // entry that was not set shows up as abcdef.
        for (const ColourValue c : listOf(shown) + listOf(loaded))
            entry += u' ' + QString::number(c, 16);
        v.read.append(entry);
    }
    return v;
}

// The same file read by a reader that never saw it before: a copy in another folder.
SchemeView freshViewOf(const QString& path, const QStringList& extraKeys) {
    // Must outlive the call to viewOf below: the folder and the copy in it are removed when this
    // goes out of scope, after the view has been built.
    QTemporaryDir other;
    const QString copy = allColPath(other.path() + u'/');
    writeBytes(copy, readBytes(path));
    return viewOf(copy, extraKeys);
}

} // namespace

// Tests the scheme file's readers and editors through real files in temporary folders. Qt Test
// runs the private slots in the order declared here, and a slot ending in _data supplies the rows
// for the slot of the same name without it. Each test builds its own folder, so none depends on
// what an earlier one left on disk. The class is defined in this source file, which is why the moc
// output has to be included at its end.
class SchemeFileTest : public QObject {
    Q_OBJECT
private slots:
    void colourFieldValue_data();
    void colourFieldValue();
    void colourLine_data();
    void colourLine();
    void loadDerivesMenuAndShade_data();
    void loadDerivesMenuAndShade();
    void loadAndPreviewDiffer();
    void readFailures_data();
    void readFailures();
    void previewOfDefaultReadsNoFile();
    void makeScheme_data();
    void makeScheme();
    void channels_data();
    void channels();
    void oleToRgb_data();
    void oleToRgb();
    void blockLines();
    void nameList_data();
    void nameList();
    void add_data();
    void add();
    void addToAFileOfOnlyAMark();
    void rewrite_data();
    void rewrite();
    void rewriteKeepsLatin1LetterEndingTheFile_data();
    void rewriteKeepsLatin1LetterEndingTheFile();
    void failedRewriteLeavesFileWhole_data();
    void failedRewriteLeavesFileWhole();
    void editsActOnTheListedBlock_data();
    void editsActOnTheListedBlock();
    void addDropsColEnding_data();
    void addDropsColEnding();
    void editsKeepOtherBytes_data();
    void editsKeepOtherBytes();
    void unfaithfulFileIsNotRewritten_data();
    void unfaithfulFileIsNotRewritten();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void readersSeeEditsFromOutside();
    void editsLeaveWhatAFreshReadSees_data();
    void editsLeaveWhatAFreshReadSees();
    void rewritesInTheSameTickAreSeen();
    void rewriteKeepsFileModeAndCopy_data();
    void rewriteKeepsFileModeAndCopy();
    void startupFallsBack_data();
    void startupFallsBack();
    void paletteScheme();
};

// The rows pin down how one field turns into a number: blanks and tabs are skipped even between
// digits, reading stops at the first character that cannot continue the number, the result is
// rounded, and then it has to lie between 0 and 2147483647. Text without a number is 0, not an
// error.
void SchemeFileTest::colourFieldValue_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");
    const auto row = [](const char* name, const char* field, qint64 value) {
        QTest::newRow(name) << QString::fromUtf8(field) << true << value;
    };
    // The value column is filled with 0 merely to complete the row; the test compares it for valid
    // fields alone.
    const auto bad = [](const char* name, const char* field) {
        QTest::newRow(name) << QString::fromUtf8(field) << false << qint64(0);
    };
    row("plain", " 128", 128);
    row("blanks and tabs inside", "\t1 2 8 ", 128);
    row("plus sign", "+7", 7);
    row("empty", "", 0);
    row("no number", "abc", 0);
    row("stops at other text", "12abc", 12);
    // The number read is 1.2, since a second point cannot belong to it, and 1.2 rounds to 1.
    row("stops at second point", "1.2.9", 1);
    // A half goes to the even neighbour: 1.5 and 2.5 both give 2, and 0.5 gives 0. Rounding halves
    // upwards would turn the last two into 3 and 1.
    row("half rounds to even, up", "1.5", 2);
    row("half rounds to even, down", "2.5", 2);
    row("half to zero", "0.5", 0);
    row("exponent", "1e2", 100);
    // The letter D introduces an exponent just as E does, so this is 2 times 10, not a 2 followed
    // by other text.
    row("D exponent", "2D1", 20);
    // With no digits after it the letter is not an exponent but the text at which reading stops,
    // which leaves 1.
    row("exponent without digits", "1e", 1);
    row("tiny", "1e-400", 0);
    // The sign is judged after rounding: -0.4 becomes 0 and is accepted, while -5 stays below zero
    // and is refused.
    row("negative rounding to zero", "-0.4", 0);
    // The field reader does not cap at 255. That happens where the colour is put together, as the
    // "above 255" row of colourLine shows.
    row("above 255 kept for the caller", "300", 300);
    row("largest", "2147483647", 2147483647);
    bad("negative", "-5");
    bad("just too large", "2147483648");
    bad("huge", "99999999999999999999");
    // Too large for a double, and refused like other numbers above the limit. Its counterpart
    // 1e-400 is too small for one and counts as 0.
    bad("huge exponent", "1e400");
    bad("huge negative", "-99999999999999999999");
}

void SchemeFileTest::colourFieldValue() {
    QFETCH(QString, field);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // hides the function under test.
    const std::optional<qint64> got = ::colourFieldValue(field);
    QCOMPARE(got.has_value(), valid);
    if (valid)
        QCOMPARE(*got, value);
}

void SchemeFileTest::colourLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<quint32>("colour");
    QTest::newRow("as written") << " 12; 34; 56" << quint32(RGB(12, 34, 56));
    // Fields after the third are ignored, whereas a line with fewer than three makes the reader
    // give up, as readFailures checks with " 1; 2".
    QTest::newRow("four fields") << "12;34;56;78" << quint32(RGB(12, 34, 56));
    QTest::newRow("above 255") << "300; 256; 255" << quint32(RGB(255, 255, 255));
    // Two separators make three fields, so the line is complete, and an empty field counts as 0.
    // The result is black rather than a failure.
    QTest::newRow("empty fields") << ";;" << quint32(0);
    // Rounding to even per channel: 1.5 and 2.5 become 2, 3.5 becomes 4.
    QTest::newRow("halves") << "1.5;2.5;3.5" << quint32(RGB(2, 2, 4));
    QTest::newRow("blanks inside") << "\t1 2;3 4 ;5\t6" << quint32(RGB(12, 34, 56));
    // Past the file's start a byte-order mark is a character, which no number begins with.
    QTest::newRow("a byte-order mark first")
        << QString(QChar(0xFEFF)) + QStringLiteral("24; 225; 0") << quint32(RGB(0, 225, 0));
}

// Both readers take entry 0 the same way.
void SchemeFileTest::colourLine() {
    QFETCH(QString, line);
    QFETCH(quint32, colour);
    // Entry 0 is one that the loader takes as stored. At entry 3 or 5 the loader would pass over
    // the line and the test would show nothing about it.
    SchemeFolder folder(withLine(plainBlock("a.col", 1), 0, line));
    SchemeTable loaded = markedTable();
    QVERIFY(LoadColScheme(folder.path, "a.col", loaded).ok);
    QCOMPARE(loaded[0], colour);
    SchemeTable previewed = markedTable();
    QVERIFY(ReadScheme(folder.path, "a.col", previewed).ok);
    QCOMPARE(previewed[0], colour);
}

// The loader computes entry 3, the menu, from entry 2, and entry 5, the shade, from entry 4,
// channel by channel. For the menu a channel above 224 becomes 254, otherwise 32 is added with 255
// as the cap. For the shade a channel above 32 loses 32, otherwise it becomes 8.
void SchemeFileTest::loadDerivesMenuAndShade_data() {
    QTest::addColumn<QString>("entry2");
    QTest::addColumn<QString>("entry4");
    QTest::addColumn<quint32>("menu");
    QTest::addColumn<quint32>("shade");
    // Both sides of each limit. Menu: 224 + 32 is 256, capped to 255, but 225 is past the limit
    // and gives 254, and 0 gives 32. Shade: 33 - 32 is 1, while 32 and 0 give 8.
    QTest::newRow("limits of the rules")
        << " 224; 225; 0"
        << " 33; 32; 0" << quint32(RGB(255, 254, 32)) << quint32(RGB(1, 8, 8));
    // Menu 0 + 32 is 32; shade 255 - 32 is 223.
    QTest::newRow("black and white")
        << " 0; 0; 0"
        << " 255; 255; 255" << quint32(RGB(32, 32, 32)) << quint32(RGB(223, 223, 223));
    // 300 lies above 224 and gives 254, and 10 gives 42. In the shade 1 and 0 become the fixed 8,
    // and 40 reaches the same 8 by subtraction.
    QTest::newRow("stored above 255")
        << " 300; 10; 10"
        << " 1; 0; 40" << quint32(RGB(254, 42, 42)) << quint32(RGB(8, 8, 8));
}

void SchemeFileTest::loadDerivesMenuAndShade() {
    QFETCH(QString, entry2);
    QFETCH(QString, entry4);
    QFETCH(quint32, menu);
    QFETCH(quint32, shade);
    // The stored entries 3 and 5 are not even colour lines: loading never reads them.
    QStringList block = plainBlock("odd.col", 1);
    block = withLine(withLine(block, 2, entry2), 4, entry4);
    block = withLine(withLine(block, 3, "x"), 5, "");
    SchemeFolder folder(block);

    SchemeTable t = markedTable();
    const SchemeLoadResult result = LoadColScheme(folder.path, "odd.col", t);
    QVERIFY(result.ok);
    QVERIFY(result.message.isEmpty());
    QCOMPARE(t[3], menu);
    QCOMPARE(t[5], shade);
    QCOMPARE(t[6], RGB(19, 20, 21));
    // Entry 13 has no line in the block, so a successful load leaves it as it was. A caller that
    // uses it must set it some other way.
    QCOMPARE(t[13], kMarker);
}

// Stored entries 3 and 5 that disagree with the derived ones: the preview shows what is stored,
// the loader derives them from entries 2 and 4.
void SchemeFileTest::loadAndPreviewDiffer() {
    SchemeFolder folder(withLine(withLine(kAutumn, 3, " 9; 9; 9"), 5, " 7; 7; 7"));
    SchemeTable previewed = markedTable();
    const SchemePreviewResult result = ReadScheme(folder.path, "autumn.col", previewed);
    QVERIFY(result.ok);
    // The preview reports entry 2 as the base colour, the one MakeScheme would be given to build
    // this scheme again.
    QCOMPARE(result.base, RGB(200, 180, 140));
    QCOMPARE(previewed[3], RGB(9, 9, 9));
    QCOMPARE(previewed[5], RGB(7, 7, 7));
    QCOMPARE(previewed[13], kMarker);

    SchemeTable loaded = markedTable();
    QVERIFY(LoadColScheme(folder.path, "autumn.col", loaded).ok);
    // Menu from entry 2: 200, 180, 140 plus 32 each. Shade on the next line from entry 4: 168,
    // 148, 108 minus 32 each.
    QCOMPARE(loaded[3], RGB(232, 212, 172));
    QCOMPARE(loaded[5], RGB(136, 116, 76));

    // With the two derived entries evened out, the comparison that follows proves that the readers
    // agree on the remaining eleven.
    previewed[3] = loaded[3];
    previewed[5] = loaded[5];
    QCOMPARE(listOf(previewed), listOf(loaded));
}

// A reader writes entries into the caller's table as it goes and does not undo them when it fails,
// so after a failure the table may be partly changed. The last column counts the entries set by
// then.
void SchemeFileTest::readFailures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fileMissing");
    QTest::addColumn<int>("setBefore"); // entries set before the reader gave up
    QTest::newRow("unknown name") << "nope.col" << false << 0;
    QTest::newRow("key is case-sensitive") << "Autumn.col" << false << 0;
    QTest::newRow("file missing") << "autumn.col" << true << 0;
    // Entry 0 is good and entry 1 has two fields, so one entry is set.
    QTest::newRow("line with two fields") << "two.col" << false << 1;
    // Entry 7 fails, after entries 0 to 6 were set. For the loader these include entries 3 and 5,
    // so it derives them in their turn and not at the end.
    QTest::newRow("number too large") << "big.col" << false << 7;
    QTest::newRow("negative number") << "neg.col" << false << 0;
    // The header and ten colour lines are there, then the file ends, so entries 0 to 9 are set.
    QTest::newRow("block cut short") << "short.col" << false << 10;
}

void SchemeFileTest::readFailures() {
    QFETCH(QString, name);
    QFETCH(bool, fileMissing);
    QFETCH(int, setBefore);
    // short.col has to stay last: its block is cut off by the end of the file, and with another
    // block after it the next line read would be that block's header.
    SchemeFolder folder(kAutumn + withLine(plainBlock("two.col", 1), 1, " 1; 2") +
                        withLine(plainBlock("big.col", 1), 7, " 99999999999999999999; 0; 0") +
                        withLine(plainBlock("neg.col", 1), 0, " -5; 0; 0") +
                        plainBlock("short.col", 1).mid(0, 11));
    if (fileMissing)
        QVERIFY(QFile::remove(folder.path));

    // Runs over the whole table, also past the stored entries. A failing QVERIFY2 leaves this
    // lambda alone, not the test; the failure is recorded and the test goes on to the next reader.
    const auto checkEntries = [&](const SchemeTable& t) {
        for (int i = 0; i < kSchemeColourCount; ++i)
            QVERIFY2((t[i] == kMarker) == (i >= setBefore), qPrintable(QString::number(i)));
    };
    SchemeTable loaded = markedTable();
    const SchemeLoadResult load = LoadColScheme(folder.path, name, loaded);
    QVERIFY(!load.ok);
    // The loader's message spells "Colour" and the preview's below spells "Color". Both texts are
    // compared exactly, so making them alike in the program breaks this test.
    QCOMPARE(load.message, "Colour Scheme: " + name + " not found");
    checkEntries(loaded);

    SchemeTable previewed = markedTable();
    const SchemePreviewResult preview = ReadScheme(folder.path, name, previewed);
    QVERIFY(!preview.ok);
    QCOMPARE(preview.base, ColourValue(0));
    QCOMPARE(preview.message, "Color Scheme: " + name + " not found");
    checkEntries(previewed);
}

void SchemeFileTest::previewOfDefaultReadsNoFile() {
    SchemeFolder folder; // no file at all
    SchemeTable t = markedTable();
    // This key is recognised whatever its case, unlike keys looked up in the file, and before the
    // file is opened: the folder is empty and the preview still succeeds.
    const SchemePreviewResult result = ReadScheme(folder.path, "Default.COL", t);
    QVERIFY(result.ok);
    // The entry holds a reference to a system colour, not red, green and blue, so it has to go
    // through OleToRgb before its channels mean anything.
    QVERIFY(t[2] & kSystemColourFlag);
    QCOMPARE(t[4], t[2]);
    QCOMPARE(t[3], ColourValue(0));
    QCOMPARE(result.base, t[2]);
    // The default preview sets entries 2, 3 and 4 but not entry 0. A caller that reuses a table
    // therefore still sees the earlier scheme's entry there.
    QCOMPARE(t[0], kMarker);
    QCOMPARE(OleToRgb(t[2]), paletteRgb(QPalette::Base));
}

// Entries 3 to 8 are the base shifted by a share of the contrast c, in this order: -1.28c, -0.32c,
// -0.64c, +1.28c, +0.32c, +0.64c. Each channel is then rounded and kept between 1 and 244. At
// contrast 100 the shifts are 128, 32 and 64, so red 200 gives 72, 168, 136, 244, 232 and 244.
void SchemeFileTest::makeScheme_data() {
    QTest::addColumn<quint32>("base");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<ColourList>("entries3to8");
    const auto grey = [](int v) { return quint32(RGB(v, v, v)); };
    QTest::newRow("autumn at 100")
        << quint32(RGB(200, 180, 140)) << 100
        << ColourList{RGB(72, 52, 12),    RGB(168, 148, 108), RGB(136, 116, 76),
                      RGB(244, 244, 244), RGB(232, 212, 172), RGB(244, 244, 204)};
    // With no shift the six entries equal the base, apart from the limits: 255 comes down to 244
    // and 0 goes up to 1.
    QTest::newRow("contrast 0 clamps the base")
        << quint32(RGB(255, 255, 0)) << 0 << ColourList(6, RGB(244, 244, 1));
    QTest::newRow("white base at 0") << grey(255) << 0 << ColourList(6, grey(244));
    // A negative contrast turns the signs round. Red 100 gives 228 in entry 3, and in entry 6 it
    // would be -28, which the lower limit makes 1.
    QTest::newRow("contrast -100 swaps light and dark")
        << quint32(RGB(100, 150, 200)) << -100
        << ColourList{RGB(228, 244, 244), RGB(132, 182, 232), RGB(164, 214, 244),
                      RGB(1, 22, 72),     RGB(68, 118, 168),  RGB(36, 86, 136)};
    // The shifts are 384, 96 and 192. From 128 only the middle one stays inside the limits, giving
    // 32 and 224; the others end at 1 or 244.
    QTest::newRow("contrast 300 hits both limits")
        << grey(128) << 300
        << ColourList{grey(1), grey(32), grey(1), grey(244), grey(224), grey(244)};
    // The shifts are 42.24, 10.56 and 21.12. Entry 3 is 57.76, rounded to 58, and entry 4 is
    // 89.44, rounded to 89; cutting off the fraction would give 57 for the first.
    QTest::newRow("contrast 33 rounds to nearest")
        << grey(100) << 33
        << ColourList{grey(58), grey(89), grey(79), grey(142), grey(111), grey(121)};
}

void SchemeFileTest::makeScheme() {
    QFETCH(quint32, base);
    QFETCH(int, contrast);
    QFETCH(ColourList, entries3to8);
    SchemeTable t = markedTable();
    MakeScheme(base, contrast, t);
    // The base goes into entry 2 unclamped, so a white base stays 255 there although the entries
    // derived from it stop at 244. The two colours before it and the four at the end do not depend
    // on base or contrast.
    const ColourList expected =
        ColourList{RGB(1, 1, 1), RGB(240, 240, 240), base} + entries3to8 +
        ColourList{RGB(128, 0, 0), RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 255, 0)};
    QCOMPARE(listOf(t), expected);
    QCOMPARE(t[13], kMarker);
}

void SchemeFileTest::channels_data() {
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<int>("red"); // -1: not a channel byte
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("plain") << quint32(RGB(12, 34, 56)) << 12 << 34 << 56;
    QTest::newRow("white") << quint32(0xFFFFFF) << 255 << 255 << 255;
    // With the top bit set the number names a system colour, and none of the three functions finds
    // a channel in it.
    QTest::newRow("system colour") << quint32(0x8000000F) << -1 << -1 << -1;
    // Red and green are read from the two low bytes and are 0. What lies above them is 0x100, or
    // 256, which is no byte, so blue has no value.
    QTest::newRow("fourth byte set") << quint32(0x01000000) << 0 << 0 << -1;
}

void SchemeFileTest::channels() {
    QFETCH(quint32, colour);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QCOMPARE(RedOf(colour).value_or(-1), red);
    QCOMPARE(GreenOf(colour).value_or(-1), green);
    QCOMPARE(BlueOf(colour).value_or(-1), blue);
}

void SchemeFileTest::blockLines() {
    SchemeTable t = autumnTable();
    QCOMPARE(schemeBlockLines("autumn.col", t), kAutumn);

    t[2] = kSystemColourFlag | 15; // button face, as after the "default.col" preview
    // Looked up before the block is written because the writer resolves system colours: the file
    // gets the numbers the palette gives now, not the reference, and so it does not follow a later
    // change of theme.
    const ColourValue face = paletteRgb(QPalette::Button);
    const QString faceLine = QStringLiteral(" %1; %2; %3")
                                 .arg(face & 0xFF)
                                 .arg((face >> 8) & 0xFF)
                                 .arg((face >> 16) & 0xFF);
    // Index 3 is entry 2, one further because of the header. value() returns an empty string for a
    // block that is too short, which fails the comparison instead of stopping the program.
    QCOMPARE(schemeBlockLines("autumn.col", t).value(3), faceLine);

    // A colour that cannot be resolved is written as black, so the block still has its thirteen
    // readable lines.
    t[4] = 0x01000000; // no palette to look it up in
    QCOMPARE(schemeBlockLines("autumn.col", t).value(5), " 0; 0; 0");
}

void SchemeFileTest::oleToRgb_data() {
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<int>("role"); // -1: the expected value is given
    QTest::addColumn<quint32>("expected");
    QTest::newRow("plain") << quint32(RGB(1, 2, 3)) << -1 << quint32(RGB(1, 2, 3));
    // The low byte picks the system colour: 5, 15 and 8 in these three rows. The 0 in the last
    // column is replaced in the test by the palette's colour for the role.
    QTest::newRow("window background") << quint32(0x80000005) << int(QPalette::Base) << quint32(0);
    QTest::newRow("button face") << quint32(0x8000000F) << int(QPalette::Button) << quint32(0);
    QTest::newRow("window text") << quint32(0x80000008) << int(QPalette::Text) << quint32(0);
    // The flag is set but no system colour has the number 31, so the result is black. A caller
    // cannot tell this from a real black.
    QTest::newRow("no such system colour") << quint32(0x8000001F) << -1 << quint32(0);
    QTest::newRow("palette entry") << quint32(0x01000005) << -1 << quint32(0);
    QTest::newRow("the point query's no colour") << quint32(0xFFFFFFFF) << -1 << quint32(0);
}

void SchemeFileTest::oleToRgb() {
    QFETCH(quint32, colour);
    QFETCH(int, role);
    QFETCH(quint32, expected);
    if (role >= 0)
        expected = paletteRgb(QPalette::ColorRole(role));
    QCOMPARE(OleToRgb(colour), expected);
}

// A line is a header if it ends in ".col" in small letters with something in front of it. The list
// gives it without that ending, in file order.
void SchemeFileTest::nameList_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("file order, colour lines skipped")
        << kAutumn + plainBlock("sea.col", 1) << QStringList{"autumn", "sea"};
    QTest::newRow("the header without its .col ending")
        << plainBlock("my.colours.col", 1) << QStringList{"my.colours"};
    QTest::newRow(".col is case-sensitive") << plainBlock("Sea.COL", 1) << QStringList{};
    QTest::newRow(".col not at the end") << plainBlock("sea.col x", 1) << QStringList{};
    QTest::newRow("a bare .col names nothing") << plainBlock(".col", 1) << QStringList{};
    QTest::newRow("names differing in case are two")
        << plainBlock("sand.col", 1) + plainBlock("Sand.col", 2) << QStringList{"sand", "Sand"};
    // The second block is still in the file but cannot be told apart by name, so the list has one
    // entry for the two.
    QTest::newRow("a repeated header is listed once")
        << plainBlock("sea.col", 1) + plainBlock("sea.col", 2) << QStringList{"sea"};
}

void SchemeFileTest::nameList() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, names);
    SchemeFolder folder(lines);
    QCOMPARE(schemeNames(folder.path), names);
    // The names have just been read once, so the empty list that follows also shows that a kept
    // reading is dropped when the file goes away.
    QVERIFY(QFile::remove(folder.path));
    QCOMPARE(schemeNames(folder.path), QStringList{});
}

void SchemeFileTest::add_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fileMissing");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    // The header is stored in small letters, as autumn.col, while the message repeats the name as
    // typed.
    QTest::newRow("new name") << "Autumn" << false << true << "Color Scheme: Autumn added";
    QTest::newRow("new file") << "Autumn" << true << true << "Color Scheme: Autumn added";
    // Adding ignores case when it looks for an existing scheme; replacing and deleting do not, as
    // the rows of rewrite show.
    QTest::newRow("exists, case ignored")
        << "SEA" << false << false << "Color Scheme: SEA already exists";
    // An empty name is refused without a text, so a caller must look at ok and not take an empty
    // message for success.
    QTest::newRow("empty name") << "" << false << false << "";
}

void SchemeFileTest::add() {
    QFETCH(QString, name);
    QFETCH(bool, fileMissing);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    SchemeFolder folder(plainBlock("sea.col", 1));
    if (fileMissing)
        QVERIFY(QFile::remove(folder.path));
    // Taken after the file may have been removed, so in the "new file" row the expected result is
    // the new block alone.
    const QByteArray before = folder.bytes();

    const SchemeEditResult result = AddScheme(folder.path, name, autumnTable());
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.message, message);
    QCOMPARE(folder.bytes(), ok ? before + kAutumnBytes : before);
    QCOMPARE(schemeNames(folder.path).contains("autumn"), ok);
}

// A file of nothing but a byte-order mark holds no line to end: the block is its first line.
void SchemeFileTest::addToAFileOfOnlyAMark() {
    SchemeFolder folder;
    writeBytes(folder.path, "\xEF\xBB\xBF");
    QVERIFY(AddScheme(folder.path, "Autumn", autumnTable()).ok);
    // No CR LF goes between the mark and the block, although one is added after a last line that
    // lacks its end.
    QCOMPARE(folder.bytes(), "\xEF\xBB\xBF" + kAutumnBytes);
}

void SchemeFileTest::rewrite_data() {
    QTest::addColumn<bool>("remove");  // else replace
    QTest::addColumn<QString>("name"); // as the name list gives it
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after"); // the whole file afterwards
    const QStringList sea = plainBlock("sea.col", 1);
    const QStringList tail = plainBlock("tail.col", 50);
    const QStringList all = kAutumn + sea + tail;
    // Replacing changes the thirteen colour lines and keeps the header, so the scheme keeps its
    // name and its place in the list.
    const QStringList newSea = QStringList{"sea.col"} + kAutumn.mid(1);
    QTest::newRow("replace keeps position")
        << false << "sea" << true << "Color Scheme: sea.col replaced" << kAutumn + newSea + tail;
    QTest::newRow("replace unknown is not done")
        << false << "nope" << false << "Color Scheme: nope.col not found" << all;
    QTest::newRow("replace in another case is not done")
        << false << "Sea" << false << "Color Scheme: Sea.col not found" << all;
    QTest::newRow("replace nothing selected")
        << false << "" << false << "Select a color scheme to replace" << all;
    QTest::newRow("delete") << true << "sea" << true << "Color Scheme: sea.col deleted"
                            << kAutumn + tail;
    QTest::newRow("delete last") << true << "tail" << true << "Color Scheme: tail.col deleted"
                                 << kAutumn + sea;
    QTest::newRow("delete unknown is not done")
        << true << "nope" << false << "Color Scheme: nope.col not found" << all;
    QTest::newRow("delete in another case is not done")
        << true << "SEA" << false << "Color Scheme: SEA.col not found" << all;
    // The test passes autumn.col as the scheme in use. The refusal comes before anything is
    // written, so no newall.cox appears either.
    QTest::newRow("delete scheme in use")
        << true << "autumn" << false << "Cannot delete currently active Color Scheme" << all;
    QTest::newRow("delete nothing selected")
        << true << "" << false << "Select a color scheme to delete" << all;
}

void SchemeFileTest::rewrite() {
    QFETCH(bool, remove);
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    // Has to be the same three blocks as "all" in the data function, which serves as the expected
    // content wherever an edit is refused.
    SchemeFolder folder(kAutumn + plainBlock("sea.col", 1) + plainBlock("tail.col", 50));

    const SchemeEditResult result = remove ? DeleteScheme(folder.path, name, "autumn.col")
                                           : ReplaceScheme(folder.path, name, autumnTable());
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.message, message);
    QCOMPARE(folder.bytes(), crlfLines(after));
    // The copy the rewrite went through stays behind, holding the same.
    QCOMPARE(QFileInfo::exists(newAllCoxPath(folder.path)), ok);
    // Holds for refused edits too: an unknown or empty name is neither listed nor a header in the
    // expected lines, so both sides are false.
    QCOMPARE(schemeNames(folder.path).contains(name), after.contains(name + ".col"));
    if (ok)
        QCOMPARE(readBytes(newAllCoxPath(folder.path)), crlfLines(after));
}

void SchemeFileTest::rewriteKeepsLatin1LetterEndingTheFile_data() {
    QTest::addColumn<QString>("op");
    QTest::newRow("add") << "add";
    QTest::newRow("replace") << "replace";
    QTest::newRow("delete") << "delete";
}

// A single Latin-1 byte at the very end is not the start of a UTF-8 character still to come:
// the file is Latin-1, and the letter is written back.
void SchemeFileTest::rewriteKeepsLatin1LetterEndingTheFile() {
    QFETCH(QString, op);
    SchemeFolder folder;
    // The letter is the last byte of the file, with no line end after it. 0xE9 could begin a
    // three-byte UTF-8 character, so a decoder that waits for the rest would lose it without
    // reporting an error.
    writeBytes(folder.path, crlfLines(kAutumn + plainBlock("sea.col", 1)) + "Jos\xe9");
    const SchemeEditResult result = op == "add" ? AddScheme(folder.path, "New", autumnTable())
                                    : op == "replace"
                                        ? ReplaceScheme(folder.path, "sea", autumnTable())
                                        : DeleteScheme(folder.path, "sea", "xp.col");
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(folder.lines().contains(QStringLiteral("Jos\u00e9")));
}

void SchemeFileTest::failedRewriteLeavesFileWhole_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    // The readers' key, the name with ".col", follows on a line of its own. A block that is not
    // there is told differently from one that cannot be rewritten.
    const QString update = "Error in updating Color Scheme:\r\n";
    for (const char* op : {"replace", "delete"}) {
        QTest::addRow("%s, block cut short", op) << op << "short" << update + "short.col";
        QTest::addRow("%s, block not there", op)
            << op << "unknown" << QStringLiteral("Color Scheme: gone.col not found");
        QTest::addRow("%s, newall.cox unwritable", op) << op << "cox" << update + "sea.col";
        QTest::addRow("%s, read-only folder", op) << op << "readonly" << update + "sea.col";
        QTest::addRow("%s, no scheme file", op) << op << "missing" << update + "sea.col";
    }
    QTest::newRow("add, read-only folder") << "add"
                                           << "readonly"
                                           << "Error in adding Color Scheme:\r\nnew.col";
    QTest::newRow("add, scheme file unreadable") << "add"
                                                 << "unreadable"
                                                 << "Error in adding Color Scheme:\r\nnew.col";
}

void SchemeFileTest::failedRewriteLeavesFileWhole() {
    QFETCH(QString, op);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    // The last block has its header and four colour lines, so the editors find the name but not a
    // whole block. Replacing or deleting thirteen lines from there would run past the end of the
    // file.
    SchemeFolder folder(kAutumn + plainBlock("sea.col", 1) + plainBlock("short.col", 1).mid(0, 5));
    if (fault == "missing")
        QVERIFY(QFile::remove(folder.path));
    // A folder in the place of newall.cox keeps the copy from being written, whatever rights the
    // user has, and the rewrite must then leave all.col alone.
    if (fault == "cox")
        QVERIFY(QDir(folder.dir.path()).mkdir("newall.cox"));
    if (fault == "unreadable") {
        QVERIFY(QFile::remove(folder.path));
        QVERIFY(QDir(folder.dir.path()).mkdir("all.col"));
    }
    // A user who may write regardless of permissions, such as root, would see the edit succeed, so
    // the case is skipped instead of reported as a failure.
    if (fault == "readonly" && !makeReadOnly(folder.dir.path()))
        QSKIP("permissions do not stop writes for this user");
    const QByteArray before = folder.bytes();

    const QString name = fault == "short"     ? "short"
                         : fault == "unknown" ? "gone"
                         : op == "add"        ? "New"
                                              : "sea";
    SchemeTable t{};
    MakeScheme(RGB(10, 20, 30), 100, t);
    SchemeEditResult result;
    if (op == "replace")
        result = ReplaceScheme(folder.path, name, t);
    else if (op == "delete")
        result = DeleteScheme(folder.path, name, "xp.col");
    else
        result = AddScheme(folder.path, name, t);
    // Done before the checks, because a failing check returns at once and the temporary folder
    // could then not be cleared away.
    makeWritable(folder.dir.path());

    QVERIFY(!result.ok);
    QCOMPARE(result.message, message);
    QCOMPARE(folder.bytes(), before);
    // An edit that fails for want of a scheme file must not leave an empty one behind.
    QCOMPARE(QFileInfo::exists(folder.path), fault != "missing");
}

void SchemeFileTest::editsActOnTheListedBlock_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("after");
    // Different start values, 1 and 100, let the tests tell from a colour or from the bytes which
    // of the two blocks was acted on.
    const QStringList lower = plainBlock("sand.col", 1);
    const QStringList upper = plainBlock("Sand.col", 100);
    const QStringList newUpper = QStringList{"Sand.col"} + kAutumn.mid(1);
    const QStringList newLower = QStringList{"sand.col"} + kAutumn.mid(1);
    QTest::newRow("delete Sand") << "delete"
                                 << "Sand"
                                 << "Color Scheme: Sand.col deleted" << lower;
    QTest::newRow("delete sand") << "delete"
                                 << "sand"
                                 << "Color Scheme: sand.col deleted" << upper;
    QTest::newRow("replace Sand") << "replace"
                                  << "Sand"
                                  << "Color Scheme: Sand.col replaced" << lower + newUpper;
    QTest::newRow("replace sand") << "replace"
                                  << "sand"
                                  << "Color Scheme: sand.col replaced" << newLower + upper;
}

// Two schemes whose names differ only in case: every edit acts on the one named, and the
// readers find that same block.
void SchemeFileTest::editsActOnTheListedBlock() {
    QFETCH(QString, op);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
    SchemeFolder folder(plainBlock("sand.col", 1) + plainBlock("Sand.col", 100));
    QCOMPARE(schemeNames(folder.path), (QStringList{"sand", "Sand"}));
    SchemeTable shown = markedTable();
    QVERIFY(ReadScheme(folder.path, name + ".col", shown).ok);
    // plainBlock starts entry 0 with its start value, so Sand gives 100, 101, 102 and sand gives
    // 1, 2, 3.
    QCOMPARE(shown[0], name == "Sand" ? RGB(100, 101, 102) : RGB(1, 2, 3));

    const SchemeEditResult result = op == "delete"
                                        ? DeleteScheme(folder.path, name, "xp.col")
                                        : ReplaceScheme(folder.path, name, autumnTable());
    QVERIFY(result.ok);
    QCOMPARE(result.message, message);
    QCOMPARE(folder.bytes(), crlfLines(after));
    // The scheme in use is refused only under its own name.
    const QString other = name == "Sand" ? "sand" : "Sand";
    if (op == "delete")
        QCOMPARE(DeleteScheme(folder.path, other, other + ".col").message,
                 QStringLiteral("Cannot delete currently active Color Scheme"));
}

void SchemeFileTest::addDropsColEnding_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("message");
    QTest::newRow("x.col") << "x.col"
                           << "x"
                           << "Color Scheme: x added";
    // The ending is recognised in either case and dropped once. The message keeps the typed
    // capital, while the stored header, and so the list, has the small letter.
    QTest::newRow("X.COL") << "X.COL"
                           << "x"
                           << "Color Scheme: X added";
    QTest::newRow("x.col.col drops one") << "x.col.col"
                                         << "x.col"
                                         << "Color Scheme: x.col added";
    QTest::newRow("my.colours") << "my.colours"
                                << "my.colours"
                                << "Color Scheme: my.colours added";
}

// What Add stores can be previewed, applied and deleted under the name it lists.
void SchemeFileTest::addDropsColEnding() {
    QFETCH(QString, typed);
    QFETCH(QString, listed);
    QFETCH(QString, message);
    SchemeFolder folder(plainBlock("sea.col", 1));
    const SchemeEditResult added = AddScheme(folder.path, typed, autumnTable());
    QVERIFY(added.ok);
    QCOMPARE(added.message, message);
    QCOMPARE(schemeNames(folder.path), (QStringList{"sea", listed}));
    SchemeTable t = markedTable();
    QVERIFY(LoadColScheme(folder.path, listed + ".col", t).ok);
    QVERIFY(ReadScheme(folder.path, listed + ".col", t).ok);
    QCOMPARE(t[2], RGB(200, 180, 140));
    const SchemeEditResult deleted = DeleteScheme(folder.path, listed, "sea.col");
    QVERIFY(deleted.ok);
    // Adding and then deleting gives back the file byte for byte, with no line end or blank line
    // left over.
    QCOMPARE(folder.bytes(), crlfLines(plainBlock("sea.col", 1)));
    // Nothing remains once the ending is dropped, so this is refused with an empty message just
    // like an empty name.
    QCOMPARE(AddScheme(folder.path, ".col", autumnTable()).message, QString());
}

void SchemeFileTest::editsKeepOtherBytes_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QByteArray>("head"); // stays byte for byte
    QTest::addColumn<QByteArray>("tail"); // stays byte for byte
    QTest::addColumn<QString>("newName"); // how the new or replaced header reads back
    // UTF-8 names, then one stray byte: the whole file reads as Latin-1.
    const QByteArray accented = crlfLines(plainBlock(QStringLiteral("caf\u00e9.col"), 1)) +
                                crlfLines(plainBlock(QStringLiteral("gr\u00fcn.col"), 4)) +
                                "stray \x96 byte\r\n";
    const QByteArray lf = crlfLines(plainBlock("lf.col", 7)).replace("\r\n", "\n");
    const QByteArray bom = "\xEF\xBB\xBF" + crlfLines(plainBlock("first.col", 9));
    // Cuts off the final CR LF, so that the file's last colour line has no end.
    const QByteArray noEnd = crlfLines(plainBlock("end.col", 3)).chopped(2);
    QTest::newRow("add to Latin-1") << "add" << accented << QByteArray() << "new";
    QTest::newRow("add after a last line without its end")
        << "add" << noEnd << QByteArray() << "new";
    QTest::newRow("add to LF lines") << "add" << lf << QByteArray() << "new";
    QTest::newRow("add after a byte-order mark") << "add" << bom << QByteArray() << "new";
    QTest::newRow("replace in Latin-1") << "replace" << accented << lf << "sea";
    QTest::newRow("replace between LF lines") << "replace" << lf << lf << "sea";
    QTest::newRow("delete in Latin-1") << "delete" << accented << lf << "";
    QTest::newRow("delete after a byte-order mark") << "delete" << bom << noEnd << "";
}

void SchemeFileTest::editsKeepOtherBytes() {
    QFETCH(QString, op);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    QFETCH(QString, newName);
    SchemeFolder folder;
    const QByteArray sea = crlfLines(plainBlock("sea.col", 1));
    // For an add the file is the head alone, since the new block goes to the end. The other two
    // edits work on the sea block between head and tail.
    writeBytes(folder.path, op == "add" ? head : head + sea + tail);
    const QStringList namesBefore = schemeNames(folder.path);
    const SchemeEditResult result = op == "add" ? AddScheme(folder.path, "New", autumnTable())
                                    : op == "replace"
                                        ? ReplaceScheme(folder.path, "sea", autumnTable())
                                        : DeleteScheme(folder.path, "sea", "xp.col");
    QVERIFY2(result.ok, qPrintable(result.message));
    const QByteArray after = folder.bytes();
    // A line end is added only where the last line lacks one. A file with LF lines ends in a line
    // feed and gets none, yet the block added to it still has CR LF.
    const QByteArray sep = op == "add" && !head.endsWith("\n") ? "\r\n" : "";
    QByteArray block = kAutumnBytes;
    // The expected bytes are the autumn block under another header. For a delete the new name is
    // empty and the block goes unused.
    block.replace("autumn.col", newName.toUtf8() + ".col");
    if (op == "add")
        QCOMPARE(after, head + sep + block);
    else if (op == "replace")
        QCOMPARE(after, head + block + tail);
    else
        QCOMPARE(after, head + tail);
    // The names read back as they read before the edit.
    QStringList expected = namesBefore;
    if (op == "add")
        expected.append("new");
    if (op == "delete")
        expected.removeAll("sea");
    QCOMPARE(schemeNames(folder.path), expected);
}

void SchemeFileTest::unfaithfulFileIsNotRewritten_data() {
    QTest::addColumn<QByteArray>("bom");
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE");
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF");
    // The length is given because this mark contains zero bytes; taken as a plain C string it
    // would end after two bytes and repeat the UTF-16 row.
    QTest::newRow("UTF-32 LE") << QByteArray("\xFF\xFE\0\0", 4);
    QTest::newRow("UTF-32 BE") << QByteArray("\0\0\xFE\xFF", 4);
}

void SchemeFileTest::unfaithfulFileIsNotRewritten() {
    QFETCH(QByteArray, bom);
    SchemeFolder folder;
    // What follows the mark is 8-bit text and not text in the encoding the mark announces, so
    // decoding the file and encoding it again would not give the same bytes.
    const QByteArray bytes = bom + crlfLines(plainBlock("sea.col", 1));
    writeBytes(folder.path, bytes);
    const QString told = QStringLiteral("\r\nThe scheme file is not plain 8-bit or UTF-8 text, "
                                        "so the game cannot rewrite it without changing it; it "
                                        "was left as it was.");
    const SchemeEditResult added = AddScheme(folder.path, "New", autumnTable());
    QVERIFY(!added.ok);
    QCOMPARE(added.message, QStringLiteral("Error in adding Color Scheme:\r\nnew.col") + told);
    QCOMPARE(folder.bytes(), bytes);
    // A block the readers happen to find is still not rewritten.
    const QByteArray ascii = bom + crlfLines(plainBlock("sea.col", 1));
    writeBytes(folder.path, ascii);
    // Both edits run while the list is being built, before the first result is checked. Either
    // message is accepted, as it depends on whether the header can still be found in the decoded
    // text.
    for (const SchemeEditResult& r : {ReplaceScheme(folder.path, "sea", autumnTable()),
                                      DeleteScheme(folder.path, "sea", "xp.col")}) {
        QVERIFY(!r.ok);
        QVERIFY2(r.message.endsWith(told) || r.message.endsWith("not found"),
                 qPrintable(r.message));
    }
    QCOMPARE(folder.bytes(), ascii);
}

void SchemeFileTest::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("link to a FIFO") << "fifo link";
    QTest::newRow("over 64 MB") << "large";
}

// Nothing waits on a FIFO or reads a device; neither is replaced by an edit.
void SchemeFileTest::onlyRegularFilesAreRead() {
    QFETCH(QString, kind);
    SchemeFolder folder;
    const QString fifo = folder.dir.filePath("fifo");
    QVERIFY(makeFifo(fifo));
    if (kind == "fifo") {
        QVERIFY(QFile::rename(fifo, folder.path));
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", folder.path));
    } else if (kind == "fifo link") {
        QVERIFY(QFile::link(fifo, folder.path));
    } else {
        // The block itself is valid, so the size is what makes the readers refuse the file: the
        // resize below makes it one byte longer than the limit.
        writeBytes(folder.path, crlfLines(plainBlock("sea.col", 1)));
        QFile big(folder.path);
        QVERIFY(big.resize(kSchemeFileLimit + 1)); // sparse: no 64 MB written
    }
    const QFileInfo before(folder.path);
    SchemeTable t = markedTable();
    QCOMPARE(schemeNames(folder.path), QStringList{});
    QVERIFY(!LoadColScheme(folder.path, "sea.col", t).ok);
    QVERIFY(!ReadScheme(folder.path, "sea.col", t).ok);
    // Both readers gave up before setting an entry, so the one table passed to them in turn is
    // still fully marked.
    QCOMPARE(listOf(t), listOf(markedTable()));
    QCOMPARE(AddScheme(folder.path, "New", autumnTable()).message,
             QStringLiteral("Error in adding Color Scheme:\r\nnew.col"));
    QCOMPARE(ReplaceScheme(folder.path, "sea", autumnTable()).message,
             QStringLiteral("Error in updating Color Scheme:\r\nsea.col"));
    QCOMPARE(DeleteScheme(folder.path, "sea", "xp.col").message,
             QStringLiteral("Error in updating Color Scheme:\r\nsea.col"));
    const QFileInfo after(folder.path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.size(), before.size());
}

// The readers keep what they read only while the file stays as it was.
void SchemeFileTest::readersSeeEditsFromOutside() {
    SchemeFolder folder(plainBlock("sea.col", 1));
    SchemeTable t{};
    // This first read gives the readers something to keep; without it the checks below would not
    // show that an outdated reading is given up.
    QVERIFY(LoadColScheme(folder.path, "sea.col", t).ok);
    QCOMPARE(schemeNames(folder.path), QStringList{"sea"});
    writeBytes(folder.path, crlfLines(plainBlock("sea.col", 40) + plainBlock("bay.col", 2)));
    QCOMPARE(schemeNames(folder.path), (QStringList{"sea", "bay"}));
    QVERIFY(ReadScheme(folder.path, "sea.col", t).ok);
    // Entry 0 of the new block starts at 40. A reader still using the first text would give 1, 2,
    // 3.
    QCOMPARE(t[0], RGB(40, 41, 42));
    QVERIFY(QFile::remove(folder.path));
    QVERIFY(!LoadColScheme(folder.path, "sea.col", t).ok);
    QCOMPARE(schemeNames(folder.path), QStringList{});
}

// Each row is a starting file and edits that all have to succeed. The cases are chosen so that an
// edit changes how the rest of the file reads, not just the block it touches: the encoding, the
// line ends or which headers exist.
void SchemeFileTest::editsLeaveWhatAFreshReadSees_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QStringList>("edits"); // "add:Name", "replace:name", "delete:name"
    const QByteArray sea = crlfLines(plainBlock("sea.col", 1));
    const QByteArray bay = crlfLines(plainBlock("bay.col", 20));
    const QByteArray dune = crlfLines(plainBlock("dune.col", 40));
    // The line of entry 4 is itself a header, so the list shows "hidden" as well. When sea is
    // deleted or replaced that name must go too, or the later "add:Hidden" would be refused as
    // existing.
    const QByteArray hiding = crlfLines(withLine(plainBlock("sea.col", 1), 4, "hidden.col"));
    const QByteArray cafe = crlfLines(plainBlock(QStringLiteral("caf\u00e9.col"), 60));
    // One byte that is not UTF-8, in a colour line after its number.
    const QByteArray strayInSea = crlfLines(withLine(plainBlock("sea.col", 1), 6, " 1; 2; 3 X"))
                                      .replace(" X\r\n", " \x96\r\n");
    QTest::newRow("a run of edits")
        << sea + bay + dune << QStringList{"add:New",    "replace:bay", "delete:sea", "add:Two",
                                           "delete:new", "replace:two", "delete:dune"};
    QTest::newRow("delete a header that comes again")
        << sea + bay + crlfLines(plainBlock("sea.col", 80)) << QStringList{"delete:sea"};
    QTest::newRow("delete a block holding another header")
        << hiding + bay << QStringList{"delete:sea", "add:Hidden"};
    QTest::newRow("replace a block holding another header")
        << hiding + bay << QStringList{"replace:sea", "add:Hidden"};
    // Once the stray byte is gone the file is valid UTF-8, and the accented name, read until then
    // as two Latin-1 characters, reads as one letter. A kept reading has to take up the new name.
    QTest::newRow("delete the last stray byte of a Latin-1 file")
        << cafe + strayInSea + bay << QStringList{"delete:sea", "add:Neu"};
    QTest::newRow("replace the last stray byte of a Latin-1 file")
        << cafe + strayInSea + bay << QStringList{"replace:sea", "delete:bay"};
    // "bay.col" and its CR LF are nine bytes, so mid(9) is the thirteen colour lines, placed here
    // under a header with a Latin-1 letter.
    QTest::newRow("edits in a Latin-1 file")
        << "gr\xFCn.col\r\n" + bay.mid(9) + sea + bay
        << QStringList{QStringLiteral("add:\u00c9t\u00e9"), "delete:sea", "replace:bay"};
    // In the middle of the file the mark is an ordinary character in front of "bay.col". Once sea
    // is gone it stands at the start, where it is a mark and no longer part of the name.
    QTest::newRow("delete the first block before a byte-order mark")
        << sea + "\xEF\xBB\xBF" + bay << QStringList{"delete:sea", "add:Next"};
    QTest::newRow("delete the first block after a byte-order mark")
        << "\xEF\xBB\xBF" + sea + bay << QStringList{"delete:sea", "replace:bay"};
    // The text before sea ends in a lone CR and the text after it begins with LF. With the block
    // gone the two form one line end, so there is one line fewer than the pieces counted apart
    // would give.
    QTest::newRow("delete joins a CR with the LF after the block")
        << bay.chopped(1) + sea + "\n" + dune << QStringList{"delete:sea", "replace:dune"};
    // The first add also ends the line that had no end, and deleting the new scheme leaves that
    // line end in place. After the second delete the add starts from a file with no schemes.
    QTest::newRow("add after a last line without its end, then delete it")
        << sea.chopped(2) << QStringList{"add:New", "delete:new", "delete:sea", "add:Again"};
    QTest::newRow("add to a missing file")
        << QByteArray() << QStringList{"add:One", "add:Two", "delete:one"};
    QTest::newRow("LF lines") << QByteArray(sea + bay).replace("\r\n", "\n")
                              << QStringList{"replace:sea", "add:New", "delete:bay"};
}

// Edits keep what they read and change it along with the file; the readers then see exactly what
// they would see reading the edited file afresh.
void SchemeFileTest::editsLeaveWhatAFreshReadSees() {
    QFETCH(QByteArray, start);
    QFETCH(QStringList, edits);
    SchemeFolder folder;
    // An empty start means no file, not a file of zero bytes.
    if (!start.isEmpty())
        writeBytes(folder.path, start);
    // Keys that the edits create or remove, and one that does not exist. They are asked for even
    // when the list lacks them, so a header the readers still find after it was removed shows up
    // as a difference.
    const QStringList extraKeys{"hidden.col", "sea.col", "new.col", "gone.col"};
    viewOf(folder.path, extraKeys); // the file is read, and kept
    for (const QString& edit : edits) {
        const QString op = edit.section(u':', 0, 0);
        // Takes whatever follows the first colon.
        const QString name = edit.section(u':', 1);
        const SchemeEditResult result = op == "add" ? AddScheme(folder.path, name, autumnTable())
                                        : op == "replace"
                                            ? ReplaceScheme(folder.path, name, autumnTable())
                                            : DeleteScheme(folder.path, name, "xp.col");
        QVERIFY2(result.ok, qPrintable(edit + ": " + result.message));
    }
    // Taken before the copy is read, so that reading another path cannot influence what the
    // readers kept for this one.
    const SchemeView kept = viewOf(folder.path, extraKeys);
    QCOMPARE(kept, freshViewOf(folder.path, extraKeys));
}

void SchemeFileTest::rewriteKeepsFileModeAndCopy_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("copy"); // what newall.cox is before: "none", "file", "link"
    for (const char* op : {"replace", "delete"}) {
        for (const char* copy : {"none", "file", "link"})
            QTest::addRow("%s, newall.cox %s", op, copy) << op << copy;
    }
}

// The scheme file keeps its permissions through a rewrite, and newall.cox ends up with the same
// bytes, also where it is a link to a file elsewhere.
void SchemeFileTest::rewriteKeepsFileModeAndCopy() {
    QFETCH(QString, op);
    QFETCH(QString, copy);
    SchemeFolder folder(kAutumn + plainBlock("sea.col", 1) + plainBlock("tail.col", 50));
    // Narrower than the usual default, so a rewrite that puts a newly created file in place
    // without carrying the permissions over is noticed.
    QVERIFY(QFile::setPermissions(folder.path, QFile::ReadOwner | QFile::WriteOwner));
    const QString cox = newAllCoxPath(folder.path);
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath("kept.cox");
    if (copy == "file") {
        writeBytes(cox, "old copy\r\n");
        // The old copy is readable by more users than the scheme file. The check further down
        // would catch these wider permissions passing to all.col.
        QVERIFY(QFile::setPermissions(cox, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                               QFile::ReadGroup));
    } else if (copy == "link") {
        writeBytes(linked, "old copy\r\n");
        QVERIFY(QFile::link(linked, cox));
    }
    // Has the readers keep the file before the edit, so the rewrite starts from a kept reading and
    // the last comparison tests what it made of it.
    viewOf(folder.path, {});
    const SchemeEditResult result = op == "replace"
                                        ? ReplaceScheme(folder.path, "sea", autumnTable())
                                        : DeleteScheme(folder.path, "sea", "xp.col");
    QVERIFY2(result.ok, qPrintable(result.message));
    const QStringList newSea = QStringList{"sea.col"} + kAutumn.mid(1);
    const QByteArray expected = crlfLines(kAutumn + (op == "replace" ? newSea : QStringList{}) +
                                          plainBlock("tail.col", 50));
    QCOMPARE(folder.bytes(), expected);
    QCOMPARE(readBytes(cox), expected);
    // Qt's owner, group and other bits. The bits for the current user, 0x0700, are left out
    // because they say what this user may do and are not part of the file's mode.
    const QFileDevice::Permissions ownerGroupOther(0x7077);
    QCOMPARE(QFileInfo(folder.path).permissions() & ownerGroupOther,
             QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!QFileInfo(folder.path).isSymLink());
    // The link itself has to survive: the copy is written through it into the file elsewhere,
    // whose bytes are checked next.
    QCOMPARE(QFileInfo(cox).isSymLink(), copy == "link");
    if (copy == "link")
        QCOMPARE(readBytes(linked), expected);
    // A later edit replaces the scheme file, not the copy's bytes.
    QVERIFY(AddScheme(folder.path, "Later", autumnTable()).ok);
    QCOMPARE(readBytes(cox), expected);
    QCOMPARE(freshViewOf(folder.path, {}), viewOf(folder.path, {}));
}

void SchemeFileTest::startupFallsBack_data() {
    QTest::addColumn<QString>("schName");
    QTest::addColumn<bool>("withXp");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("afterName");
    QTest::addColumn<QString>("source"); // whose colours end up loaded: a key or "palette"
    QTest::newRow("known scheme") << "autumn.col" << true << ""
                                  << "autumn.col"
                                  << "autumn.col";
    // The name handed in is changed to xp.col, while the message still gives the one that was not
    // found.
    QTest::newRow("unknown scheme loads xp.col")
        << "gone.col" << true << "Colour Scheme: gone.col not found"
        << "xp.col"
        << "xp.col";
    // The name becomes xp.col even though that scheme is missing too, and the message tells of the
    // first name alone. The result's paletteUsed is what shows where the colours came from.
    QTest::newRow("unknown scheme, no xp.col")
        << "gone.col" << false << "Colour Scheme: gone.col not found"
        << "xp.col"
        << "palette";
    QTest::newRow("xp.col itself missing") << "xp.col" << false << "Colour Scheme: xp.col not found"
                                           << "xp.col"
                                           << "palette";
    QTest::newRow("no scheme file")
        << "autumn.col" << false << "Colour Scheme: autumn.col not found"
        << "xp.col"
        << "none";
}

void SchemeFileTest::startupFallsBack() {
    QFETCH(QString, schName);
    QFETCH(bool, withXp);
    QFETCH(QString, message);
    QFETCH(QString, afterName);
    QFETCH(QString, source);
    SchemeFolder folder(kAutumn + (withXp ? plainBlock("xp.col", 90) : QStringList{}));
    // "none" asks for the file to be removed. What the start then falls back to is the palette, so
    // the expectation is changed to that.
    if (source == "none") {
        QVERIFY(QFile::remove(folder.path));
        source = "palette";
    }

    SchemeTable t = markedTable();
    // schName is passed as a variable because the function writes the name it settled on back into
    // it.
    const StartupSchemeResult result = loadStartupScheme(folder.path, schName, t);
    QCOMPARE(result.message, message);
    QCOMPARE(schName, afterName);
    QCOMPARE(result.paletteUsed, source == "palette");
    SchemeTable expected = markedTable();
    if (source == "palette")
        fillSchemeFromPalette(expected);
    else
        QVERIFY(LoadColScheme(folder.path, source, expected).ok);
    // Compares the whole table, past the stored entries too, so both ways of filling it must agree
    // on what they leave untouched.
    QCOMPARE(listOf(t, kSchemeColourCount), listOf(expected, kSchemeColourCount));
}

void SchemeFileTest::paletteScheme() {
    SchemeTable t = markedTable();
    fillSchemeFromPalette(t);
    QCOMPARE(t[2], paletteRgb(QPalette::Window));
    QCOMPARE(t[4], paletteRgb(QPalette::Button));
    // The colours are already resolved to red, green and blue, so the table can be written to a
    // scheme file or drawn with directly.
    for (int i = 0; i < kStoredSchemeColours; ++i)
        QVERIFY(!(t[i] & kSystemColourFlag));
    QCOMPARE(t[13], kMarker);
    // The same derivation a loaded scheme gets, so the menu is a lighter shade of the window.
    SchemeFolder folder(schemeBlockLines("p.col", t));
    SchemeTable loaded = markedTable();
    QVERIFY(LoadColScheme(folder.path, "p.col", loaded).ok);
    QCOMPARE(listOf(loaded), listOf(t));
}

// The class is known in this source file alone, so the test runner gets it as a plain QObject. It
// is created without a parent, so the caller has to delete it.
QObject* newSchemeFileTest() {
    return new SchemeFileTest;
}

// Another program rewrites the file in place, twice in quick succession with the same size: the
// file system's coarse times may leave every stamp as it was, and still the second text is read.
void SchemeFileTest::rewritesInTheSameTickAreSeen() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("all.col"));
    for (int round = 0; round < 50; ++round) {
        // Both names have three letters, so the file has the same size in each round and its size
        // cannot give the change away.
        const QString name = round % 2 ? QStringLiteral("abc") : QStringLiteral("xyz");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite)); // in place: the same inode, the same size
        // ReadWrite does not empty the file on opening, so that is done here; the new text then
        // goes to the start of the same file.
        file.resize(0);
        file.write((name + QStringLiteral(".col\r\n")).toUtf8());
        // Closing writes out what QFile still buffers. Without it the reader could find the file
        // empty.
        file.close();
        QCOMPARE(schemeNames(path), QStringList{name});
    }
}

#include "scheme_file_test.moc"
