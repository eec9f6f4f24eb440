// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/long_work.h"

#include "display/board_colours.h"
#include "settings/colours.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>
#include <utility>

LongWork::LongWork(QWidget* window, QString keepName)
    : QObject(window), m_window(window), m_keepName(std::move(keepName)) {}

void LongWork::cancel(After after) {
    m_cancelRequested = true;
    m_after = after;
}

// Long work has the window to itself: the busy pointer, and every command that could start
// something else or open a box disabled in one go; Exit, the close box and Cancel stay.
void LongWork::begin(const QString& what, const std::vector<QWidget*>& buttons) {
    m_busy = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    m_held.clear();
    for (QAction* a : m_window->findChildren<QAction*>()) {
        if (a->objectName() == m_keepName || a->isSeparator() || a->menu() ||
            a->objectName().startsWith(QLatin1String("can")) || !a->isEnabled())
            continue;
        m_held.emplace_back(a);
        a->setEnabled(false);
    }
    for (QWidget* button : buttons) {
        if (button->isEnabled()) {
            m_held.emplace_back(button);
            button->setEnabled(false);
        }
    }
    m_label = what;
    m_clock.start();
    m_cancelRequested = false;
}

// Shown once the work has taken half a second; its Cancel stops the work at its next step.
bool LongWork::keepGoing(qint64 done, qint64 total) {
    if (!m_progress && m_clock.elapsed() >= 500 && !m_cancelRequested) {
        m_progress = new QProgressDialog(m_window);
        m_progress->setObjectName(QStringLiteral("progress"));
        m_progress->setWindowTitle(QStringLiteral("Quintrel"));
        // Not modal: the main window's close box must still reach us, to stop the work and end.
        m_progress->setWindowModality(Qt::NonModal);
        m_progress->setMinimumDuration(0);
        m_progress->setAutoReset(false);
        m_progress->setAutoClose(false);
        m_progress->setRange(0, 1000);
        const SharedColours& colours = sharedColours();
        m_progress->setPalette(
            schemePalette(boardColours(colours.SchCol, colours.InkCol), m_progress->palette()));
        connect(m_progress, &QProgressDialog::canceled, this, [this] { m_cancelRequested = true; });
        auto* label = new QLabel(m_progress);
        label->setTextFormat(Qt::PlainText); // it names the player's file
        m_progress->setLabel(label);
        m_progress->setLabelText(m_label);
        m_progress->show();
    }
    if (m_progress && m_progress->wasCanceled())
        m_cancelRequested = true;
    if (m_progress && total > 0)
        m_progress->setValue(int(std::min<qint64>(1000, done * 1000 / total)));
    return !m_cancelRequested;
}

LongWork::After LongWork::end() {
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    for (const QPointer<QObject>& held : std::exchange(m_held, {})) {
        if (auto* a = qobject_cast<QAction*>(held.data()))
            a->setEnabled(true);
        else if (auto* w = qobject_cast<QWidget*>(held.data()))
            w->setEnabled(true);
    }
    m_busy = false;
    QGuiApplication::restoreOverrideCursor();
    m_cancelRequested = false;
    return std::exchange(m_after, After::Nothing);
}
