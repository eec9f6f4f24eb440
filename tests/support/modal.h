// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: answers the modal windows (message boxes, dialogs) that blocking calls open, as a
// player would, and keeps what they said.
#pragma once

#include "controls/mnemonics.h"
#include "controls/ui/box_control.h"
#include "controls/ui/msg_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>

// What to do with one modal window; it is expected to close it.
using ModalAct = std::function<void(QWidget*)>;

// Set on a window by an act that did not find the button it was to press.
inline constexpr char kMissingButton[] = "quintrelTestMissingButton";

// Closes window as an act that could not answer it, for the script to report.
inline void missButton(QWidget* window, const QString& caption) {
    window->setProperty(kMissingButton, caption);
    window->hide();
}

// Which windows a script answers, what it does once its acts run out, and how long it waits.
struct ModalPlan {
    enum class AfterLast {
        HideMore, // one window more than planned is hidden, so the test fails instead of hanging
        Stop,     // the script is done: later windows are somebody else's
    };
    QList<ModalAct> acts;
    std::function<bool(QWidget*)> takes = {}; // none: every modal window but host
    AfterLast afterLast = AfterLast::HideMore;
    ModalAct more = {};      // if set, answers every window past the planned ones
    QWidget* host = nullptr; // a modal window the script itself runs in, never answered
    int timeoutMs = 0;       // 0: no limit; else the open window is hidden after it
};

// Construct it before the blocking call. Each modal window that shows up (a window shown again
// counts anew) gets the next act. texts keeps the message of each window answered: a program
// message box or QMessageBox by its text, an input box by its prompt in brackets.
class ModalScript : public QObject {
public:
    explicit ModalScript(ModalPlan plan) : m_plan(std::move(plan)) {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
    }
    // A chain of windows, one act each.
    explicit ModalScript(QList<ModalAct> acts) : ModalScript(ModalPlan{std::move(acts)}) {}
    // The next window alone, within timeoutMs.
    explicit ModalScript(ModalAct act, int timeoutMs = 5000)
        : ModalScript(
              ModalPlan{{std::move(act)}, {}, ModalPlan::AfterLast::Stop, {}, nullptr, timeoutMs}) {
    }
    ~ModalScript() override {
        if (m_current && m_current->isVisible())
            m_current->hide();
    }

    QStringList texts;
    QStringList titles;
    // How many windows were answered as planned: a window without the wanted button, or a wait
    // that timed out, is not.
    int answered() const { return m_timedOut ? 0 : int(m_next - m_missed); }
    bool allUsed() const { return m_plan.acts.isEmpty(); }
    bool extra() const { return m_extra; }
    bool timedOut() const { return m_timedOut; }
    // Acts for the windows still to come, in place of what is left.
    void expect(QList<ModalAct> acts) { m_plan.acts = std::move(acts); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_current && event->type() == QEvent::Hide)
            m_current = nullptr; // shown again, it is a new window to answer
        return false;
    }

private:
    void poll() {
        const bool open = m_current && m_current->isVisible();
        const bool done = allUsed() && !m_plan.more && !open;
        if (done && m_plan.afterLast == ModalPlan::AfterLast::Stop) {
            m_timer.stop();
            return;
        }
        if (m_plan.timeoutMs > 0 && m_clock.elapsed() > m_plan.timeoutMs) {
            m_timer.stop();
            m_timedOut = !done;
            if (open)
                m_current->hide();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_plan.host || modal == m_current)
            return;
        if (m_plan.takes && !m_plan.takes(modal))
            return;
        if (allUsed() && !m_plan.more) {
            modal->hide(); // one window more than planned
            m_extra = true;
            return;
        }
        m_current = modal;
        modal->installEventFilter(this);
        keepText(modal);
        titles << modal->windowTitle();
        const ModalAct act = allUsed() ? m_plan.more : m_plan.acts.takeFirst();
        ++m_next;
        const QPointer<QWidget> answeredWindow = modal;
        act(modal);
        if (answeredWindow) {
            const QVariant missing = answeredWindow->property(kMissingButton);
            if (missing.isValid()) {
                texts << QStringLiteral("<no button %1>").arg(missing.toString());
                answeredWindow->setProperty(kMissingButton, QVariant());
                ++m_missed;
            }
        }
    }

    void keepText(QWidget* modal) {
        if (auto* box = qobject_cast<MsgForm*>(modal))
            texts << box->Label1()->text();
        else if (auto* message = qobject_cast<QMessageBox*>(modal))
            texts << message->text();
        else if (auto* input = qobject_cast<QInputDialog*>(modal))
            texts << QLatin1Char('[') + input->labelText() + QLatin1Char(']');
    }

    ModalPlan m_plan;
    qsizetype m_next = 0;
    qsizetype m_missed = 0;
    QPointer<QWidget> m_current;
    QElapsedTimer m_clock;
    QTimer m_timer;
    bool m_timedOut = false;
    bool m_extra = false;
};

// The visible button of window whose text (QAbstractButton) or Caption property is caption, its
// key letter's marker aside.
inline QWidget* findButton(QWidget* window, const QString& caption) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            if (button->text().remove(QLatin1Char('&')) == caption)
                return button;
        } else if (withoutMnemonic(child->property("Caption").toString()) == caption) {
            return child;
        }
    }
    return nullptr;
}

// Clicks the button captioned caption, after inspect (if given) has looked at the window. A
// window without that button is closed and "<no button caption>" kept after its text.
inline ModalAct clickButton(const QString& caption, ModalAct inspect = {}) {
    return [caption, inspect](QWidget* window) {
        if (inspect)
            inspect(window);
        if (QWidget* button = findButton(window, caption))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            missButton(window, caption);
    };
}

// Acts that answer the program's own message boxes with the buttons captioned answers.
inline QList<ModalAct> boxAnswers(const QStringList& answers) {
    QList<ModalAct> acts;
    for (const QString& caption : answers) {
        acts << [caption](QWidget* window) {
            auto* box = static_cast<MsgForm*>(window);
            for (int i = 0; i < 3; ++i) {
                if (box->cmd(i)->isVisible() &&
                    withoutMnemonic(box->cmd(i)->Caption()) == caption) {
                    QTest::mouseClick(box->cmd(i), Qt::LeftButton);
                    return;
                }
            }
            missButton(box, caption);
        };
    }
    return acts;
}

// The program's own message boxes, answered in order with the buttons captioned answers, then
// with "Ok" however many more come. Other modal windows are left alone.
inline ModalPlan messageBoxes(const QStringList& answers = {}) {
    ModalPlan plan;
    plan.acts = boxAnswers(answers);
    plan.more = boxAnswers({QStringLiteral("Ok")}).first();
    plan.takes = [](QWidget* window) { return qobject_cast<MsgForm*>(window) != nullptr; };
    return plan;
}

// Types path into the file dialog's name box and accepts it, as the Save or Open button does.
// Typed text is what the dialog takes, and unlike a selection it cannot be undone by the
// dialog's folder listing arriving late.
inline void acceptFileDialog(QWidget* dialog, const QString& path) {
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(path);
    if (auto* asDialog = qobject_cast<QDialog*>(dialog))
        asDialog->accept();
}

inline ModalAct saveAs(const QString& path) {
    return [path](QWidget* window) {
        if (!qobject_cast<QFileDialog*>(window)) {
            window->hide();
            return;
        }
        acceptFileDialog(window, path);
    };
}

inline ModalAct cancelDialog() {
    return [](QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->hide();
    };
}

Q_DECLARE_METATYPE(QList<ModalAct>)
