// Test helper: answers the next modal window (message box, dialog) that a blocking call opens.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>

// Construct it before the blocking call. Once a modal widget is up, act runs once with it; act is
// expected to answer (close) it. If none shows up, or act leaves it open, the widget is hidden
// after timeoutMs so the test fails instead of hanging.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> act, int timeoutMs = 5000)
        : m_act(std::move(act)), m_timeoutMs(timeoutMs) {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // True once act ran and the modal widget went away.
    bool answered() const { return m_acted && !m_timedOut; }
    bool timedOut() const { return m_timedOut; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!m_acted && modal && modal->isVisible()) {
            m_acted = true;
            m_modal = modal;
            m_act(modal);
        }
        const bool open = m_modal && m_modal->isVisible();
        if (m_acted && !open) {
            m_timer.stop();
            return;
        }
        if (m_clock.elapsed() > m_timeoutMs) {
            m_timedOut = true;
            m_timer.stop();
            if (open)
                m_modal->hide();
        }
    }

    std::function<void(QWidget*)> m_act;
    int m_timeoutMs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QPointer<QWidget> m_modal;
    bool m_acted = false;
    bool m_timedOut = false;
};

// The visible button of window whose text (QAbstractButton) or Caption property is caption.
inline QWidget* findButton(QWidget* window, const QString& caption) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            if (button->text().remove(QLatin1Char('&')) == caption)
                return button;
        } else if (child->property("Caption").toString() == caption) {
            return child;
        }
    }
    return nullptr;
}

// Clicks the button captioned caption in the next modal window, after inspect (if given) has
// looked at the window.
inline std::function<void(QWidget*)> clickButton(const QString& caption,
                                                 std::function<void(QWidget*)> inspect = {}) {
    return [caption, inspect](QWidget* window) {
        if (inspect)
            inspect(window);
        if (QWidget* button = findButton(window, caption))
            QTest::mouseClick(button, Qt::LeftButton);
    };
}

// Types path into an open file dialog and accepts it. Typed text is what the dialog takes, and
// unlike a selection it cannot be undone by the dialog's folder listing arriving late.
inline void acceptFileDialog(QWidget* dialog, const QString& path) {
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(path);
    if (auto* asDialog = qobject_cast<QDialog*>(dialog))
        asDialog->accept();
}
