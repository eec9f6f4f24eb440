// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puzzle booklets: where each block goes, and a booklet read back from its PDF file.
#include "dictionary/dictionary_loader.h"
#include "display/booklet.h"
#include "game/difficulty.h"
#include "game/puzzle_code.h"
#include "game/puzzle_search.h"

#include "test_files.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <set>

namespace {

// Tests booklets from the planning of their pages to the finished PDF. Puzzles are made from the
// shipped word list, turned into blocks, placed by layBooklet and drawn by bookletPdf. The last
// test reads the PDF's words back with pdftotext and looks for them inside the rectangles that
// layBooklet gives for the same page. Layouts are in twips and PDF positions in points, so
// coordinates are converted between the two. Making puzzles uses up list entries, so each list is
// loaded afresh for the search that consumes it.
constexpr double kTwipsPerPoint = 20.0;

struct PdfWord {
    QRectF box; // points from the page's top-left corner
    QString text;
};
using PdfPage = std::vector<PdfWord>;

// Every word of every page, as pdftotext places it.
std::vector<PdfPage> readPdfWords(const QString& pdf) {
    // With -bbox the tool writes XHTML with a box for each word, and "-" sends it to standard
    // output.
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Also false when the tool could not be started. The empty result then shows up in the caller
    // as a wrong page count.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    std::vector<PdfPage> pages;
    QXmlStreamReader xml(tool.readAllStandardOutput());
    // atEnd also turns true after a parse error, so malformed output ends the loop with the pages
    // read so far.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // A page is added even when it holds no words, so that an index in the result is the
            // page's number from 0.
            pages.emplace_back();
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            // The attributes are taken first, because readElementText moves the reader on to the
            // word's end tag.
            const QXmlStreamAttributes a = xml.attributes();
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(),
                                     a.value(QLatin1String("yMin")).toDouble()),
                             QPointF(a.value(QLatin1String("xMax")).toDouble(),
                                     a.value(QLatin1String("yMax")).toDouble()));
            pages.back().push_back({box, xml.readElementText()});
        }
    }
    return pages;
}

// Lets two lists be compared whatever their order, while a missing, extra or repeated word still
// counts. The list is taken by value, so the caller's keeps its order.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Breaks a line at its spaces, to be compared with the single words that pdftotext reports;
// doubled spaces leave no empty entries.
QStringList split(const QString& text) {
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Gives an empty vector both when the list fails to load and when no booklet was made, so callers
// check the size before using the puzzles.
std::vector<Puzzle> shippedPuzzles(int count, Grade grade) {
    clsSimpleArray words;
    if (!LoadDictionaryFile(dataFile(QStringLiteral("english1.txt")), words, {}).ok)
        return {};
    GradedSearch search;
    return makeBookletPuzzles(search, words, grade, count, {}).value_or(std::vector<Puzzle>{});
}

} // namespace

class TestBooklet : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void stoppedWorkMakesNothing();
    void aShortListGivesWhatItHas();
    void aWordReadTheSameBothWaysIsPrintedOnce();
    void pdfReadBack();
};

void TestBooklet::layout_data() {
    QTest::addColumn<int>("count");
    // The part of the page inside its margins: A4's 210 mm less two margins of 12 is 186 mm, and
    // 186 / 25.4 * 1440 is 10545 twips.
    QTest::addColumn<QSizeF>("printable"); // twips
    QTest::addColumn<int>("puzzlePages");
    // A4 and Letter with a 12 mm margin
    QTest::newRow("A4, fewest") << 6 << QSizeF(10545, 15477) << 1;
    QTest::newRow("A4, most") << 60 << QSizeF(10545, 15477) << 10;
    // An A4 page takes six puzzles, so 13 fill two pages and leave one puzzle on a third.
    QTest::newRow("A4, a page not full") << 13 << QSizeF(10545, 15477) << 3;
    QTest::newRow("A4 landscape") << 12 << QSizeF(15477, 10545) << 2;
    QTest::newRow("Letter") << 7 << QSizeF(10879, 14159) << 2;
    // The block cannot go below one to a page, so six puzzles need six pages.
    QTest::newRow("a page too small for two") << 6 << QSizeF(4000, 6000) << 6;
}

void TestBooklet::layout() {
    QFETCH(int, count);
    QFETCH(QSizeF, printable);
    QFETCH(int, puzzlePages);
    const BookletLayout layout = layBooklet(count, printable);
    // Pages count from 0 and the puzzles come first, so the first solution page's index equals the
    // number of puzzle pages.
    QCOMPARE(layout.firstSolutionPage, puzzlePages);
    QVERIFY(layout.pageCount > layout.firstSolutionPage);

    // Each puzzle once, in the order they were made, page by page, then each solution once.
    QCOMPARE(int(layout.places.size()), 2 * count);
    // Blocks on each page, counted in the loop and used after it to show that no page is left
    // blank.
    std::vector<int> onPage(std::size_t(layout.pageCount), 0);
    const QRectF page(QPointF(0, 0), printable);
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        const BookletPlace& place = layout.places[i];
        const QString where = QStringLiteral("place %1").arg(i);
        // The first half of the places are puzzles and the second half solutions in the same
        // order: with a count of 6, place 8 is the solution of puzzle 8 % 6 = 2.
        QCOMPARE(place.mode, i < std::size_t(count) ? SheetMode::Puzzle : SheetMode::Solution);
        QCOMPARE(place.puzzle, int(i % std::size_t(count)));
        // Must come before onPage is indexed below; a failed check leaves the test at once.
        QVERIFY2(place.page >= 0 && place.page < layout.pageCount, qPrintable(where));
        if (i > 0)
            QVERIFY(place.page >= layout.places[i - 1].page);
        ++onPage[std::size_t(place.page)];
        // Puzzles and solutions never share a page, so the solutions can be kept apart from the
        // puzzles.
        QCOMPARE(place.page >= layout.firstSolutionPage, place.mode == SheetMode::Solution);
        QVERIFY2(page.contains(place.rect), qPrintable(where));
        // The block keeps its shape whatever its size.
        QCOMPARE(place.rect.size(), bookletBlockTwips() * place.scale);
        // Compares the block with each earlier one on its page. Rectangles that merely share an
        // edge do not intersect, so blocks may touch.
        for (std::size_t j = 0; j < i; ++j) {
            const BookletPlace& other = layout.places[j];
            QVERIFY2(other.page != place.page || !other.rect.intersects(place.rect),
                     qPrintable(where));
        }
    }
    QVERIFY(std::none_of(onPage.begin(), onPage.end(), [](int n) { return n == 0; }));
}

void TestBooklet::stoppedWorkMakesNothing() {
    clsSimpleArray words;
    QVERIFY(LoadDictionaryFile(dataFile(QStringLiteral("english1.txt")), words, {}).ok);
    const int entries = words.ListCount();
    GradedSearch search;
    int asked = 0;
    // With a pump, as the window has it: asked every few milliseconds of work.
    const BookletWork stopAtOnce{[] {}, [&](qint64, qint64) { return ++asked < 3; }};
    // Stopped work gives no value at all, which differs from a short list's result, a vector with
    // fewer puzzles than asked for.
    QVERIFY(!makeBookletPuzzles(search, words, Grade::Any, 12, stopAtOnce));
    QVERIFY(words.ListCount() < entries); // what was made before the stop is used up

    const std::vector<Puzzle> made = shippedPuzzles(6, Grade::Any);
    QCOMPARE(int(made.size()), 6);
    std::vector<BookletPuzzle> puzzles;
    for (const Puzzle& p : made)
        puzzles.push_back(bookletPuzzle(p, QStringLiteral("Arial")));
    // No pump this time, and work is refused once done reaches 3. bookletPdf must then return no
    // bytes, not the beginning of a PDF.
    const BookletWork stopAtPages{{}, [](qint64 done, qint64) { return done < 3; }};
    QVERIFY(bookletPdf(puzzles, bookletFilePage(), stopAtPages).isEmpty());
    // The same puzzles and page without a stop give a PDF, which shows that the empty result above
    // came from the stop.
    QVERIFY(!bookletPdf(puzzles, bookletFilePage()).isEmpty());
}

void TestBooklet::aShortListGivesWhatItHas() {
    clsSimpleArray words;
    QFile shipped(dataFile(QStringLiteral("english1.txt")));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    std::vector<QString> entries;
    // The first 800 lines are too few for the 60 puzzles asked for below. trimmed() takes off the
    // line ending that readLine leaves on.
    for (int i = 0; i < 800; ++i)
        entries.push_back(QString::fromLatin1(shipped.readLine()).trimmed());
    words.AssignItems(entries);
    GradedSearch search;
    const std::optional<std::vector<Puzzle>> made =
        makeBookletPuzzles(search, words, Grade::Any, 60, {});
    // Running out of words is no failure: the result has a value, only with fewer puzzles in it.
    QVERIFY(made);
    QVERIFY2(!made->empty() && made->size() < 60, qPrintable(QString::number(made->size())));
    // Each one a puzzle of its own, as new puzzles are.
    std::set<QString> codes;
    for (const Puzzle& puzzle : *made)
        codes.insert(encodePuzzleCode(puzzle));
    QCOMPARE(codes.size(), made->size());
}

// A word that reads the same both ways stands in the list twice, written and reversed: when its
// first entry roots a puzzle, the second can make the same puzzle again at the next search. In
// some of the loads' orders that happens within a booklet's puzzles.
void TestBooklet::aWordReadTheSameBothWaysIsPrintedOnce() {
    // One order of the list may well not bring the two entries together, so 300 are tried, each
    // with a fresh list and search. The seed in the failure message tells which load to repeat.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        clsSimpleArray words;
        DictionaryLoadOptions options;
        options.seed = seed;
        QVERIFY(LoadDictionaryFile(dataFile(QStringLiteral("english1.txt")), words, options).ok);
        GradedSearch search;
        const std::optional<std::vector<Puzzle>> made =
            makeBookletPuzzles(search, words, Grade::Any, 12, {});
        QVERIFY(made);
        QCOMPARE(int(made->size()), 12);
        std::set<QString> codes;
        for (const Puzzle& puzzle : *made)
            codes.insert(encodePuzzleCode(puzzle));
        // A puzzle made twice gives the same code twice, and the set would then hold 11 codes or
        // fewer.
        QVERIFY2(codes.size() == 12, qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void TestBooklet::pdfReadBack() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        // dev.sh installs it, so in CI its absence is a broken setup, not a reason to skip.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("pdftotext (poppler-utils) is missing");
        QSKIP("pdftotext (poppler-utils) is missing; scripts/dev.sh installs it");
    }
    const std::vector<Puzzle> made = shippedPuzzles(12, Grade::Any);
    QCOMPARE(int(made.size()), 12);
    std::vector<BookletPuzzle> puzzles;
    for (const Puzzle& p : made)
        puzzles.push_back(bookletPuzzle(p, QStringLiteral("Arial")));

    const QPageLayout page = bookletFilePage();
    const QByteArray pdf = bookletPdf(puzzles, page);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("booklet.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    // Closing writes out what is still buffered, before another process reads the file.
    file.close();
    const std::vector<PdfPage> pages = readPdfWords(file.fileName());

    // In points from the page's top-left corner, as the word boxes are, so the two can be compared
    // directly.
    const QRectF paint = page.paintRect(QPageLayout::Point);
    const BookletLayout layout = layBooklet(12, paint.size() * kTwipsPerPoint);
    QCOMPARE(int(pages.size()), layout.pageCount);
    for (int p = 0; p < layout.pageCount; ++p) {
        // Looks for the exact word "Solutions"; the "Solution" in a block's own title does not
        // count as the heading.
        const bool heading = std::any_of(pages[std::size_t(p)].begin(), pages[std::size_t(p)].end(),
                                         [](const PdfWord& w) { return w.text == "Solutions"; });
        QCOMPARE(heading, p >= layout.firstSolutionPage);
    }

    std::set<QString> codes;
    for (const BookletPlace& place : layout.places) {
        // A place is measured in twips from the printable area's corner: 2000 twips become 100
        // points, to which the margin is added.
        const QRectF area(paint.topLeft() + place.rect.topLeft() / kTwipsPerPoint,
                          place.rect.size() / kTwipsPerPoint);
        QStringList texts;
        QString code;
        for (const PdfWord& word : pages[std::size_t(place.page)]) {
            // The centre decides, so a word whose box reaches slightly past the block's edge still
            // belongs to it. The page heading lies in no block and is left out.
            if (!area.contains(word.box.center()))
                continue;
            // The code is the word that follows "Code", so the test has to come before the current
            // word is added to texts.
            if (!texts.isEmpty() && texts.constLast() == QLatin1String("Code"))
                code = word.text;
            texts << word.text;
        }
        const Puzzle& drawn = made[std::size_t(place.puzzle)];
        QStringList expected = split(footerLine());
        for (const QString& w : drawn.words)
            expected << w;
        const QString where = QStringLiteral("page %1, %2 %3")
                                  .arg(place.page)
                                  .arg(place.mode == SheetMode::Puzzle ? "puzzle" : "solution")
                                  .arg(place.puzzle + 1);
        if (place.mode == SheetMode::Puzzle) {
            QVERIFY2(!code.isEmpty(), qPrintable(where));
            codes.insert(code);
            const PuzzleCodeResult decoded = decodePuzzleCode(code);
            QVERIFY2(decoded.puzzle, qPrintable(where + QStringLiteral(": ") + code));
            Puzzle played = *decoded.puzzle;
            // The root position is taken from the drawn puzzle, so the comparison covers
            // everything but that field.
            played.rootPosition = drawn.rootPosition;
            QCOMPARE(played, drawn);
            // The code is expected as it was read, since decoding it has already shown that it
            // stands for this puzzle. The letters are not expected here, so a puzzle block that
            // gave away its solution would fail.
            expected << split(QStringLiteral("Puzzle %1 Code %2").arg(place.puzzle + 1).arg(code));
        } else {
            for (const QString& letter : drawn.letters)
                expected << letter;
            expected << split(QStringLiteral("Solution %1").arg(place.puzzle + 1));
        }
        // An exact match of all words in the block, so stray text fails as well as missing text.
        QCOMPARE(sorted(texts), sorted(expected));
    }
    // Codes were collected from the puzzle blocks alone, so 12 different ones mean that no puzzle
    // was printed twice.
    QCOMPARE(int(codes.size()), 12);
}

// Unlike a guiless main, this starts a GUI application, which Qt needs for the fonts used in
// drawing the PDF.
QTEST_MAIN(TestBooklet)
#include "test_booklet.moc"
