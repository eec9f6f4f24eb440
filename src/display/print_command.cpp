#include "display/print_command.h"

#include "controls/message_type.h"
#include "controls/msg_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cups/cups.h>

#include <memory>
#include <vector>

namespace {

// A page the queue has not printed after this long stays there, and the player is told so.
constexpr int kJobWaitMs = 120'000;
constexpr int kJobPollMs = 200;

// The print server's library, loaded at the first print: linked to the program it would be
// loaded, with all it needs, at every start of the game. Only the declarations are taken from
// its headers.
struct CupsLibrary {
#define QUINTREL_CUPS_FUNCTIONS(X)                                                                 \
    X(httpAssembleURI)                                                                             \
    X(ippPort) X(ippNewRequest) X(ippAddString) X(ippAddStrings) X(cupsUser) X(cupsDoRequest)      \
        X(cupsLastError) X(cupsLastErrorString) X(ippFindAttribute) X(ippGetInteger)               \
            X(ippGetString) X(ippDelete) X(cupsGetNamedDest) X(cupsAddOption) X(cupsFreeDests)     \
                X(cupsPrintFile2) X(cupsFreeOptions)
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

struct QueueReport {
    PrintOutcome outcome;
    QString message; // for the player, unless the page printed
};

QueueReport notPrinted(const QString& printer, const QString& why) {
    return {PrintOutcome::Failed,
            withDetail(QStringLiteral("The page could not be printed on ") + printer, why)};
}

// Watches job on queue until the server reports it printed or ended, or the printer cannot go
// on with it. Window events other than the player's run meanwhile, under the busy pointer.
QueueReport followJob(const QString& printer, const QByteArray& queue, int job) {
    const QByteArray jobResource = "/jobs/" + QByteArray::number(job);
    const QByteArray printerResource = "/printers/" + queue;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const IppReply status =
            askServer(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", jobResource.constData(),
                      {"job-state", "job-state-reasons", "job-printer-state-message"});
        if (!status)
            return notPrinted(printer, QStringLiteral("The print server no longer answers: ") +
                                           QString::fromUtf8(cups().cupsLastErrorString()));
        const int state = intOf(status.get(), "job-state", IPP_JSTATE_PENDING);
        const QString jobMessage = textOf(status.get(), "job-printer-state-message");
        switch (state) {
        case IPP_JSTATE_COMPLETED:
            return {PrintOutcome::Printed, {}};
        case IPP_JSTATE_CANCELED:
            return notPrinted(printer, QStringLiteral("The job was cancelled."));
        case IPP_JSTATE_ABORTED:
            return notPrinted(printer,
                              withDetail(QStringLiteral("The job was aborted."), jobMessage));
        case IPP_JSTATE_HELD:
            return {PrintOutcome::Queued,
                    QStringLiteral("The page is held in the queue of ") + printer};
        default:
            break;
        }
        if (state != IPP_JSTATE_PROCESSING) {
            // A stopped printer keeps the page until someone starts it again, which the player
            // should not wait for here.
            const IppReply queueStatus =
                askServer(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", printerResource.constData(),
                          {"printer-state", "printer-state-message"});
            const bool stopped =
                state == IPP_JSTATE_STOPPED ||
                (queueStatus && intOf(queueStatus.get(), "printer-state", 0) == IPP_PSTATE_STOPPED);
            if (stopped) {
                const QString why =
                    queueStatus ? textOf(queueStatus.get(), "printer-state-message") : QString();
                return {PrintOutcome::Queued,
                        withDetail(QStringLiteral("The page waits in the queue of ") + printer +
                                       QStringLiteral(", which is stopped."),
                                   why)};
            }
        }
        if (clock.elapsed() > kJobWaitMs)
            return {PrintOutcome::Queued,
                    QStringLiteral("The page still waits in the queue of ") + printer};
        QEventLoop pause;
        QTimer::singleShot(kJobPollMs, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

// Sends the PDF file to the printer's queue as the lp command would, with the printer's saved
// settings, then follows the job. The toolkit's own printing cannot be used here: it takes a
// refused job for a printed one.
QueueReport printOnQueue(const QString& printer, const QString& pdf) {
    // The toolkit names a queue's saved instance "queue/instance".
    const QByteArray name = printer.toUtf8();
    const qsizetype slash = name.indexOf('/');
    const QByteArray queue = slash < 0 ? name : name.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : name.mid(slash + 1);

    if (!cups().loaded)
        return notPrinted(printer, QStringLiteral("The print server's library (libcups.so.2) "
                                                  "could not be loaded."));
    cups_option_t* options = nullptr;
    int count = 0;
    if (cups_dest_t* dest =
            cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                    instance.isEmpty() ? nullptr : instance.constData())) {
        for (int i = 0; i < dest->num_options; ++i)
            count = cups().cupsAddOption(dest->options[i].name, dest->options[i].value, count,
                                         &options);
        cups().cupsFreeDests(1, dest);
    }
    count = cups().cupsAddOption("document-format", CUPS_FORMAT_PDF, count, &options);
    const int job = cups().cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(),
                                          QFile::encodeName(pdf).constData(), "Quintrel puzzle",
                                          count, options);
    cups().cupsFreeOptions(count, options);
    if (job == 0)
        return notPrinted(printer, QString::fromUtf8(cups().cupsLastErrorString()));

    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const QueueReport report = followJob(printer, queue, job);
    QGuiApplication::restoreOverrideCursor();
    return report;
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
    QFileDialog dialog(owner, QStringLiteral("Save Puzzle and Solution as PDF"), folder,
                       QStringLiteral("PDF File (*.pdf)"));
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

PrintOutcome saveWithoutPrinter(QWidget* owner, const PuzzleSheet& sheet) {
    const int answer = MsgboxA(QStringLiteral("No printer is installed.\r\n"
                                              "Save the page as a PDF file instead?"),
                               QStringLiteral("vbexclamation+vbyesno"));
    if (answer != kAnswerYes)
        return PrintOutcome::Abandoned;

    const QString path = askPdfPath(owner);
    if (path.isEmpty())
        return PrintOutcome::Abandoned;
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo::exists(path)) {
        const int replace = MsgboxA(shown + QStringLiteral(" already exists.\r\nReplace it?"),
                                    QStringLiteral("vbquestion+vbyesno"));
        if (replace != kAnswerYes)
            return PrintOutcome::Abandoned;
    }

    QString why;
    if (!SavePuzzlePdf(path, sheet, &why)) {
        MsgboxA(QStringLiteral("Unable to save ") + shown + QStringLiteral("\r\n") + why,
                QStringLiteral("vbcritical+vbok"));
        return PrintOutcome::Failed;
    }
    MsgboxA(QStringLiteral("Saved as ") + shown, QStringLiteral("vbok+vbinformation"));
    QCoreApplication::processEvents();
    return PrintOutcome::SavedAsPdf;
}

} // namespace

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
    const int answer = MsgboxA(QStringLiteral("Print Current Puzzle and its Solution on a page?"),
                               QStringLiteral("vbinformation+vbyesno"));
    if (answer != kAnswerYes)
        return PrintOutcome::Declined;
    // Let the question leave the screen before the printer holds the program up.
    QCoreApplication::processEvents();

    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty())
        return saveWithoutPrinter(owner, sheet);

    // A system whose printers name none as the default still prints, on the first of them.
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        target = QPrinterInfo::printerInfo(printers.constFirst());
    const QPrinter printer(target, QPrinter::HighResolution);
    const QString name = target.printerName();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    const QueueReport report =
        folder.isValid() && writePagePdf(pdf, printer, sheet)
            ? printOnQueue(name, pdf)
            : notPrinted(name, QStringLiteral("The page could not be made."));
    if (report.outcome == PrintOutcome::Failed) {
        MsgboxA(report.message, QStringLiteral("vbcritical+vbok"));
        return report.outcome;
    }
    if (report.outcome == PrintOutcome::Queued) {
        MsgboxA(report.message, QStringLiteral("vbexclamation+vbok"));
        return report.outcome;
    }
    MsgboxA(QStringLiteral("Printed"), QStringLiteral("vbok+vbinformation"));
    QCoreApplication::processEvents();
    return PrintOutcome::Printed;
}
