// FNDialog, the file-name dialog control: an open or save dialog with one filter entry.
#pragma once

#include <QString>

class QWidget;

class FNDialog {
public:
    explicit FNDialog(QWidget* owner) : m_owner(owner) {}

    QString title = QStringLiteral("0"); // what a title never set shows
    QString FileTypes;                   // "*.txt;*.dic"
    QString FileTypesName;               // "Dictionary File"
    QString DefaultDir;

    // The chosen file's full path, or empty when the dialog was closed without a choice. Only
    // the exact word "SAVE" (in any case) asks for a file to save; anything else opens. The
    // process's current folder is the same afterwards.
    QString GetFileName(const QString& s = QString()) const;

    // "Dictionary File (*.txt *.dic)"
    QString filter() const;

private:
    QWidget* m_owner;
};
