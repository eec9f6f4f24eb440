// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form4, the help window: the help page of the program folder in a browser with Back and Forward.
#pragma once

#include "platform/folders.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class HelpBrowser;
class QPushButton;
class QTextBrowser;

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);

    // The full path of the page; it is loaded afresh every time the window becomes active.
    QString PagePath() const { return m_pagePath; }
    void SetPagePath(const QString& path) { m_pagePath = path; }

    // The folders the page names where it marks them (see withFolderNames).
    void SetFolderNames(const QHash<QString, QString>& names);

    // The window whose screen the help window is kept on.
    void SetOwner(QWidget* owner) { m_owner = owner; }

    QPushButton* Command1() const { return m_back; }
    QPushButton* Command2() const { return m_forward; }
    QPushButton* Command3() const { return m_exit; }
    QTextBrowser* WebBrowser1() const;

    // Shows the page from its top and paints the window in the current scheme.
    void activate();

    // True once the window has been closed for good; it is deleted when events next run.
    bool isUnloaded() const { return m_unloaded; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyColours();
    void goBack();
    void goForward();
    void placeOnOwnerScreen();

    QString m_pagePath;
    QPointer<QWidget> m_owner;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_exit = nullptr;
    HelpBrowser* m_browser = nullptr;
    bool m_placed = false; // centred on its screen at the first showing only
    bool m_unloaded = false;
};

// The one help window, created on first use; its close box unloads it and the next call makes
// a fresh one, while Exit only hides it.
Form4* helpWindow();

// The page with every "<!--folder:KEY-->text<!--/folder-->" replaced by the folder names holds
// for KEY ("config", "data", "schemes" or "shipped"), so the page tells where this copy keeps
// its files.
// Unknown keys keep their text, which a browser reading the page directly shows too.
QByteArray withFolderNames(const QByteArray& page, const QHash<QString, QString>& names);

// The folder names of the help page for these folders, as the player's system writes them.
QHash<QString, QString> helpFolderNames(const Folders& folders);

// The help page in the language the program speaks, quintrel_LANGUAGE.htm in the shipped
// folder, or the English quintrel.htm where that language has none.
QString helpPagePath(const Folders& folders);

// mnuhelp: points the help window at AppDir + "quintrel.htm" and shows it without blocking.
void mnuhelp(QWidget* owner, const QString& AppDir);
// The same with the page of the shipped folder, naming the folders this copy uses.
void mnuhelp(QWidget* owner, const Folders& folders);
