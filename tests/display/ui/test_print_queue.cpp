// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Print command against a real print queue. Run through print_queue.sh, which starts a print
// server of its own with a PDF printer as the default queue and points CUPS_SERVER at it.
#include "dictionary/dictionary_loader.h"
#include "display/ui/booklet_command.h"
#include "display/ui/print_command.h"
#include "game/puzzle_search.h"

#include "modal.h"
#include "../print_server.h"
#include "../printed_page.h"
#include "test_files.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The queue's converter embeds the fonts anew; their declared ascent differs by a few points.
constexpr double kFontSlackTwips = 100;

// Takes both queues away for its lifetime.
struct NoQueues {
    bool removed = false;
    NoQueues() {
        removed = runCommand({QStringLiteral("lpadmin"), QStringLiteral("-x"),
                              QStringLiteral("QuintrelPDF")}) &&
                  runCommand({QStringLiteral("lpadmin"), QStringLiteral("-x"),
                              QStringLiteral("QuintrelSlow")});
    }
    ~NoQueues() { runCommand({qEnvironmentVariable("QUINTREL_ADD_QUEUES")}); }
};

bool printing(const QString& queue) {
    QProcess process;
    process.start(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue});
    process.waitForFinished(30000);
    return process.readAllStandardOutput().contains("now printing");
}

// Runs command once queue has started printing a job; the test's stand-in for someone at the
// printer while the game waits for its page.
class WhilePrinting {
public:
    WhilePrinting(QString queue, QStringList command)
        : m_queue(std::move(queue)), m_command(std::move(command)) {
        if (m_command.isEmpty())
            return;
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_done || !printing(m_queue))
                return;
            m_done = true;
            m_ran = runCommand(m_command);
        });
        m_timer.start(100);
    }
    bool ran() const { return m_command.isEmpty() || m_ran; }

private:
    QString m_queue;
    QStringList m_command;
    QTimer m_timer;
    bool m_done = false;
    bool m_ran = false;
};

} // namespace

class TestPrintQueue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void printedPage();
    void notPrinted_data();
    void notPrinted();
    void windowGoesOnWhileTheJobPrints();
    void toldOnlyWhenNoOtherBoxIsUp();
    void noQueueInstalled();
    void bookletPrinted();

private:
    QStringList producedFiles() const;

    QString m_queue;
    QString m_slowQueue;
    QDir m_out;
};

void TestPrintQueue::initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("CUPS_SERVER") &&
                 qEnvironmentVariableIsSet("QUINTREL_PRINT_OUT"),
             "run this program through print_queue.sh");
    m_out.setPath(qEnvironmentVariable("QUINTREL_PRINT_OUT"));
    m_slowQueue = qEnvironmentVariable("QUINTREL_SLOW_QUEUE");
    m_queue = QPrinterInfo::defaultPrinterName();
    QVERIFY2(!m_queue.isEmpty(), "the test's print server names no default printer");
    QVERIFY(!m_slowQueue.isEmpty());
    QVERIFY(qEnvironmentVariableIsSet("QUINTREL_ADD_QUEUES"));
}

// Every case leaves both queues empty, accepting and started, and the first one the default.
void TestPrintQueue::cleanup() {
    for (const QString& queue : {m_queue, m_slowQueue}) {
        runCommand({QStringLiteral("cancel"), QStringLiteral("-a"), queue});
        runCommand({QStringLiteral("cupsaccept"), queue});
        runCommand({QStringLiteral("cupsenable"), queue});
    }
    runCommand({QStringLiteral("lpadmin"), QStringLiteral("-d"), m_queue});
}

QStringList TestPrintQueue::producedFiles() const {
    return m_out.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
}

// "Printed" comes once the queue has printed the page, and the page is the one the PDF test
// checks.
void TestPrintQueue::printedPage() {
    const QStringList before = producedFiles();
    ModalScript chain(QList<ModalAct>{clickButton("Yes"), clickButton("Ok")});
    QCOMPARE(endOfPrint(mnuprint(nullptr, sampleSheet()), nullptr), PrintOutcome::Printed);
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.texts, (QStringList{kQuestion, QStringLiteral("Printed")}));

    const QStringList after = producedFiles();
    QCOMPARE(after.size(), before.size() + 1);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    QVERIFY(QFile::copy(m_out.filePath(after.first()), pdf));

    const QPrinter printer(QPrinterInfo::printerInfo(m_queue), QPrinter::HighResolution);
    const std::optional<RenderedPage> page =
        renderPdf(pdf, printer.pageRect(QPrinter::Point).topLeft());
    QVERIFY(page);
    checkWordsAndLetters(*page, sampleSheet(), kFontSlackTwips);
    checkBoxesAndStrikes(*page, sampleSheet());
    checkLetterOfPoint0(*page, sampleSheet());
}

void TestPrintQueue::notPrinted_data() {
    QTest::addColumn<bool>("slow");             // print on the slow queue
    QTest::addColumn<QString>("before");        // command run on the queue before printing
    QTest::addColumn<QString>("whilePrinting"); // command run on it once it prints the page
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("told"); // the start of what the player is told

    const QString fast = QStringLiteral("QuintrelPDF");
    const QString slow = QStringLiteral("QuintrelSlow");
    QTest::newRow("queue rejecting jobs")
        << false << "cupsreject" << QString() << int(PrintOutcome::Failed)
        << QStringLiteral("The page could not be printed on %1\n").arg(fast);
    QTest::newRow("queue stopped")
        << false << "cupsdisable" << QString() << int(PrintOutcome::Queued)
        << QStringLiteral("The page waits in the queue of %1, which is stopped.").arg(fast);
    QTest::newRow("queue stopped mid-way")
        << true << QString() << "cupsdisable" << int(PrintOutcome::Queued)
        << QStringLiteral("The page waits in the queue of %1, which is stopped.").arg(slow);
    QTest::newRow("job cancelled mid-way")
        << true << QString() << "cancel -a" << int(PrintOutcome::Failed)
        << QStringLiteral("The page could not be printed on %1\nThe job was cancelled.").arg(slow);
}

// A queue that will not print the page: the player is told why, and never "Printed".
void TestPrintQueue::notPrinted() {
    QFETCH(bool, slow);
    QFETCH(QString, before);
    QFETCH(QString, whilePrinting);
    QFETCH(int, outcome);
    QFETCH(QString, told);

    const QString queue = slow ? m_slowQueue : m_queue;
    if (slow)
        QVERIFY(runCommand({QStringLiteral("lpadmin"), QStringLiteral("-d"), queue}));
    QCOMPARE(QPrinterInfo::defaultPrinterName(), queue);
    if (!before.isEmpty())
        QVERIFY(runCommand({before, queue}));
    const QStringList files = producedFiles();

    WhilePrinting atThePrinter(queue, whilePrinting.isEmpty()
                                          ? QStringList()
                                          : whilePrinting.split(QLatin1Char(' ')) << queue);
    ModalScript chain(QList<ModalAct>{clickButton("Yes"), clickButton("Ok")});
    const std::optional<PrintOutcome> end = endOfPrint(mnuprint(nullptr, sampleSheet()), nullptr);
    QVERIFY(end);
    const int result = int(*end);
    QVERIFY(atThePrinter.ran());
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.texts.size(), 2);
    QCOMPARE(chain.texts.first(), kQuestion);
    QVERIFY2(chain.texts.last().startsWith(told), qPrintable(chain.texts.last()));
    QCOMPARE(result, outcome);
    QCOMPARE(producedFiles(), files);
}

// The page goes to a slow queue: the command ends as soon as the queue has taken it, the status
// line says where the page is, the window's events never wait long, and "Printed" comes once the
// queue has printed it.
void TestPrintQueue::windowGoesOnWhileTheJobPrints() {
    QVERIFY(runCommand({QStringLiteral("lpadmin"), QStringLiteral("-d"), m_slowQueue}));
    QMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    EventGaps gaps;
    ModalScript chain(QList<ModalAct>{clickButton("Yes"), clickButton("Ok")});
    const PrintOutcome returned = mnuprint(&window, sampleSheet());
    const qint64 handing = gaps.take();
    QCOMPARE(returned, PrintOutcome::Queued);
    QVERIFY(jobWaitsIn(m_slowQueue));
    QTRY_COMPARE(shownNote(window), QStringLiteral("Queued on %1").arg(m_slowQueue));
    QCOMPARE(chain.texts.size(), 1);

    const std::optional<PrintOutcome> end = endOfPrint(returned, &window);
    const qint64 following = gaps.take();
    QCOMPARE(end, PrintOutcome::Printed);
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.texts, (QStringList{kQuestion, QStringLiteral("Printed")}));
    QVERIFY(shownNote(window).isEmpty());
    QTRY_VERIFY(window.findChildren<PrintJobWatch*>().isEmpty());

    qInfo("longest wait of the window's events: %lld ms while the page was handed to the queue, "
          "%lld ms while the job was followed",
          handing, following);
    // The slow queue takes seconds over the page; the window is never held for that long.
    QVERIFY2(handing < 1000 && following < 1000, "the window's events were held up");
}

// The page prints while another modal window is up: "Printed" waits until it has gone, instead
// of coming over it (or, over another message, not at all).
void TestPrintQueue::toldOnlyWhenNoOtherBoxIsUp() {
    ModalScript script(messageBoxes({QStringLiteral("Yes"), QStringLiteral("Ok")}));
    QCOMPARE(mnuprint(nullptr, sampleSheet()), PrintOutcome::Queued);
    QDialog other; // such as the options window
    other.setModal(true);
    other.show();
    QVERIFY(QTest::qWaitFor([&] { return !jobWaitsIn(m_queue); }, 30000));
    QTest::qWait(1000); // the watch has heard of it by now
    QCOMPARE(script.texts, QStringList{kQuestion});

    other.close();
    QCOMPARE(endOfPrint(PrintOutcome::Queued, nullptr), PrintOutcome::Printed);
    QCOMPARE(script.texts, (QStringList{kQuestion, QStringLiteral("Printed")}));
}

// A print server that answers but has no queue: the player is told that no printer is
// installed, as different from a server that does not answer.
void TestPrintQueue::noQueueInstalled() {
    const NoQueues none;
    QVERIFY(none.removed);
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
    ModalScript chain(QList<ModalAct>{clickButton("Yes"), clickButton("No")});
    QCOMPARE(mnuprint(nullptr, sampleSheet()), PrintOutcome::Abandoned);
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.texts,
             (QStringList{kQuestion, QStringLiteral("No printer is installed.\nSave the page as "
                                                    "a PDF file instead?")}));
}

// A booklet goes to the default printer, laid out for its paper: every page of it comes out.
void TestPrintQueue::bookletPrinted() {
    clsSimpleArray words;
    QVERIFY(LoadDictionaryFile(dataFile(QStringLiteral("english1.txt")), words, {}).ok);
    GradedSearch search;
    const BookletHost host{
        search, words, QStringLiteral("Arial"), Grade::Any, [](const QString&) {}, {}, [] {}};
    const QStringList before = producedFiles();
    ModalScript chain(QList<ModalAct>{
        [](QWidget* window) {
            auto* dialog = qobject_cast<BookletDialog*>(window);
            if (!dialog || !dialog->request().toPrinter) {
                window->hide();
                return;
            }
            dialog->findChild<QSpinBox*>(QStringLiteral("bookletCount"))->setValue(7);
            dialog->accept();
        },
        clickButton("Ok")});
    QCOMPARE(endOfPrint(mnubooklet(nullptr, host), nullptr), PrintOutcome::Printed);
    QVERIFY(chain.allUsed());
    QCOMPARE(chain.texts, QStringList{QStringLiteral("Printed")});

    const QStringList after = producedFiles();
    QCOMPARE(after.size(), before.size() + 1);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {m_out.filePath(after.first()), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QCOMPARE(printed.count(QStringLiteral("Code ")), 7);
    QCOMPARE(printed.count(QStringLiteral("Solution ")), 7);
    // Two pages of puzzles and one of solutions on the queue's paper, six puzzles to a page.
    QCOMPARE(printed.count(QLatin1Char('\f')), 3);
}

QTEST_MAIN(TestPrintQueue)
#include "test_print_queue.moc"
