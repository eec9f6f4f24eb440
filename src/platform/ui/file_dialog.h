// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FNDialog, the file-name dialog control: an open or save dialog with one filter entry, and
// more when asked.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The filter of files without an extension, as the system's word lists are named.
inline constexpr char kWordListsFilter[] = "Word lists (no extension)";
inline constexpr char kAllFilesFilter[] = "All files (*)";

class FNDialog {
public:
    explicit FNDialog(QWidget* owner) : m_owner(owner) {}

    QString title = QStringLiteral("0"); // what a title never set shows
    QString FileTypes;                   // "*.txt;*.dic"
    QString FileTypesName;               // "Dictionary File"
    QString DefaultDir;
    QStringList MoreFilters; // offered after the first: kWordListsFilter, kAllFilesFilter, ...
    QString SelectedFilter;  // the one chosen at the start; the first when empty

    // The chosen file's full path, or empty when the dialog was closed without a choice. Only
    // the exact word "SAVE" (in any case) asks for a file to save; anything else opens. The
    // process's current folder is the same afterwards.
    QString GetFileName(const QString& s = QString()) const;

    // "Dictionary File (*.txt *.dic)"
    QString filter() const;

private:
    QWidget* m_owner;
};

// Where the dictionary dialog starts: the program's folder when it holds a list (a .txt or .dic
// file), otherwise the system's folder of word lists when there is one.
QString dictionaryDialogFolder(const QString& programFolder,
                               const QString& systemFolder = QStringLiteral("/usr/share/dict"));
