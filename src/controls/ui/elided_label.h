// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ElidedLabel: a one-line label that shows as much of its text as its width allows, cut in the
// middle, while text() and screen readers keep the whole.
#pragma once

#include <QLabel>

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;
    // True when the text is cut to fit.
    bool elided() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString shownText() const;
};
