// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Print command: the puzzle and its solution on one page of the default printer.
#pragma once

#include "display/puzzle_sheet.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QPrinterInfo>
#include <QString>
#include <QTimer>

#include <optional>

class QLabel;
class QPrinter;
class QWidget;

enum class PrintOutcome {
    Declined, // the player answered No to the question
    Printed,  // the default printer's queue reports the page printed
    // The queue took the page and has not printed it yet: what mnuprint answers then, and what a
    // PrintJobWatch tells of a queue that is stopped, holds the page or is still at it
    Queued,
    SavedAsPdf, // nothing to print on: the page was saved as a PDF file
    Abandoned,  // nothing to print on, and the player chose not to save, or not to replace a file
    Failed      // printing or saving failed; the player was told
};

// mnuprint: asks first, then prints on the system's default printer without a dialog. Once the
// queue has taken the page it answers Queued at once, and a PrintJobWatch follows the job while
// the window goes on, so "Printed" is said only of a page that was. With no printer installed,
// or no print server answering, the player is told which and may save the same page as a PDF
// file instead.
PrintOutcome mnuprint(QWidget* owner, const PuzzleSheet& sheet);

// The printer Print uses: the default one, else the first there is; null without a printer.
QPrinterInfo printTarget();

// Sends a finished PDF file to the printer's queue and follows the job with a PrintJobWatch:
// Queued, or Failed with the player told why. The file may be removed once this returns.
PrintOutcome queuePdf(QWidget* owner, const QString& printer, const QString& pdf,
                      const QString& jobTitle);

// True when no file is at path, or the player says it may be replaced.
bool mayReplace(const QString& path);

// Tells the player where a PDF file was saved (SavedAsPdf), or why it could not be (Failed).
PrintOutcome tellSaved(bool saved, const QString& path, const QString& why);

// The printed page drawn on printer and finished; false when the printer would not take it.
bool PrintSheetOn(QPrinter& printer, const PuzzleSheet& sheet);

// What the player is told of a page, and how it went.
struct PrintReport {
    PrintOutcome outcome;
    QString message;
};

// What the print server says of one job at one moment; asked for on the thread that
// PrintJobWatch keeps for the print server's calls, never on the window's.
struct JobPoll {
    bool answered = false;
    QString serverError;
    int jobState = 0;
    QString jobMessage;
    bool queueStopped = false;
    QString queueMessage;
};

// Follows one job the queue has taken, a child of the window that printed it (of the application
// without one). It asks the print server on a thread kept for that, so a slow or silent server
// never holds the window, tells the player once, through the message box and when no other box is
// up, how the job ended or that it still waits after two minutes, and then deletes itself. Nothing
// waits for it: the program may end meanwhile and leave the job in its queue.
class PrintJobWatch : public QObject {
    Q_OBJECT
public:
    // Says for a while in owner's status line, when it has one, that the page is in the queue:
    // an ElidedLabel named "printNote".
    PrintJobWatch(QWidget* owner, QString printer, QByteArray queue, int job);

signals:
    // Once, when the player has been told; outcome is Printed, Queued or Failed.
    void ended(PrintOutcome outcome);

private:
    void tick();
    void polled();
    void tell();

    QString m_printer;
    QByteArray m_queue;
    int m_job;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QFutureWatcher<JobPoll> m_poll;
    bool m_polling = false;
    std::optional<PrintReport> m_report;
    QPointer<QLabel> m_note;
};
