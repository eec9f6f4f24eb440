// The Print command: the puzzle and its solution on one page of the default printer.
#pragma once

#include "display/puzzle_sheet.h"

class QPrinter;
class QWidget;

enum class PrintOutcome {
    Declined,   // the player answered No to the question
    Printed,    // the page went to the default printer
    SavedAsPdf, // no printer: the page was saved as a PDF file
    Abandoned,  // no printer, and the player chose not to save, or not to replace a file
    Failed      // printing or saving failed; the player was told
};

// mnuprint: asks first, then prints on the system's default printer without a dialog. With no
// printer installed the player is told so and may save the same page as a PDF file instead.
PrintOutcome mnuprint(QWidget* owner, const PuzzleSheet& sheet);

// The printed page on printer, finished and sent; false when the printer would not take it.
bool PrintSheetOn(QPrinter& printer, const PuzzleSheet& sheet);
