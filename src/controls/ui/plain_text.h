// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text from outside (file names, paths, words, codes) shown as the text it is: a tooltip or a
// label would otherwise take markup in it for rich text, and load the pictures it names.
#pragma once

#include <QString>
#include <QTextDocument>

// A tooltip that shows text exactly, line breaks and blanks kept: text a tooltip would take for
// markup is escaped, any other is left as it is.
inline QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}
