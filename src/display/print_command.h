// The Print command: the puzzle and its solution on one page of the default printer.
#pragma once

#include "display/puzzle_sheet.h"

class QPrinter;
class QWidget;

enum class PrintOutcome {
    Declined,   // the player answered No to the question
    Printed,    // the default printer's queue reports the page printed
    Queued,     // the queue took the page but has not printed it: stopped, held or slow; told
    SavedAsPdf, // no printer: the page was saved as a PDF file
    Abandoned,  // no printer, and the player chose not to save, or not to replace a file
    Failed      // printing or saving failed; the player was told
};

// mnuprint: asks first, then prints on the system's default printer without a dialog and follows
// the job until its queue has printed it, so "Printed" is said only of a page that was. With no
// printer installed the player is told so and may save the same page as a PDF file instead.
PrintOutcome mnuprint(QWidget* owner, const PuzzleSheet& sheet);

// The printed page drawn on printer and finished; false when the printer would not take it.
bool PrintSheetOn(QPrinter& printer, const PuzzleSheet& sheet);
