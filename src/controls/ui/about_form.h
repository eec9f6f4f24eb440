// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// AboutForm, the about window: the program's name, what the game is, and its version.
#pragma once

#include <QDialog>
#include <QString>

class BoxControl;
class QLabel;
class QPlainTextEdit;
class QWidget;

// The eight lines of the about text, each ended by CR LF.
QString aboutText();

class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* parent = nullptr);

    QPlainTextEdit* AboutText() const { return m_text; }
    QLabel* Image1() const { return m_image; }
    BoxControl* aboutok() const { return m_ok; }
    QLabel* Label1() const { return m_version; }

    // Paints the window in the current scheme; runs at every showing and activation.
    void applyColours();

    // True once the window has been closed for good; it is deleted when events next run.
    bool isUnloaded() const { return m_unloaded; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_image = nullptr;
    BoxControl* m_ok = nullptr;
    QLabel* m_version = nullptr;
    bool m_placed = false;
    bool m_unloaded = false;
};

// The one about window, created on first use; a press on its text or its close box unloads it,
// and the next call makes a fresh one.
AboutForm* aboutForm();

// mnuabout: shows the about window modally over owner, then lets pending events run once.
void mnuabout(QWidget* owner);
