// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/ui/booklet_command.h"

#include "controls/message_type.h"
#include "controls/ui/msg_form.h"
#include "dictionary/simple_array.h"
#include "game/puzzle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Asks what booklet to make, produces its puzzles, turns them into PDF bytes and passes those to a
// print queue or a file. The dialog only gathers choices; mnubooklet reads them through request()
// once the dialog is accepted and settles the page layout before the long work starts. That work
// runs between host.beginWork and host.endWork in two halves, search and pages, which share one
// stop flag. Results are judged only afterwards, and deliver() sends off whatever was made.
constexpr Grade kGrades[] = {Grade::Any, Grade::Easy, Grade::Medium, Grade::Hard};

// The empty test is needed beside exists(), because QDir of an empty string means the current
// directory, which would pass. Either failure falls back to the home folder.
QString defaultPdfPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Quintrel booklet.pdf"));
}

// The finished booklet to its place; what the player is told of it.
PrintOutcome deliver(QWidget* owner, const BookletRequest& request, const QByteArray& pdf) {
    QString why;
    if (request.toPrinter) {
        // The temporary folder is deleted when this block returns. That is soon enough, since
        // queuePdf hands the whole file to the print server before it returns.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("booklet.pdf"));
        if (folder.isValid() && saveWholeFile(file, pdf, &why))
            return queuePdf(owner, request.printer, file, QStringLiteral("Quintrel booklet"));
        MsgboxA(QCoreApplication::translate("Booklet", "The booklet could not be printed on %1")
                        .arg(request.printer) +
                    QStringLiteral("\r\n") + why,
                QStringLiteral("vbcritical+vbok"));
        return PrintOutcome::Failed;
    }
    // tellSaved shows the message for success and failure alike and turns the result into
    // SavedAsPdf or Failed.
    const bool saved = saveWholeFile(request.pdfPath, pdf, &why);
    return tellSaved(saved, request.pdfPath, why);
}

} // namespace

BookletDialog::BookletDialog(Grade grade, const QString& printer, QWidget* parent)
    : QDialog(parent), m_printerName(printer) {
    setObjectName(QStringLiteral("booklet"));
    setWindowTitle(QCoreApplication::translate("Booklet", "Print a Booklet"));

    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("bookletCount"));
    m_count->setRange(kBookletMinPuzzles, kBookletMaxPuzzles);
    m_count->setValue(12);

    m_grade = new QComboBox(this);
    m_grade->setObjectName(QStringLiteral("bookletGrade"));
    // Each item carries its grade as data, so request() and the preselection below depend neither
    // on the translated titles nor on the order of the list.
    for (Grade g : kGrades)
        m_grade->addItem(gradeTitle(g), int(g));
    m_grade->setCurrentIndex(m_grade->findData(int(grade)));

    m_printer = new QRadioButton(
        printer.isEmpty() ? QCoreApplication::translate("Booklet", "P&rinter (none installed)")
                          : QCoreApplication::translate("Booklet", "P&rinter: %1").arg(printer),
        this);
    m_printer->setObjectName(QStringLiteral("bookletPrinter"));
    // Without a printer this button cannot be chosen and the file button starts checked, so a
    // request for the printer always has a name.
    m_printer->setEnabled(!printer.isEmpty());
    // Both radio buttons have the dialog as parent, which makes Qt treat them as one exclusive
    // pair.
    m_file = new QRadioButton(QCoreApplication::translate("Booklet", "PDF &file:"), this);
    m_file->setObjectName(QStringLiteral("bookletFile"));
    m_path = new QLineEdit(defaultPdfPath(), this);
    m_path->setObjectName(QStringLiteral("bookletPath"));
    m_path->setMinimumWidth(m_path->fontMetrics().averageCharWidth() * 40);
    m_browse = new QPushButton(QCoreApplication::translate("Booklet", "&Browse..."), this);
    m_browse->setObjectName(QStringLiteral("bookletBrowse"));
    // Push buttons in a dialog are auto-default, so with the focus here Enter would open the file
    // dialog instead of making the booklet.
    m_browse->setAutoDefault(false);
    (printer.isEmpty() ? m_file : m_printer)->setChecked(true);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file);
    fileRow->addWidget(m_path, 1);
    fileRow->addWidget(m_browse);

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("Booklet", "&Puzzles:"), m_count);
    form->addRow(QCoreApplication::translate("Booklet", "&Difficulty:"), m_grade);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("Booklet", "&Make Booklet"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &BookletDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BookletDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_printer);
    layout->addLayout(fileRow);
    layout->addWidget(buttons);

    // Watching one button of the exclusive pair is enough: choosing either of them toggles m_file.
    connect(m_file, &QRadioButton::toggled, this, &BookletDialog::syncDestination);
    connect(m_browse, &QPushButton::clicked, this, &BookletDialog::browse);
    // The first choice was checked before the signal was connected, so the path controls must be
    // set once by hand.
    syncDestination();
    m_count->setFocus();
}

// Fills only the field of the chosen destination; the other string stays empty. The path is
// trimmed and uses forward slashes, undoing the native form that browse() puts in the box.
BookletRequest BookletDialog::request() const {
    BookletRequest request;
    request.count = m_count->value();
    request.grade = Grade(m_grade->currentData().toInt());
    request.toPrinter = m_printer->isChecked();
    if (request.toPrinter)
        request.printer = m_printerName;
    else
        request.pdfPath = QDir::fromNativeSeparators(m_path->text().trimmed());
    return request;
}

// With the file chosen and a blank path the dialog stays open and moves the focus to the path, so
// an accepted file request always has a path.
void BookletDialog::accept() {
    if (m_file->isChecked() && m_path->text().trimmed().isEmpty()) {
        m_path->setFocus();
        return; // nowhere to save to
    }
    QDialog::accept();
}

void BookletDialog::syncDestination() {
    m_path->setEnabled(m_file->isChecked());
    m_browse->setEnabled(m_file->isChecked());
}

// Starts from the folder and name now in the path box and changes the text only when a file is
// picked; cancelling keeps what was typed.
void BookletDialog::browse() {
    const QFileInfo current(m_path->text().trimmed());
    QFileDialog dialog(this, QCoreApplication::translate("Booklet", "Save the Booklet as PDF"),
                       current.absolutePath(),
                       QCoreApplication::translate("Booklet", "PDF File (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // As for Print: Qt's own dialog, and replacing a file asked in our own box.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(current.fileName());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        m_path->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

PrintOutcome mnubooklet(QWidget* owner, const BookletHost& host) {
    if (host.words.ListCount() == 0) {
        MsgboxA(QCoreApplication::translate("Messages", "No Dictioary Loaded"),
                QStringLiteral("vbcritical+vbok"));
        return PrintOutcome::Abandoned;
    }
    // With no printer at all the name is empty, which makes the dialog offer only the file.
    const QPrinterInfo target = printTarget();
    BookletDialog dialog(host.grade, target.printerName(), owner);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Declined;
    const BookletRequest request = dialog.request();
    // Asking here rather than in browse() covers a typed path too, and a refusal ends the command
    // before any puzzle is searched for.
    if (!request.toPrinter && !mayReplace(request.pdfPath))
        return PrintOutcome::Abandoned;

    // The pages are laid out for the chosen printer's own paper and margins; a file has no printer
    // to ask and takes bookletFilePage().
    const QPageLayout page = request.toPrinter
                                 ? QPrinter(target, QPrinter::HighResolution).pageLayout()
                                 : bookletFilePage();
    // The search takes the first half of the progress window, the pages the second.
    bool stopped = false;
    // Maps one half's progress onto a doubled total. With 12 steps, step 6 of the search reports 6
    // of 24 and step 6 of the pages 12 + 6 = 18 of 24.
    auto half = [&host, &stopped](int which) {
        return BookletWork{host.work.pump, [&host, &stopped, which](qint64 done, qint64 total) {
                               // Once set, the flag stays set and progress is not called again.
                               // Without a progress function the work cannot be stopped here.
                               stopped = stopped ||
                                         (host.work.progress &&
                                          !host.work.progress(which * total + done, 2 * total));
                               return !stopped;
                           }};
    };
    host.beginWork(QCoreApplication::translate("Booklet", "Making a booklet of %1 puzzles ...")
                       .arg(request.count));
    const std::optional<std::vector<Puzzle>> made =
        makeBookletPuzzles(host.search, host.words, request.grade, request.count, half(0));
    std::vector<BookletPuzzle> puzzles;
    // A search without a result counts as an empty list, so the code still reaches endWork()
    // below.
    for (const Puzzle& puzzle : made.value_or(std::vector<Puzzle>{}))
        puzzles.push_back(bookletPuzzle(puzzle, host.fontName));
    const QByteArray pdf = puzzles.empty() ? QByteArray() : bookletPdf(puzzles, page, half(1));
    // Reached whether the work succeeded, failed or was stopped, and ahead of every message box
    // that follows.
    host.endWork();

    // Tested first, because a stopped run can also leave no puzzles or no PDF, which would
    // otherwise be reported as a failure.
    if (stopped)
        return PrintOutcome::Abandoned;
    if (!puzzles.empty() && pdf.isEmpty()) {
        MsgboxA(QCoreApplication::translate("Booklet", "The booklet could not be made."),
                QStringLiteral("vbcritical+vbok"));
        return PrintOutcome::Failed;
    }
    if (puzzles.empty()) {
        MsgboxA(QCoreApplication::translate(
                    "Messages", "Unable to create a puzzle\r\n"
                                "The Dictionary may not have enough words for this puzzle"),
                QStringLiteral("vbcritical+vbok"));
        return PrintOutcome::Failed;
    }
    // A short booklet is still delivered: if 12 were asked for and 9 made, the player is told so
    // and gets the 9.
    if (int(puzzles.size()) < request.count)
        MsgboxA(QCoreApplication::translate(
                    "Booklet", "Only %1 of the %2 puzzles could be made from this dictionary.")
                    .arg(puzzles.size())
                    .arg(request.count),
                QStringLiteral("vbexclamation+vbok"));
    return deliver(owner, request, pdf);
}
