#include "display/print_command.h"

#include "controls/message_type.h"
#include "controls/msg_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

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
    QPrinter printer(target, QPrinter::HighResolution);
    if (!PrintSheetOn(printer, sheet)) {
        MsgboxA(QStringLiteral("The page could not be printed on ") + printer.printerName(),
                QStringLiteral("vbcritical+vbok"));
        return PrintOutcome::Failed;
    }
    MsgboxA(QStringLiteral("Printed"), QStringLiteral("vbok+vbinformation"));
    QCoreApplication::processEvents();
    return PrintOutcome::Printed;
}
