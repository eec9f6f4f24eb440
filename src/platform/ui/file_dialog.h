// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FNDialog, the file-name dialog control: an open or save dialog with one filter entry, and
// more when asked.
#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;

class FNDialog {
public:
    // The filters that can follow the first. Each is known by what it picks, not by its name,
    // which is shown in the player's language.
    enum class Filter {
        WordLists, // files without an extension, as the system's word lists are named
        AllFiles,
    };

    explicit FNDialog(QWidget* owner) : m_owner(owner) {}

    QString title = QStringLiteral("0"); // what a title never set shows
    QString FileTypes;                   // "*.txt;*.dic"
    QString FileTypesName;               // "Dictionary File"
    QString DefaultDir;
    QList<Filter> MoreFilters;            // offered after the first, in this order
    std::optional<Filter> SelectedFilter; // the one chosen at the start; the first when none

    // The chosen file's full path, or empty when the dialog was closed without a choice. Only
    // the exact word "SAVE" (in any case) asks for a file to save; anything else opens. The
    // process's current folder is the same afterwards.
    QString GetFileName(const QString& s = QString()) const;

    // "Dictionary File (*.txt *.dic)"
    QString filter() const;
    // The name the dialog shows for a filter, in the player's language: "All files (*)".
    static QString filterName(Filter filter);

private:
    QWidget* m_owner;
};

// Where the dictionary dialog starts: the program's folder when it holds a list (a .txt or .dic
// file), otherwise the system's folder of word lists when there is one.
QString dictionaryDialogFolder(const QString& programFolder,
                               const QString& systemFolder = QStringLiteral("/usr/share/dict"));
