// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/board_picture.h"
#include "display/puzzle_sheet.h"
#include "display/ui/clipboard_copy.h"
#include "display/ui/print_command.h"

#include "../printed_page.h"
#include "modal.h"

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

// Checks the board drawing, the copies put on the clipboard and the printed page, pixel by pixel,
// along with the boxes the Print command shows when no printer can be used. initTestCase prints
// the sample sheet to a PDF and renders it into m_page, which the page tests share. The copy tests
// either go through the clipboard or compare pictures built directly. The print dialogs are
// answered by a ModalScript set up before the command runs. Clipboard images are read in one fixed
// pixel format, because QImage's equality also compares the format.
QImage clipboardImage() {
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs initTestCase before the other slots, and a failure there keeps them from running. A
// slot ending in _data supplies the rows for the slot of the same name.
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
    // Holds the printed PDF, the path of the absent server socket and the page.pdf that the
    // noPrinter rows write. The folder is deleted with this object.
    QTemporaryDir m_dir;
    // Empty in a test when the PDF tools are missing, since a failed rendering already fails
    // initTestCase.
    std::optional<RenderedPage> m_page;
};

void TestDisplayOutput::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Before anything asks for printers: a print server of this machine (one that installing the
    // print packages may have started) must not make the no-printer cases skip. Nothing listens
    // on this socket.
    qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-server.sock"))));
    // Outside CI, missing tools leave m_page empty, so the board, clipboard and dialog tests still
    // run.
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
    // The corner of the printable area in points (1/72 inch), measured from the corner of the
    // paper. renderPdf needs it beside the file.
    const QPointF margin = printer.pageRect(QPrinter::Point).topLeft();
    QVERIFY(PrintSheetOn(printer, sampleSheet()));
    m_page = renderPdf(pdf, margin);
    QVERIFY(m_page);
}

// Walks the outline of each box, then checks that its inside is blank. QRect::right() is left +
// width - 1, so d from 0 to kBoardBoxSize - 1 reaches each pixel of the four sides, corners
// included.
void TestDisplayOutput::boardPicture() {
    const QImage picture = boardPictureImage();
    QCOMPARE(picture.size(), QSize(299, 286));
    for (int p = 0; p < board::kPointCount; ++p) {
        const QRect outer(kBoardBoxPos[std::size_t(p)], QSize(kBoardBoxSize, kBoardBoxSize));
        for (int d = 0; d < kBoardBoxSize; ++d) {
            QVERIFY2(isInk(picture, outer.left() + d, outer.top()), qPrintable(QString::number(p)));
            QVERIFY(isInk(picture, outer.left() + d, outer.bottom()));
            QVERIFY(isInk(picture, outer.left(), outer.top() + d));
            QVERIFY(isInk(picture, outer.right(), outer.top() + d));
        }
        // Shrinking by one pixel on each side takes away just the outline tested above, so a
        // thicker frame would fail here.
        QVERIFY2(inkBox(picture, outer.adjusted(1, 1, -1, -1)).isEmpty(),
                 qPrintable(QStringLiteral("box %1 is not empty inside").arg(p)));
    }
    // The lines of the star run between the boxes: the top row's line, and one of the long ones.
    QVERIFY(isInk(picture, 67, 115));
    // Any ink between (100, 30) and (149, 89) will do, which leaves the exact course of the line
    // open.
    QVERIFY(!inkBox(picture, QRect(100, 30, 50, 60)).isEmpty());
}

// The copy is one pixel wider than the 299 by 286 board picture and 77 rows taller, which leaves
// room for the footer and the words.
void TestDisplayOutput::copySize() {
    CopyPuzzle(sampleSheet(), SheetMode::Puzzle);
    QCOMPARE(picture1InnerSize(), QSize(300, 363));
    QCOMPARE(clipboardImage().size(), QSize(300, 363));
}

// The index is the position in the menu, with the separator counted, so Cancel is 3.
void TestDisplayOutput::copyMenu_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("copies"); // false: the clipboard keeps what it had
    QTest::addColumn<SheetMode>("mode");
    QTest::newRow("Puzzle") << 0 << true << SheetMode::Puzzle;
    QTest::newRow("Solution") << 1 << true << SheetMode::Solution;
    // The mode is a filler in the rows that copy nothing: copyMenu returns before using it.
    QTest::newRow("separator") << 2 << false << SheetMode::Puzzle;
    QTest::newRow("Cancel") << 3 << false << SheetMode::Puzzle;
}

void TestDisplayOutput::copyMenu() {
    QFETCH(int, index);
    QFETCH(bool, copies);
    QFETCH(SheetMode, mode);
    // Known text goes in first, so that an untouched clipboard can be told from a replaced one.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    mnu2clipClick(index, sampleSheet());
    if (!copies) {
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        return;
    }
    QCOMPARE(clipboardImage(), CopyPuzzlePicture(sampleSheet(), mode));
    // A copy replaces the whole clipboard content, so the earlier text must not survive beside the
    // image.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

// Alternates the two modes, so that letters or strikes carried over from a solution copy would
// show up in the next puzzle copy.
void TestDisplayOutput::copiesRepeatAndLeaveNothingBehind() {
    const PuzzleSheet sheet = sampleSheet();
    CopyPuzzle(sheet, SheetMode::Puzzle);
    const QImage first = clipboardImage();
    CopyPuzzle(sheet, SheetMode::Puzzle);
    QCOMPARE(clipboardImage(), first);
    CopyPuzzle(sheet, SheetMode::Solution);
    const QImage solution = clipboardImage();
    // If both modes gave the same picture, the comparisons after this would prove nothing.
    QVERIFY(solution != first);
    CopyPuzzle(sheet, SheetMode::Puzzle);
    QCOMPARE(clipboardImage(), first);
    CopyPuzzle(sheet, SheetMode::Solution);
    QCOMPARE(clipboardImage(), solution);
}

void TestDisplayOutput::copyLooks_data() {
    QTest::addColumn<SheetMode>("mode");
    QTest::newRow("puzzle") << SheetMode::Puzzle;
    QTest::newRow("solution") << SheetMode::Solution;
}

void TestDisplayOutput::copyLooks() {
    QFETCH(SheetMode, mode);
    const PuzzleSheet sheet = sampleSheet();
    CopyPuzzle(sheet, mode);
    const QImage copy = clipboardImage();

    // The copy starts from the board picture, which the letters then write into.
    if (mode == SheetMode::Puzzle)
        QCOMPARE(copy.copy(QRect(QPoint(0, 0), kBoardPictureSize)), boardPictureImage());
    for (int p = 0; p < board::kPointCount; ++p) {
        // The copy has the board at its top left corner and at full size, hence the zero origin
        // and the scale of 1.0.
        const bool lettered = !inkBox(copy, boxInterior(QPointF(0, 0), 1.0, p)).isEmpty();
        // Works both ways: a solution must have ink in each box, and a puzzle must have none.
        QVERIFY2(lettered == (mode == SheetMode::Solution), qPrintable(QString::number(p)));
    }
    for (int i = 0; i < board::kWordCount; ++i) {
        const QRect word = wordArea(kCopyLayout, QPointF(0, 0), sheet, i, &copy);
        QVERIFY2(!inkBox(copy, word).isEmpty(), qPrintable(sheet.puzzle.words[std::size_t(i)]));
        // A strike is expected for a decoy in a solution copy. A decoy in a puzzle copy, or a real
        // word in either, must have none, since a strike there would give the answer away or mark
        // the wrong word.
        const bool decoy = sheet.puzzle.decoyFlags[std::size_t(i)] == 1;
        QVERIFY2(struckThrough(copy, word) == (decoy && mode == SheetMode::Solution),
                 qPrintable(sheet.puzzle.words[std::size_t(i)]));
    }
}

// A puzzle copy is made from the offered words alone: no letter of any kind reaches it.
void TestDisplayOutput::puzzleCopyCarriesNoLetters() {
    PuzzleSheet other = sampleSheet();
    other.puzzle.letters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    QCOMPARE(CopyPuzzlePicture(other, SheetMode::Puzzle),
             CopyPuzzlePicture(sampleSheet(), SheetMode::Puzzle));
    // Shows that the changed letters do reach a drawing. Without this, the equality above could
    // hold merely because the two sheets had the same letters.
    QVERIFY(CopyPuzzlePicture(other, SheetMode::Solution) !=
            CopyPuzzlePicture(sampleSheet(), SheetMode::Solution));
}

// With no puzzle on the board the copy is the empty star and the footer; a solution copy adds
// whatever letters it is given.
void TestDisplayOutput::copyWithoutPuzzle() {
    PuzzleSheet empty;
    const QImage copy = CopyPuzzlePicture(empty, SheetMode::Puzzle);
    QCOMPARE(copy.copy(QRect(QPoint(0, 0), kBoardPictureSize)), boardPictureImage());
    // Integer division gives row 306, so this covers rows 306 to 362 of the 363, where the offered
    // words would stand.
    const QRect belowFooter(0, 4600 / 15, copy.width(), copy.height() - 4600 / 15);
    QVERIFY(inkBox(copy, belowFooter).isEmpty());
    // The footer must leave ink in the 12 rows from 4400 / 15 = 293 to 304, just above the area
    // that has to stay blank.
    QVERIFY(!inkBox(copy, QRect(0, 4400 / 15, copy.width(), 12)).isEmpty());

    // Letters alone are set and the words stay as they were, so the boxes fill while the area
    // below the footer remains blank.
    empty.puzzle.letters = sampleSheet().puzzle.letters;
    const QImage solution = CopyPuzzlePicture(empty, SheetMode::Solution);
    QVERIFY(!inkBox(solution, boxInterior(QPointF(0, 0), 1.0, 0)).isEmpty());
    QVERIFY(inkBox(solution, belowFooter).isEmpty());
}

// Fills each word with W, a very wide letter in proportional fonts, to find the rightmost column
// that the words can reach.
void TestDisplayOutput::widestWordsStayInsideTheCopy() {
    PuzzleSheet wide = sampleSheet();
    wide.puzzle.words.fill(QStringLiteral("WWWW"));
    const QImage copy = CopyPuzzlePicture(wide, SheetMode::Puzzle);
    // Starts at row 4700 / 15 = 313 and is 60 rows high, enough to reach the bottom of the
    // picture.
    const QRect rows(0, 4700 / 15, copy.width(), 600 / 15 + 20);
    const QRect ink = inkBox(copy, rows);
    // A null QRect has a right() of -1 and would pass the next check, so missing ink is ruled out
    // first.
    QVERIFY(!ink.isEmpty());
    // In a copy 300 wide the ink may reach column 297 at most. Words cut off at the edge would
    // leave ink in the last columns and fail.
    QVERIFY2(ink.right() < copy.width() - 2, qPrintable(QString::number(ink.right())));
}

void TestDisplayOutput::printedWordsAndLetters() {
    // QSKIP returns from the test, so m_page is not dereferenced while empty.
    if (!m_page)
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed");
    // Uses the check's default tolerance; the print queue test passes a slack of its own, because
    // its converter embeds the fonts anew.
    checkWordsAndLetters(*m_page, sampleSheet());
}

void TestDisplayOutput::printedBoxesAndStrikes() {
    if (!m_page)
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed");
    checkBoxesAndStrikes(*m_page, sampleSheet());
}

void TestDisplayOutput::printedLetterOfPoint0() {
    if (!m_page)
        QSKIP("pdftoppm and pdftotext (poppler-utils) are needed");
    checkLetterOfPoint0(*m_page, sampleSheet());
}

void TestDisplayOutput::noPrinter_data() {
    QTest::addColumn<bool>("existing");
    // One act for each modal window, in the order the windows come up.
    QTest::addColumn<QList<ModalAct>>("steps");
    QTest::addColumn<int>("outcome");
    // True when this run writes the PDF. It is false in the "kept" row, although a file is there.
    QTest::addColumn<bool>("written");
    // The file dialog adds no text here: the "saved" row has four acts but three messages.
    QTest::addColumn<QStringList>("messages");

    const QString question = QStringLiteral("Print Current Puzzle and its Solution on a page?");
    // No print server listens here (see initTestCase), which is not the same as one that has
    // no printer.
    const QString noPrinter = QStringLiteral("The print server does not answer, so no printer "
                                             "can be used.\nSave the page as a PDF file instead?");
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("page.pdf"));
    const QString shown = QDir::toNativeSeparators(path);
    const QString replace = shown + QStringLiteral(" already exists.\nReplace it?");

    QTest::newRow("saved") << false
                           << QList<ModalAct>{clickButton("Yes"), clickButton("Yes"), saveAs(path),
                                              clickButton("Ok")}
                           << int(PrintOutcome::SavedAsPdf) << true
                           << QStringList{question, noPrinter, "Saved as " + shown};
    QTest::newRow("not saved") << false << QList<ModalAct>{clickButton("Yes"), clickButton("No")}
                               << int(PrintOutcome::Abandoned) << false
                               << QStringList{question, noPrinter};
    QTest::newRow("dialog cancelled")
        << false << QList<ModalAct>{clickButton("Yes"), clickButton("Yes"), cancelDialog()}
        << int(PrintOutcome::Abandoned) << false << QStringList{question, noPrinter};
    QTest::newRow("replaced") << true
                              << QList<ModalAct>{clickButton("Yes"), clickButton("Yes"),
                                                 saveAs(path), clickButton("Yes"),
                                                 clickButton("Ok")}
                              << int(PrintOutcome::SavedAsPdf) << true
                              << QStringList{question, noPrinter, replace, "Saved as " + shown};
    // Refusing to replace the file ends the command as Abandoned; the file dialog does not come up
    // again, so no fifth act is listed.
    QTest::newRow("kept") << true
                          << QList<ModalAct>{clickButton("Yes"), clickButton("Yes"), saveAs(path),
                                             clickButton("No")}
                          << int(PrintOutcome::Abandoned) << false
                          << QStringList{question, noPrinter, replace};
}

void TestDisplayOutput::noPrinter() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here");
    QFETCH(bool, existing);
    QFETCH(QList<ModalAct>, steps);
    QFETCH(int, outcome);
    QFETCH(bool, written);
    QFETCH(QStringList, messages);

    // Must be the same path that noPrinter_data puts into the steps and messages.
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("page.pdf"));
    // The rows share this path, so a file saved by an earlier one has to go first.
    QFile::remove(path);
    const QByteArray old("old file");
    if (existing) {
        // The file is closed at the end of this block, so its content is on disk before the
        // command looks at it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }

    // Has to exist before mnuprint is called, because the boxes are answered while that call is
    // still running.
    ModalScript chain(steps);
    const int result = int(mnuprint(nullptr, sampleSheet()));
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.texts, messages);
    QCOMPARE(result, outcome);

    QFile file(path);
    if (!written) {
        // Nothing may be created where no file was, and an existing file must still be there, with
        // its old bytes as checked below.
        QCOMPARE(file.exists(), existing);
        if (existing) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PDF signature also shows that the "replaced" row no longer holds "old file".
    QVERIFY(file.readAll().startsWith("%PDF"));
    // No stray temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({"page.pdf*"}, QDir::Files), QStringList{"page.pdf"});
}

// Needs no check for installed printers: No to the first question ends the command after that
// single box.
void TestDisplayOutput::declinedPrintsNothing() {
    ModalScript chain(QList<ModalAct>{clickButton("No")});
    QCOMPARE(mnuprint(nullptr, sampleSheet()), PrintOutcome::Declined);
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.texts.size(), 1);
}

// A save that cannot be written says so and is never followed by "Printed".
void TestDisplayOutput::failedSaveIsReported() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here");
    // Not even the superuser can make files in the kernel's process folder.
    const QString unwritable = QStringLiteral("/proc/quintrel-page.pdf");
    if (!QFileInfo(QStringLiteral("/proc")).isDir())
        QSKIP("needs an unwritable folder");
    ModalScript chain(QList<ModalAct>{clickButton("Yes"), clickButton("Yes"), saveAs(unwritable),
                                      clickButton("Ok")});
    QCOMPARE(mnuprint(nullptr, sampleSheet()), PrintOutcome::Failed);
    QVERIFY(chain.allUsed());
    // Four acts but three texts, as the file dialog adds none: the question, the offer to save as
    // PDF and the failure.
    QCOMPARE(chain.texts.size(), 3);
    QVERIFY2(chain.texts.last().startsWith(QStringLiteral("Unable to save ")),
             qPrintable(chain.texts.last()));
    QVERIFY(!QFileInfo::exists(unwritable));
}

// Creates the QApplication that the clipboard and the dialogs need, then runs the slots.
QTEST_MAIN(TestDisplayOutput)
#include "test_display_output.moc"
