// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/elided_label.h"

#include <QPainter>
#include <QStyle>

// Cuts the text in the middle to the width inside the frame, afresh at each paint, and caps the
// minimum width so that a layout can shrink the label below its whole text.
QSize ElidedLabel::minimumSizeHint() const {
    const QSize whole = QLabel::minimumSizeHint();
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("MMM\u2026MMM"));
    return {std::min(whole.width(), least), whole.height()};
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

bool ElidedLabel::elided() const {
    return shownText() != text();
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    // QFrame's painting, not QLabel's, which would draw the whole text beneath the cut one.
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
