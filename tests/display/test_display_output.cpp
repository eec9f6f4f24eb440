/*
 * Checks the board picture, the clipboard copies and the printed page by looking at their pixels
 * and texts. Expected places are worked out in twips from the sheet layouts, turned into pixels
 * and searched for ink, which tells whether an outline, a letter, a word or a strikethrough is
 * there. One page is printed to PDF and rendered in initTestCase(), ahead of the other tests; the
 * tests of the printed page share that result and skip without it. The tests of the print command
 * answer its modal windows through a ModalChain, which has to exist before the blocking mnuprint()
 * call.
 */
#include "display/board_picture.h"
#include "display/clipboard_copy.h"
#include "display/print_command.h"
#include "display/puzzle_sheet.h"

#include "controls/msg_form.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

// A twip is 1/1440 inch, so one pixel is 1440 / 96 = 15 twips; a printed block's left edge at 2000
// twips lies at 133.3 pixels.
constexpr double kTwipsPerPixel = 15.0; // pages are rendered at 96 dots per inch
constexpr int kInk = 128;               // darker than this counts as ink

// The flags go by word index: BALE, EARN and GAZE (1, 4 and 6) are the decoys, struck through in a
// solution and plain in a puzzle. The ten letters all differ, so a letter printed at another
// point's place is noticed.
PuzzleSheet sampleSheet() {
    PuzzleSheet sheet;
    sheet.WordTexts = {"ABLE", "BALE", "CAME", "DOME", "EARN", "FOIL", "GAZE", "HYMN"};
    sheet.DecoyFlags = {0, 1, 0, 0, 1, 0, 1, 0};
    sheet.SolutionLetters = {"K", "L", "M", "N", "P", "R", "S", "T", "V", "W"};
    return sheet;
}

// The position must lie inside the image, as QImage::pixel() gives no valid result beyond it;
// inkBox() and struckThrough() clip their areas first.
bool isInk(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < kInk;
}

// The bounding box of the ink inside area, or an empty rectangle.
QRect inkBox(const QImage& image, const QRect& area) {
    QRect box;
    // An area wholly outside the image leaves an empty intersection here, so the loops do not run
    // and the null box is returned.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Uniting with a null rectangle yields the other one, so the first ink pixel starts
            // the box and later ones stretch it.
            if (isInk(image, x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The inside of point p's box when the board picture is drawn at origin (pixels), enlarged by
// scale; a margin keeps the outline out.
QRect boxInterior(QPointF origin, double scale, int p) {
    const QPointF corner = origin + QPointF(kBoardBoxPos[std::size_t(p)]) * scale;
    const double side = kBoardBoxSize * scale;
    // The margin grows with the picture: 2.5 pixels a side at scale 1.0, 3.5 at the printed 1.4.
    // Rounding goes outwards, so an edge at 12.5 starts at pixel 12.
    const double margin = 2.5 * scale;
    return QRectF(corner + QPointF(margin, margin), QSizeF(side - 2 * margin, side - 2 * margin))
        .toAlignedRect();
}

// A strikethrough rule is one row of ink across nearly the whole word; the gaps between letters
// break every other row.
bool struckThrough(const QImage& image, const QRect& word) {
    const QRect inside = word & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // A gap sets the run back to 0, so separate strokes on one row do not add up to a
            // rule.
            run = isInk(image, x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        // Whole-number arithmetic: a word 45 pixels wide needs a run of 45 * 9 / 10 = 40. The
        // slack allows for the area being rounded outwards.
        if (longest >= inside.width() * 9 / 10)
            return true;
    }
    return false;
}

// Where word i (0 to 7) of a block stands, in pixels at 96 dots per inch.
QRect wordArea(const SheetLayout& layout, QPointF blockTwips, const PuzzleSheet& sheet, int i,
               const QPaintDevice* device) {
    // Name, size and weight have to agree with the font the words are drawn in; otherwise the
    // measured width no longer fits the word and struckThrough() judges by the wrong length.
    QFont font(sheet.BoardFontName);
    font.setPointSizeF(layout.wordPoints);
    font.setBold(true);
    // The device's resolution decides how many pixels a point size takes, so callers pass the very
    // image they are about to search.
    const QFontMetricsF metrics(font, device);
    // Four words stand in a row: i = 5 is column 1, row 1, so one wordStep right and one rowStep
    // down from the first word. The result leaves out any page margin, which the caller adds.
    const QPointF twips = blockTwips + layout.firstWord +
                          QPointF((i % 4) * layout.wordStep, (i / 4) * layout.rowStep);
    const QPointF pixel = twips / kTwipsPerPixel;
    return QRectF(pixel, QSizeF(metrics.horizontalAdvance(sheet.WordTexts[std::size_t(i)]),
                                metrics.ascent()))
        .toAlignedRect();
}

// QImage comparison takes the pixel format into account too, so the copy is brought to one fixed
// format before tests compare it with other pictures.
QImage clipboardImage() {
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

// Answers a chain of modal windows: each new one gets the next action, which must close it. The
// text of every message box on the way is kept.
class ModalChain {
public:
    using Action = std::function<void(QWidget*)>;
    // Polling starts at once, so build the chain just before the call that opens the windows. The
    // timer is a member, so no poll can come after the chain is gone.
    explicit ModalChain(QList<Action> actions) : m_actions(std::move(actions)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    QStringList messages;
    // False when fewer windows came than there are actions, which a comparison of the messages
    // alone could miss for a file dialog.
    bool allUsed() const { return m_next == m_actions.size(); }

private:
    void poll() {
        // A modal window's own event loop keeps the timer firing, which is how a test blocked in
        // that call still gets to answer. No action is used up until the window is visible.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (m_next >= m_actions.size()) {
            modal->hide(); // one more than the test expected: fail rather than hang
            m_extra = true;
            return;
        }
        // The text is read before the action runs, as the action closes the box. Windows of other
        // classes, such as the file dialog, use up an action but add no message.
        if (auto* box = qobject_cast<MsgForm*>(modal))
            messages << box->Label1()->text();
        m_actions[m_next++](modal);
    }

    QList<Action> m_actions;
    qsizetype m_next = 0;
    bool m_extra = false;
    QTimer m_timer;
};

// Finds the button by its Caption property among all descendants and clicks the first visible
// match, then returns at once because the click may close the window. Without a match the window
// is hidden rather than left waiting.
ModalChain::Action press(const QString& caption) {
    return [caption](QWidget* window) {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() && child->property("Caption").toString() == caption) {
                QTest::mouseClick(child, Qt::LeftButton);
                return;
            }
        }
        window->hide();
    };
}

// Types path into the dialog's file name box and saves, as a player would.
ModalChain::Action saveAs(const QString& path) {
    return [path](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        // This is the object name inside Qt's own file dialog; a native dialog has no such child,
        // and the window is then hidden.
        auto* name =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            window->hide();
            return;
        }
        name->setText(path);
        // QFileDialog makes accept() protected while QDialog has it public; the call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    };
}

ModalChain::Action cancelDialog() {
    return [](QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->hide();
    };
}

// The image covers the whole sheet of paper while the words count from the printable area; origin
// joins the two, and has to be added before looking up a computed place in the image.
struct RenderedPage {
    QImage image;                         // 96 dots per inch
    QPointF origin;                       // top-left of the printable area, pixels
    QList<QPair<QString, QPointF>> words; // text and top-left, twips from the printable area
};

// Gets the pixels from pdftoppm and the texts from pdftotext, and returns nothing if either fails
// or takes more than 30 seconds. page.png is written beside the PDF, so that folder must be
// writable.
std::optional<RenderedPage> renderPdf(const QString& pdf, QPointF marginPoints) {
    const QString dir = QFileInfo(pdf).absolutePath();
    QProcess toPng;
    // With -singlefile the output is named page.png, without a page number, which is the name
    // loaded below.
    toPng.start(QStringLiteral("pdftoppm"),
                {"-r", "96", "-png", "-singlefile", pdf, dir + QStringLiteral("/page")});
    if (!toPng.waitForFinished(30000) || toPng.exitCode() != 0)
        return std::nullopt;
    QProcess toText;
    toText.start(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    if (!toText.waitForFinished(30000) || toText.exitCode() != 0)
        return std::nullopt;

    RenderedPage page;
    page.image = QImage(dir + QStringLiteral("/page.png")).convertToFormat(QImage::Format_RGB32);
    // 3780 dots per meter is 96 per inch (3780 * 0.0254 = 96.01). wordArea() measures fonts
    // against this image, so another value would give word widths that do not fit the rendering.
    page.image.setDotsPerMeterX(3780);
    page.image.setDotsPerMeterY(3780);
    // A point is 1/72 inch, so a margin of 12 points becomes 12 * 96 / 72 = 16 pixels.
    page.origin = marginPoints * 96.0 / 72.0;
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    const QString text = QString::fromUtf8(toText.readAllStandardOutput());
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF points(m.captured(1).toDouble(), m.captured(2).toDouble());
        // The bounding boxes are in points from the paper's top-left corner, and a point is 20
        // twips: with a margin of 12, a word at x = 112 ends up at (112 - 12) * 20 = 2000.
        page.words.append({m.captured(3), (points - marginPoints) * 20.0});
    }
    return page;
}

} // namespace

// Lets a list of actions be a column of test data, as noPrinter_data() needs; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(QList<ModalChain::Action>)

class TestDisplayOutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void boardPicture();

    void copySize();
    void copyMenu_data();
    void copyMenu();
    void copiesRepeatAndLeaveNothingBehind();
    void copyLooks_data();
    void copyLooks();
    void puzzleCopyCarriesNoLetters();
    void copyWithoutPuzzle();
    void widestWordsStayInsideTheCopy();

    void printedWordsAndLetters();
    void printedBoxesAndStrikes();
    void printedLetterOfPoint0();

    void noPrinter_data();
    void noPrinter();
    void declinedPrintsNothing();
    void failedSaveIsReported();

private:
    // Holds the PDF files and the rendered page, and is deleted with its contents when the test
    // object goes.
    QTemporaryDir m_dir;
    // Set once by initTestCase() and only read afterwards; empty when the poppler tools are
    // missing, so each test that uses it checks first.
    std::optional<RenderedPage> m_page;
};

// A failure here stops the whole run, since QtTest does not go on to the other tests. Missing
// tools outside CI are no failure: the tests that need no rendered page still run.
void TestDisplayOutput::initTestCase() {
    QVERIFY(m_dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        // dev.sh installs them, so in CI their absence is a broken setup, not a reason to skip.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("pdftoppm and pdftotext (poppler-utils) are missing");
        return; // the page tests skip themselves
    }

    const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Taken in points, the unit of the bounding boxes; renderPdf() derives both the pixel origin
    // and the word positions from it.
    const QPointF margin = printer.pageRect(QPrinter::Point).topLeft();
    QVERIFY(PrintSheetOn(printer, sampleSheet()));
    m_page = renderPdf(pdf, margin);
    QVERIFY(m_page);
}

void TestDisplayOutput::boardPicture() {
    const QImage picture = BoardPicture();
    QCOMPARE(picture.size(), QSize(299, 286));
    for (int p = 0; p < board::kPointCount; ++p) {
        const QRect outer(kBoardBoxPos[std::size_t(p)], QSize(kBoardBoxSize, kBoardBoxSize));
        // QRect::right() and bottom() are the last pixels inside, so d from 0 to kBoardBoxSize - 1
        // covers each side with its corners.
        for (int d = 0; d < kBoardBoxSize; ++d) {
            QVERIFY2(isInk(picture, outer.left() + d, outer.top()), qPrintable(QString::number(p)));
            QVERIFY(isInk(picture, outer.left() + d, outer.bottom()));
            QVERIFY(isInk(picture, outer.left(), outer.top() + d));
            QVERIFY(isInk(picture, outer.right(), outer.top() + d));
        }
        // Taking one pixel off each side removes exactly the outline checked above.
        QVERIFY2(inkBox(picture, outer.adjusted(1, 1, -1, -1)).isEmpty(),
                 qPrintable(QStringLiteral("box %1 is not empty inside").arg(p)));
    }
    // The lines of the star run between the boxes: the top row's line, and one of the long ones.
    QVERIFY(isInk(picture, 67, 115));
    QVERIFY(!inkBox(picture, QRect(100, 30, 50, 60)).isEmpty());
}

void TestDisplayOutput::copySize() {
    CopyPuzzle(sampleSheet(), kSheetPuzzle);
    QCOMPARE(picture1InnerSize(), QSize(300, 363));
    QCOMPARE(clipboardImage().size(), QSize(300, 363));
}

// index is the position in the copy menu, where the separator counts as an entry: Cancel is 3, not
// 2.
void TestDisplayOutput::copyMenu_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mode"); // -1: the clipboard keeps what it had
    QTest::newRow("Puzzle") << 0 << kSheetPuzzle;
    QTest::newRow("Solution") << 1 << kSheetSolution;
    QTest::newRow("separator") << 2 << -1;
    QTest::newRow("Cancel") << 3 << -1;
}

void TestDisplayOutput::copyMenu() {
    QFETCH(int, index);
    QFETCH(int, mode);
    // A known text goes in first, so that an entry that copies nothing can be told from one that
    // does; a copied picture has to push the text out.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    mnu2clipClick(index, sampleSheet());
    if (mode < 0) {
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        return;
    }
    QCOMPARE(clipboardImage(), CopyPuzzlePicture(sampleSheet(), mode));
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

void TestDisplayOutput::copiesRepeatAndLeaveNothingBehind() {
    const PuzzleSheet sheet = sampleSheet();
    CopyPuzzle(sheet, kSheetPuzzle);
    const QImage first = clipboardImage();
    CopyPuzzle(sheet, kSheetPuzzle);
    QCOMPARE(clipboardImage(), first);
    CopyPuzzle(sheet, kSheetSolution);
    const QImage solution = clipboardImage();
    // The two modes must differ, or the alternating comparisons below would prove nothing. A
    // puzzle copied after a solution then shows that no letter or strike stayed behind.
    QVERIFY(solution != first);
    CopyPuzzle(sheet, kSheetPuzzle);
    QCOMPARE(clipboardImage(), first);
    CopyPuzzle(sheet, kSheetSolution);
    QCOMPARE(clipboardImage(), solution);
}

void TestDisplayOutput::copyLooks_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("puzzle") << kSheetPuzzle;
    QTest::newRow("solution") << kSheetSolution;
}

void TestDisplayOutput::copyLooks() {
    QFETCH(int, mode);
    const PuzzleSheet sheet = sampleSheet();
    CopyPuzzle(sheet, mode);
    const QImage copy = clipboardImage();

    // The copy starts from the board picture, which the letters then write into.
    if (mode == kSheetPuzzle)
        QCOMPARE(copy.copy(QRect(QPoint(0, 0), kBoardPictureSize)), BoardPicture());
    // Ink inside a box means a letter, because boardPicture() has shown the boxes to be empty: all
    // are lettered in a solution, none in a puzzle.
    for (int p = 0; p < board::kPointCount; ++p) {
        const bool lettered = !inkBox(copy, boxInterior(QPointF(0, 0), 1.0, p)).isEmpty();
        QVERIFY2(lettered == (mode == kSheetSolution), qPrintable(QString::number(p)));
    }
    for (int i = 0; i < board::kWordCount; ++i) {
        const QRect word = wordArea(kCopyLayout, QPointF(0, 0), sheet, i, &copy);
        QVERIFY2(!inkBox(copy, word).isEmpty(), qPrintable(sheet.WordTexts[std::size_t(i)]));
        const bool decoy = sheet.DecoyFlags[std::size_t(i)] == 1;
        // Checked in both directions: a decoy must be struck in the solution, and real words, as
        // well as decoys in a puzzle, must not be.
        QVERIFY2(struckThrough(copy, word) == (decoy && mode == kSheetSolution),
                 qPrintable(sheet.WordTexts[std::size_t(i)]));
    }
}

// A puzzle copy is made from the offered words alone: no letter of any kind reaches it.
void TestDisplayOutput::puzzleCopyCarriesNoLetters() {
    PuzzleSheet other = sampleSheet();
    // The words stay the same and the letters change. The solution pictures must then differ,
    // which shows that the letters do reach the drawing and that the equality for the puzzle means
    // something.
    other.SolutionLetters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    QCOMPARE(CopyPuzzlePicture(other, kSheetPuzzle),
             CopyPuzzlePicture(sampleSheet(), kSheetPuzzle));
    QVERIFY(CopyPuzzlePicture(other, kSheetSolution) !=
            CopyPuzzlePicture(sampleSheet(), kSheetSolution));
}

// With no puzzle on the board the copy is the empty star and the footer; a solution copy adds
// whatever letters it is given.
void TestDisplayOutput::copyWithoutPuzzle() {
    PuzzleSheet empty;
    const QImage copy = CopyPuzzlePicture(empty, kSheetPuzzle);
    QCOMPARE(copy.copy(QRect(QPoint(0, 0), kBoardPictureSize)), BoardPicture());
    // Twips to whole pixels: 4600 / 15 = 306, so with a copy 363 pixels high this is the lower 57
    // rows, where the words would stand.
    const QRect belowFooter(0, 4600 / 15, copy.width(), copy.height() - 4600 / 15);
    QVERIFY(inkBox(copy, belowFooter).isEmpty());
    // The footer's rows, 12 pixels from 4400 / 15 = 293 down, so 293 to 304, just above the area
    // that must stay blank.
    QVERIFY(!inkBox(copy, QRect(0, 4400 / 15, copy.width(), 12)).isEmpty());

    empty.SolutionLetters = sampleSheet().SolutionLetters;
    const QImage solution = CopyPuzzlePicture(empty, kSheetSolution);
    QVERIFY(!inkBox(solution, boxInterior(QPointF(0, 0), 1.0, 0)).isEmpty());
    QVERIFY(inkBox(solution, belowFooter).isEmpty());
}

void TestDisplayOutput::widestWordsStayInsideTheCopy() {
    PuzzleSheet wide = sampleSheet();
    // W is among the widest letters, so four of them in each place push the last column furthest
    // to the right.
    wide.WordTexts.fill(QStringLiteral("WWWW"));
    const QImage copy = CopyPuzzlePicture(wide, kSheetPuzzle);
    // Begins at row 313, below the footer, and is 60 rows high; inkBox() cuts off what reaches
    // past the picture.
    const QRect rows(0, 4700 / 15, copy.width(), 600 / 15 + 20);
    const QRect ink = inkBox(copy, rows);
    QVERIFY(!ink.isEmpty());
    // In a copy 300 pixels wide the last ink may be in column 297. Ink in the final two columns
    // would suggest a word cut off at the edge.
    QVERIFY2(ink.right() < copy.width() - 2, qPrintable(QString::number(ink.right())));
}

void TestDisplayOutput::printedWordsAndLetters() {
    if (!m_page)
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed");
    const PuzzleSheet sheet = sampleSheet();
    QList<QPair<QString, QPointF>> expected;
    // The puzzle block starts at 600 twips and the solution block at 8600, so each word is
    // expected twice but each letter once, in the lower block.
    for (const int blockY : {600, 8600}) {
        for (int i = 0; i < board::kWordCount; ++i) {
            // The steps are plain numbers here, so a changed step in kPrintLayout fails this test,
            // whereas wordArea() would follow it. Word 5 is due at 1200 right and 300 down from
            // the first.
            const QPointF pos = QPointF(2000, blockY) + kPrintLayout.firstWord +
                                QPointF((i % 4) * 1200, (i / 4) * 300);
            expected.append({sheet.WordTexts[std::size_t(i)], pos});
        }
    }
    for (int p = 0; p < board::kPointCount; ++p) {
        const QPointF pos = QPointF(2000, 8600) + QPointF(board::kPointPos[std::size_t(p)]) * 1.4 -
                            QPointF(250, 250);
        expected.append({sheet.SolutionLetters[std::size_t(p)], pos});
    }

    // Every text the page holds, apart from the two footers, is one of these, where it belongs.
    QList<QPair<QString, QPointF>> found;
    for (const auto& word : m_page->words) {
        if (!word.first.startsWith(QLatin1String("Quintrel")) &&
            !word.first.startsWith(QLatin1String("https:")))
            found.append(word);
    }
    // Equal counts rule out extra text, such as a solution letter printed in the puzzle block; the
    // loop below then finds each expected text.
    QCOMPARE(found.size(), expected.size());
    for (const auto& want : expected) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const auto& got) {
            const QPointF d = got.second - want.second;
            // Less than 10 twips off, which is half a point or two thirds of a pixel.
            return got.first == want.first && std::abs(d.x()) < 10 && std::abs(d.y()) < 10;
        });
        QVERIFY2(match != found.end(), qPrintable(QStringLiteral("%1 at %2, %3")
                                                      .arg(want.first)
                                                      .arg(want.second.x())
                                                      .arg(want.second.y())));
    }
}

void TestDisplayOutput::printedBoxesAndStrikes() {
    if (!m_page)
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed");
    const PuzzleSheet sheet = sampleSheet();
    const QImage& page = m_page->image;
    struct Block {
        int y;
        int mode;
    };
    for (const Block block : {Block{600, kSheetPuzzle}, Block{8600, kSheetSolution}}) {
        // For the puzzle block this adds 2000 / 15 = 133.3 and 600 / 15 = 40 pixels to the
        // printable area's corner.
        const QPointF origin = m_page->origin + QPointF(2000, block.y) / kTwipsPerPixel;
        for (int p = 0; p < board::kPointCount; ++p) {
            const bool lettered = !inkBox(page, boxInterior(origin, 1.4, p)).isEmpty();
            QVERIFY2(lettered == (block.mode == kSheetSolution),
                     qPrintable(QStringLiteral("block %1, point %2").arg(block.y).arg(p)));
        }
        for (int i = 0; i < board::kWordCount; ++i) {
            // wordArea() counts from the printable area, while the image starts at the paper's
            // edge, hence the shift by the margin.
            const QRect word = wordArea(kPrintLayout, QPointF(2000, block.y), sheet, i, &page)
                                   .translated(m_page->origin.toPoint());
            const bool decoy = sheet.DecoyFlags[std::size_t(i)] == 1;
            QVERIFY2(struckThrough(page, word) == (decoy && block.mode == kSheetSolution),
                     qPrintable(QStringLiteral("block %1, %2")
                                    .arg(block.y)
                                    .arg(sheet.WordTexts[std::size_t(i)])));
        }
    }
}

// The worked position: point 0's letter at (2000 + 3318 - 250, 8600 + 336 - 250) twips.
void TestDisplayOutput::printedLetterOfPoint0() {
    if (!m_page)
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed");
    const QImage& page = m_page->image;
    const QString letter = sampleSheet().SolutionLetters[0];
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(20);
    font.setBold(true);
    const QFontMetricsF metrics(font, &page);
    // The sums from above, 2000 + 3318 - 250 = 5068 and 8600 + 336 - 250 = 8686, are the top-left
    // of the letter's cell, not of its ink.
    const QPointF cell = m_page->origin + QPointF(5068, 8686) / kTwipsPerPixel;
    const QRectF glyph = metrics.tightBoundingRect(letter);
    // The tight rectangle is measured from the baseline, so its top is negative. With an ascent of
    // 24 and a top of -19, the ink would begin 5 pixels below the cell's top.
    const QPointF expected = cell + QPointF(glyph.left(), metrics.ascent() + glyph.top());

    const QPointF origin = m_page->origin + QPointF(2000, 8600) / kTwipsPerPixel;
    const QRect ink = inkBox(page, boxInterior(origin, 1.4, 0));
    QVERIFY(!ink.isEmpty());
    // Two pixels are allowed because the font metrics come from Qt and the pixels from pdftoppm,
    // which round differently.
    QVERIFY2(std::abs(ink.left() - expected.x()) <= 2 && std::abs(ink.top() - expected.y()) <= 2,
             qPrintable(QStringLiteral("ink at %1, %2; expected %3, %4")
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(expected.x())
                            .arg(expected.y())));
}

// Each row gives one step per window in the order they open. The file dialog takes a step but
// leaves no message, so "saved" has four steps and three messages.
void TestDisplayOutput::noPrinter_data() {
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QList<ModalChain::Action>>("steps");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("messages");

    const QString question = QStringLiteral("Print Current Puzzle and its Solution on a page?");
    const QString noPrinter =
        QStringLiteral("No printer is installed.\nSave the page as a PDF file instead?");
    // Must be the same path that noPrinter() builds, since that test prepares and inspects the
    // file while the steps here type its name.
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("page.pdf"));
    const QString shown = QDir::toNativeSeparators(path);
    const QString replace = shown + QStringLiteral(" already exists.\nReplace it?");

    QTest::newRow("saved") << false
                           << QList<ModalChain::Action>{press("Yes"), press("Yes"), saveAs(path),
                                                        press("Ok")}
                           << int(PrintOutcome::SavedAsPdf) << true
                           << QStringList{question, noPrinter, "Saved as " + shown};
    QTest::newRow("not saved") << false << QList<ModalChain::Action>{press("Yes"), press("No")}
                               << int(PrintOutcome::Abandoned) << false
                               << QStringList{question, noPrinter};
    QTest::newRow("dialog cancelled")
        << false << QList<ModalChain::Action>{press("Yes"), press("Yes"), cancelDialog()}
        << int(PrintOutcome::Abandoned) << false << QStringList{question, noPrinter};
    QTest::newRow("replaced") << true
                              << QList<ModalChain::Action>{press("Yes"), press("Yes"), saveAs(path),
                                                           press("Yes"), press("Ok")}
                              << int(PrintOutcome::SavedAsPdf) << true
                              << QStringList{question, noPrinter, replace, "Saved as " + shown};
    // Refusing the replacement abandons the save: no further window is expected, and the old file
    // must keep its contents.
    QTest::newRow("kept") << true
                          << QList<ModalChain::Action>{press("Yes"), press("Yes"), saveAs(path),
                                                       press("No")}
                          << int(PrintOutcome::Abandoned) << false
                          << QStringList{question, noPrinter, replace};
}

void TestDisplayOutput::noPrinter() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here");
    QFETCH(bool, existing);
    QFETCH(QList<ModalChain::Action>, steps);
    QFETCH(int, outcome);
    QFETCH(bool, written);
    QFETCH(QStringList, messages);

    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("page.pdf"));
    // The rows share one path, so whatever an earlier row saved has to go first.
    QFile::remove(path);
    const QByteArray old("old file");
    // The file object closes at the end of this block, so the old contents are on disk before the
    // command looks at them.
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }

    // mnuprint() returns only after its windows are closed, so the answers must be in place
    // beforehand.
    ModalChain chain(steps);
    const int result = int(mnuprint(nullptr, sampleSheet()));
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.messages, messages);
    QCOMPARE(result, outcome);

    QFile file(path);
    // Without a save, the file exists exactly if it did before, with the same bytes.
    if (!written) {
        QCOMPARE(file.exists(), existing);
        if (existing) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old contents do not begin with %PDF, so in the "replaced" row this also proves that they
    // were overwritten.
    QVERIFY(file.readAll().startsWith("%PDF"));
    // No stray temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({"page.pdf*"}, QDir::Files), QStringList{"page.pdf"});
}

// Needs no check for installed printers: answering No to the first question ends the command, so
// that question is the single message.
void TestDisplayOutput::declinedPrintsNothing() {
    ModalChain chain({press("No")});
    QCOMPARE(mnuprint(nullptr, sampleSheet()), PrintOutcome::Declined);
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.messages.size(), 1);
}

// A save that cannot be written says so and is never followed by "Printed".
void TestDisplayOutput::failedSaveIsReported() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here");
    // Not even the superuser can make files in the kernel's process folder.
    const QString unwritable = QStringLiteral("/proc/quintrel-page.pdf");
    if (!QFileInfo(QStringLiteral("/proc")).isDir())
        QSKIP("needs an unwritable folder");
    // Three messages for four steps: the question, the missing printer and the failure, with the
    // file dialog in between adding none.
    ModalChain chain({press("Yes"), press("Yes"), saveAs(unwritable), press("Ok")});
    QCOMPARE(mnuprint(nullptr, sampleSheet()), PrintOutcome::Failed);
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.messages.size(), 3);
    QVERIFY2(chain.messages.last().startsWith(QStringLiteral("Unable to save ")),
             qPrintable(chain.messages.last()));
    QVERIFY(!QFileInfo::exists(unwritable));
}

QTEST_MAIN(TestDisplayOutput)
#include "test_display_output.moc"
