// Test helper: answers the chain of modal windows that one command opens, as a player would.
#pragma once

#include "controls/ui/msg_form.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers a chain of modal windows: each new one gets the next action, which must close it. The
// text of every message box on the way is kept.
class ModalChain {
public:
    using Action = std::function<void(QWidget*)>;
    explicit ModalChain(QList<Action> actions) : m_actions(std::move(actions)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    QStringList messages;
    bool allUsed() const { return m_next == m_actions.size(); }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (m_next >= m_actions.size()) {
            modal->hide(); // one more than the test expected: fail rather than hang
            m_extra = true;
            return;
        }
        if (auto* box = qobject_cast<MsgForm*>(modal))
            messages << box->Label1()->text();
        m_actions[m_next++](modal);
    }

    QList<Action> m_actions;
    qsizetype m_next = 0;
    bool m_extra = false;
    QTimer m_timer;
};

inline ModalChain::Action press(const QString& caption) {
    return [caption](QWidget* window) {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() && child->property("Caption").toString() == caption) {
                QTest::mouseClick(child, Qt::LeftButton);
                return;
            }
        }
        window->hide();
    };
}

// Types path into the dialog's file name box and saves, as a player would.
inline ModalChain::Action saveAs(const QString& path) {
    return [path](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        auto* name =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            window->hide();
            return;
        }
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    };
}

inline ModalChain::Action cancelDialog() {
    return [](QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->hide();
    };
}

Q_DECLARE_METATYPE(QList<ModalChain::Action>)
