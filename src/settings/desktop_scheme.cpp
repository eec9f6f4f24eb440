// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/desktop_scheme.h"

#include "settings/colours.h"
#include "settings/scheme_file.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

// Reduces the desktop to one dark-or-light flag, then looks for a colour scheme whose background,
// entry 2 of its table, gives the same answer from isDarkFace.
bool desktopIsDark() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    // Unknown must not count as light, so it falls through to the palette.
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
    return isDarkFace(QGuiApplication::palette().color(QPalette::Window));
}

QString schemeForDesktop(const QString& AllColPath, const QString& SchName, bool darkDesktop) {
    auto matches = [&](const QString& key) {
        // A failed load can leave the table partly filled, so ok is tested before entry 2 is read.
        SchemeTable table{};
        return LoadColScheme(AllColPath, key, table).ok &&
               isDarkFace(toQColor(table[2])) == darkDesktop;
    };
    if (matches(SchName))
        return SchName;
    for (const QString& name : schemeNames(AllColPath)) {
        // schemeNames drops the ending that the header lookup needs: "dusk" is looked up as
        // "dusk.col".
        const QString key = name + QStringLiteral(".col");
        if (matches(key))
            return key;
    }
    return SchName;
}

QString schemeForDesktop(const QString& AllColPath, const QString& SchName) {
    return schemeForDesktop(AllColPath, SchName, desktopIsDark());
}
