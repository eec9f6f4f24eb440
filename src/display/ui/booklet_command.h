// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puzzle > Print a Booklet...: the dialog that asks what booklet to make, and the command that
// makes it and prints it or saves it as a PDF file.
#pragma once

#include "display/booklet.h"
#include "display/ui/print_command.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

struct BookletRequest {
    int count = 12;
    Grade grade = Grade::Any;
    bool toPrinter = false;
    QString printer; // the printer's name, when toPrinter
    QString pdfPath; // the file, when not
};

// The booklet dialog: how many puzzles, of which grade, to the printer or to which PDF file.
// Every control has a mnemonic; Enter makes the booklet and Escape leaves.
class BookletDialog : public QDialog {
    Q_OBJECT
public:
    // grade: the one first chosen; printer: the printer's name, empty without one.
    BookletDialog(Grade grade, const QString& printer, QWidget* parent = nullptr);
    BookletRequest request() const;
    void accept() override;

private:
    void browse();
    void syncDestination();

    QString m_printerName;
    QSpinBox* m_count = nullptr;
    QComboBox* m_grade = nullptr;
    QRadioButton* m_printer = nullptr;
    QRadioButton* m_file = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
};

// What the main window lends a booklet: its word list and search, so the puzzles are used up as
// new puzzles would be, and its handling of long work (busy pointer, progress window, Cancel).
struct BookletHost {
    GradedSearch& search;
    clsSimpleArray& words;
    QString fontName;
    Grade grade; // the game's chosen grade, offered first
    std::function<void(const QString& what)> beginWork;
    BookletWork work;
    std::function<void()> endWork;
};

// Asks for the booklet, makes its puzzles, draws it and sends it to the printer or the file,
// telling the player how it went. The puzzle on the board is left as it is.
PrintOutcome mnubooklet(QWidget* owner, const BookletHost& host);
