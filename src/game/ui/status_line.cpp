// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/status_line.h"

#include <QCoreApplication>

#include "controls/ui/elided_label.h"
#include "controls/ui/plain_text.h"
#include "game/game_session.h"

#include <QFontDatabase>
#include <QLabel>
#include <QStatusBar>

// The status is shown whole; the code takes the room left and is cut in its middle when it is
// longer, shown whole in its tooltip and copied whole.
StatusLine::StatusLine(QStatusBar* bar)
    : QObject(bar), m_status(new QLabel(bar)), m_code(new ElidedLabel(bar)) {
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setTextFormat(Qt::PlainText);
    bar->addWidget(m_status);
    m_code->setObjectName(QStringLiteral("statusCode"));
    m_code->setTextFormat(Qt::PlainText);
    m_code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addPermanentWidget(m_code, 1);
    bar->setSizeGripEnabled(false);
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &StatusLine::tick);
}

void StatusLine::setCodeFont() {
    QFont codeFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    codeFont.setPointSizeF(codeFont.pointSizeF() * 0.8);
    m_code->setFont(codeFont);
}

void StatusLine::show(const QString& text, const GameSession& session) {
    m_status->setText(text);
    const QString code = session.code();
    if (m_code->text() != code) {
        m_code->setText(code);
        m_code->setToolTip(
            code.isEmpty()
                ? QString()
                : plainToolTip(
                      QCoreApplication::translate(
                          "Form1", "The puzzle's code: anyone can play this puzzle from it\n") +
                      code));
    }
    const bool ticking = session.clock().isRunning();
    if (ticking && !m_timer.isActive())
        m_timer.start();
    else if (!ticking && m_timer.isActive())
        m_timer.stop();
}
