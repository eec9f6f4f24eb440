// Test helper: answers the program's message boxes (MsgForm) in order and records their texts.
#pragma once

#include "controls/ui/box_control.h"
#include "controls/ui/msg_form.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Each box is answered with the next caption of answers, "Ok" once they run out. A box without
// the wanted button is closed and "<no button ...>" recorded, so the test fails instead of hanging.
class MessageScript : public QObject {
public:
    explicit MessageScript(QStringList answers = {}) : m_answers(std::move(answers)) {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
        msgForm()->installEventFilter(this); // each showing is a new message
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            m_handled = false;
        return false;
    }
    QStringList texts;
    void expect(const QStringList& answers) { m_answers = answers; }

private:
    void poll() {
        MsgForm* box = qobject_cast<MsgForm*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || m_handled)
            return;
        m_handled = true;
        texts << box->Label1()->text();
        const QString caption = m_answers.isEmpty() ? QStringLiteral("Ok") : m_answers.takeFirst();
        for (int i = 0; i < 3; ++i) {
            if (box->cmd(i)->isVisible() && box->cmd(i)->Caption() == caption) {
                QTest::mouseClick(box->cmd(i), Qt::LeftButton);
                return;
            }
        }
        box->hide(); // no such button: end the wait so the test reports it
        texts << QStringLiteral("<no button %1>").arg(caption);
    }
    QStringList m_answers;
    QTimer m_timer;
    bool m_handled = false;
};
