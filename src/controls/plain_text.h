// Text from outside (file names, paths, words, codes) shown as the text it is: a tooltip or a
// label would otherwise take markup in it for rich text, and load the pictures it names.
#pragma once

#include <QString>

// A tooltip that shows text exactly, line breaks and blanks kept.
inline QString plainToolTip(const QString& text) {
    return text.isEmpty() ? QString()
                          : QStringLiteral("<p style=\"white-space:pre\">%1</p>")
                                .arg(text.toHtmlEscaped());
}
