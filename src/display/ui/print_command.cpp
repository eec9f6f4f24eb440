// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/ui/print_command.h"

#include "controls/message_type.h"
#include "controls/ui/elided_label.h"
#include "controls/ui/msg_form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPromise>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cups/cups.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A page the queue has not printed after this long stays there, and the player is told so.
constexpr int kJobWaitMs = 120'000;
constexpr int kJobPollMs = 200;
// How long the status line says that the page is in the queue.
constexpr int kNoteMs = 10'000;

// The print server's library, loaded at the first print: linked to the program it would be
// loaded, with all it needs, at every start of the game. Only the declarations are taken from
// its headers.
struct CupsLibrary {
#define QUINTREL_CUPS_FUNCTIONS(X)                                                                 \
    X(httpAssembleURI)                                                                             \
    X(ippPort)                                                                                     \
    X(ippNewRequest)                                                                               \
    X(ippAddString)                                                                                \
    X(ippAddStrings)                                                                               \
    X(cupsUser)                                                                                    \
    X(cupsDoRequest)                                                                               \
    X(cupsLastError)                                                                               \
    X(cupsLastErrorString)                                                                         \
    X(ippFindAttribute)                                                                            \
    X(ippGetInteger)                                                                               \
    X(ippGetString)                                                                                \
    X(ippDelete) X(cupsGetNamedDest) X(cupsAddOption) X(cupsFreeDests) X(cupsPrintFile2)           \
        X(cupsFreeOptions) X(cupsGetDests2)
#define QUINTREL_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    QUINTREL_CUPS_FUNCTIONS(QUINTREL_CUPS_POINTER)
#undef QUINTREL_CUPS_POINTER
    bool loaded = false;
};

const CupsLibrary& cups() {
    static const CupsLibrary library = [] {
        CupsLibrary functions;
        // Left loaded for the rest of the run.
        QLibrary file(QStringLiteral("cups"), 2);
        if (!file.load())
            return functions;
        bool all = true;
#define QUINTREL_CUPS_RESOLVE(name)                                                                \
    functions.name = reinterpret_cast<decltype(functions.name)>(file.resolve(#name));              \
    all = all && functions.name;
        QUINTREL_CUPS_FUNCTIONS(QUINTREL_CUPS_RESOLVE)
#undef QUINTREL_CUPS_RESOLVE
        functions.loaded = all;
        return functions;
    }();
    return library;
}

struct IppDelete {
    void operator()(ipp_t* ipp) const { cups().ippDelete(ipp); }
};
using IppReply = std::unique_ptr<ipp_t, IppDelete>;

// The print server's answer about one printer or job; empty when it gave none.
IppReply askServer(ipp_op_t operation, const char* uriName, const char* resource,
                   const std::vector<const char*>& wanted) {
    char uri[HTTP_MAX_URI];
    cups().httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                           cups().ippPort(), resource);
    ipp_t* request = cups().ippNewRequest(operation);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups().cupsUser());
    cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                         int(wanted.size()), nullptr, wanted.data());
    IppReply reply(cups().cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (cups().cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        return nullptr;
    return reply;
}

int intOf(ipp_t* reply, const char* name, int fallback) {
    ipp_attribute_t* attribute = cups().ippFindAttribute(reply, name, IPP_TAG_ENUM);
    return attribute ? cups().ippGetInteger(attribute, 0) : fallback;
}

QString textOf(ipp_t* reply, const char* name) {
    ipp_attribute_t* attribute = cups().ippFindAttribute(reply, name, IPP_TAG_ZERO);
    const char* text = attribute ? cups().ippGetString(attribute, 0, nullptr) : nullptr;
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

// "line" followed by the server's own words, when it has any.
QString withDetail(const QString& line, const QString& detail) {
    return detail.isEmpty() ? line : line + QStringLiteral("\r\n") + detail;
}

PrintReport notPrinted(const QString& printer, const QString& why) {
    return {PrintOutcome::Failed,
            withDetail(QCoreApplication::translate("Print", "The page could not be printed on %1")
                           .arg(printer),
                       why)};
}

// The thread that asks the print server about followed jobs. A server that takes a connection
// but does not answer holds a call for a minute; the pool is never deleted, so the program's end
// does not wait for such a call.
QThreadPool* serverThread() {
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        return threads;
    }();
    return pool;
}

// Runs on serverThread().
JobPoll pollJob(const QByteArray& queue, int job) {
    JobPoll poll;
    const QByteArray jobResource = "/jobs/" + QByteArray::number(job);
    const IppReply status =
        askServer(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", jobResource.constData(),
                  {"job-state", "job-state-reasons", "job-printer-state-message"});
    if (!status) {
        poll.serverError = QString::fromUtf8(cups().cupsLastErrorString());
        return poll;
    }
    poll.answered = true;
    poll.jobState = intOf(status.get(), "job-state", IPP_JSTATE_PENDING);
    poll.jobMessage = textOf(status.get(), "job-printer-state-message");
    if (poll.jobState == IPP_JSTATE_PENDING || poll.jobState == IPP_JSTATE_STOPPED) {
        // A stopped printer keeps the page until someone starts it again, which the player
        // should not be kept waiting for.
        const QByteArray printerResource = "/printers/" + queue;
        const IppReply queueStatus =
            askServer(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", printerResource.constData(),
                      {"printer-state", "printer-state-message"});
        poll.queueStopped =
            poll.jobState == IPP_JSTATE_STOPPED ||
            (queueStatus && intOf(queueStatus.get(), "printer-state", 0) == IPP_PSTATE_STOPPED);
        if (poll.queueStopped && queueStatus)
            poll.queueMessage = textOf(queueStatus.get(), "printer-state-message");
    }
    return poll;
}

// What the player is told once poll shows the job printed or ended, or that its printer cannot
// go on with it; nothing while it may still print.
std::optional<PrintReport> endOf(const QString& printer, const JobPoll& poll) {
    if (!poll.answered)
        return notPrinted(
            printer, QCoreApplication::translate("Print", "The print server no longer answers: %1")
                         .arg(poll.serverError));
    switch (poll.jobState) {
    case IPP_JSTATE_COMPLETED:
        return PrintReport{PrintOutcome::Printed, QCoreApplication::translate("Print", "Printed")};
    case IPP_JSTATE_CANCELED:
        return notPrinted(printer, QCoreApplication::translate("Print", "The job was cancelled."));
    case IPP_JSTATE_ABORTED:
        return notPrinted(printer,
                          withDetail(QCoreApplication::translate("Print", "The job was aborted."),
                                     poll.jobMessage));
    case IPP_JSTATE_HELD:
        return PrintReport{PrintOutcome::Queued, QCoreApplication::translate(
                                                     "Print", "The page is held in the queue of %1")
                                                     .arg(printer)};
    default:
        break;
    }
    if (poll.queueStopped)
        return PrintReport{
            PrintOutcome::Queued,
            withDetail(QCoreApplication::translate(
                           "Print", "The page waits in the queue of %1, which is stopped.")
                           .arg(printer),
                       poll.queueMessage)};
    return std::nullopt;
}

struct SentJob {
    QByteArray queue;
    int job = 0; // 0 when the queue did not take the page
    QString why;
};

// Sends the PDF file to the printer's queue as the lp command would, with the printer's saved
// settings. The toolkit's own printing cannot be used here: it takes a refused job for a printed
// one.
SentJob sendToQueue(const QString& printer, const QString& pdf, const QString& title) {
    // The toolkit names a queue's saved instance "queue/instance".
    const QByteArray name = printer.toUtf8();
    const qsizetype slash = name.indexOf('/');
    SentJob sent;
    sent.queue = slash < 0 ? name : name.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : name.mid(slash + 1);

    if (!cups().loaded) {
        sent.why = QCoreApplication::translate(
            "Print", "The print server's library (libcups.so.2) could not be loaded.");
        return sent;
    }
    cups_option_t* options = nullptr;
    int count = 0;
    if (cups_dest_t* dest =
            cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, sent.queue.constData(),
                                    instance.isEmpty() ? nullptr : instance.constData())) {
        for (int i = 0; i < dest->num_options; ++i)
            count = cups().cupsAddOption(dest->options[i].name, dest->options[i].value, count,
                                         &options);
        cups().cupsFreeDests(1, dest);
    }
    count = cups().cupsAddOption("document-format", CUPS_FORMAT_PDF, count, &options);
    // The whole file goes to the server here, so it may be removed afterwards.
    sent.job = cups().cupsPrintFile2(CUPS_HTTP_DEFAULT, sent.queue.constData(),
                                     QFile::encodeName(pdf).constData(), title.toUtf8().constData(),
                                     count, options);
    cups().cupsFreeOptions(count, options);
    if (sent.job == 0)
        sent.why = QString::fromUtf8(cups().cupsLastErrorString());
    return sent;
}

// An empty printer list is the server's answer only when it could be asked: a server that is
// down has no printers to list either.
bool printServerAnswers() {
    if (!cups().loaded)
        return true; // nothing to tell the cases apart with
    cups_dest_t* dests = nullptr;
    const int count = cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const ipp_status_t status = cups().cupsLastError();
    cups().cupsFreeDests(count, dests);
    return count > 0 || status <= IPP_STATUS_OK_CONFLICTING || status == IPP_STATUS_ERROR_NOT_FOUND;
}

// The page as a PDF file laid out for target's paper and printable area.
bool writePagePdf(const QString& path, const QPrinter& target, const PuzzleSheet& sheet) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setDocName(QStringLiteral("Quintrel puzzle"));
    if (!pdf.setPageLayout(target.pageLayout()))
        return false;
    return PrintSheetOn(pdf, sheet) && QFileInfo(path).size() > 0;
}

QString askPdfPath(QWidget* owner) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(owner,
                       QCoreApplication::translate("Print", "Save Puzzle and Solution as PDF"),
                       folder, QCoreApplication::translate("Print", "PDF File (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog looks the same everywhere; replacing a file is asked in our own box.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("Quintrel puzzle.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// trouble: the line that says why nothing can be printed.
PrintOutcome saveWithoutPrinter(QWidget* owner, const PuzzleSheet& sheet, const QString& trouble) {
    const int answer =
        MsgboxA(trouble + QStringLiteral("\r\n") +
                    QCoreApplication::translate("Print", "Save the page as a PDF file instead?"),
                QStringLiteral("vbexclamation+vbyesno"));
    if (answer != kAnswerYes)
        return PrintOutcome::Abandoned;

    const QString path = askPdfPath(owner);
    if (path.isEmpty())
        return PrintOutcome::Abandoned;
    if (!mayReplace(path))
        return PrintOutcome::Abandoned;

    QString why;
    const bool saved = SavePuzzlePdf(path, sheet, &why);
    const PrintOutcome outcome = tellSaved(saved, path, why);
    if (saved)
        QCoreApplication::processEvents();
    return outcome;
}

} // namespace

bool mayReplace(const QString& path) {
    return !QFileInfo::exists(path) ||
           MsgboxA(QCoreApplication::translate("Messages", "%1 already exists.\r\nReplace it?")
                       .arg(QDir::toNativeSeparators(path)),
                   QStringLiteral("vbquestion+vbyesno")) == kAnswerYes;
}

PrintOutcome tellSaved(bool saved, const QString& path, const QString& why) {
    const QString shown = QDir::toNativeSeparators(path);
    if (!saved) {
        MsgboxA(QCoreApplication::translate("Messages", "Unable to save %1").arg(shown) +
                    QStringLiteral("\r\n") + why,
                QStringLiteral("vbcritical+vbok"));
        return PrintOutcome::Failed;
    }
    MsgboxA(QCoreApplication::translate("Messages", "Saved as %1").arg(shown),
            QStringLiteral("vbok+vbinformation"));
    return PrintOutcome::SavedAsPdf;
}

bool PrintSheetOn(QPrinter& printer, const PuzzleSheet& sheet) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PrintPuzzlePage(painter, sheet);
    // A job the printer refused shows only once the document is finished.
    return painter.end() && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

PrintOutcome mnuprint(QWidget* owner, const PuzzleSheet& sheet) {
    const int answer = MsgboxA(
        QCoreApplication::translate("Print", "Print Current Puzzle and its Solution on a page?"),
        QStringLiteral("vbinformation+vbyesno"));
    if (answer != kAnswerYes)
        return PrintOutcome::Declined;
    // Let the question leave the screen before the page is made.
    QCoreApplication::processEvents();

    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty())
        return saveWithoutPrinter(
            owner, sheet,
            printServerAnswers()
                ? QCoreApplication::translate("Print", "No printer is installed.")
                : QCoreApplication::translate(
                      "Print", "The print server does not answer, so no printer can be used."));

    const QPrinterInfo target = printTarget();
    const QPrinter printer(target, QPrinter::HighResolution);
    const QString name = target.printerName();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    if (!folder.isValid() || !writePagePdf(pdf, printer, sheet)) {
        MsgboxA(
            notPrinted(name, QCoreApplication::translate("Print", "The page could not be made."))
                .message,
            QStringLiteral("vbcritical+vbok"));
        return PrintOutcome::Failed;
    }
    return queuePdf(owner, name, pdf, QStringLiteral("Quintrel puzzle"));
}

QPrinterInfo printTarget() {
    // A system whose printers name none as the default still prints, on the first of them.
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (target.isNull() && !printers.isEmpty())
        target = QPrinterInfo::printerInfo(printers.constFirst());
    return target;
}

PrintOutcome queuePdf(QWidget* owner, const QString& printer, const QString& pdf,
                      const QString& jobTitle) {
    const SentJob sent = sendToQueue(printer, pdf, jobTitle);
    if (sent.job == 0) {
        MsgboxA(notPrinted(printer, sent.why).message, QStringLiteral("vbcritical+vbok"));
        return PrintOutcome::Failed;
    }
    new PrintJobWatch(owner, printer, sent.queue, sent.job);
    return PrintOutcome::Queued;
}

PrintJobWatch::PrintJobWatch(QWidget* owner, QString printer, QByteArray queue, int job)
    : QObject(owner ? static_cast<QObject*>(owner) : QCoreApplication::instance()),
      m_printer(std::move(printer)), m_queue(std::move(queue)), m_job(job) {
    if (auto* window = qobject_cast<QMainWindow*>(owner)) {
        // Beside what the status line shows, which a passing message of its own would hide.
        auto* note =
            new ElidedLabel(QCoreApplication::translate("Print", "Queued on %1").arg(m_printer));
        note->setObjectName(QStringLiteral("printNote"));
        note->setToolTip(
            QCoreApplication::translate(
                "Print", "The page is in the queue of %1; a message will say when it has printed.")
                .arg(m_printer));
        QStatusBar* line = window->statusBar();
        // Whole when it can be, but never wider than half the line, so the window keeps its size.
        note->setMinimumWidth(std::min(note->sizeHint().width(), line->width() / 2));
        line->addWidget(note);
        QTimer::singleShot(kNoteMs, note, &QObject::deleteLater);
        m_note = note;
    }
    connect(&m_poll, &QFutureWatcher<JobPoll>::finished, this, &PrintJobWatch::polled);
    connect(&m_timer, &QTimer::timeout, this, &PrintJobWatch::tick);
    m_clock.start();
    m_timer.start(kJobPollMs);
    tick();
}

void PrintJobWatch::tick() {
    if (!m_report && m_clock.elapsed() > kJobWaitMs)
        m_report = PrintReport{
            PrintOutcome::Queued,
            QCoreApplication::translate("Print", "The page still waits in the queue of %1")
                .arg(m_printer)};
    if (m_report) {
        tell();
        return;
    }
    if (m_polling)
        return;
    m_polling = true;
    auto promise = std::make_shared<QPromise<JobPoll>>();
    m_poll.setFuture(promise->future());
    serverThread()->start([promise, queue = m_queue, job = m_job] {
        promise->start();
        promise->addResult(pollJob(queue, job));
        promise->finish();
    });
}

void PrintJobWatch::polled() {
    m_polling = false;
    if (m_report || m_poll.future().resultCount() == 0)
        return;
    m_report = endOf(m_printer, m_poll.result());
    if (m_report)
        tell();
}

void PrintJobWatch::tell() {
    // Not over another box, an open menu or the program's busy work; the next tick tries again.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        QGuiApplication::overrideCursor())
        return;
    m_timer.stop();
    delete m_note;
    const PrintReport report = *m_report;
    const QPointer<PrintJobWatch> self(this);
    switch (report.outcome) {
    case PrintOutcome::Printed:
        MsgboxA(report.message, QStringLiteral("vbok+vbinformation"));
        break;
    case PrintOutcome::Failed:
        MsgboxA(report.message, QStringLiteral("vbcritical+vbok"));
        break;
    default:
        MsgboxA(report.message, QStringLiteral("vbexclamation+vbok"));
        break;
    }
    if (!self)
        return;
    emit ended(report.outcome);
    deleteLater();
}
