// The settings added beside quintrel.cfg: the main window's size, whether the colours follow
// the desktop, the difficulty of new puzzles. Kept in a small file of their own, apart from
// quintrel.cfg and its fixed format.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

struct WindowSettings {
    QSize size; // the window's normal (not maximised) size; invalid when unknown
    bool maximised = false;
    bool followDesktop = false; // a light or a dark scheme picked from the desktop's colours
    QString grade = QStringLiteral("Any"); // of new puzzles: Any, Easy, Medium or Hard
    friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// Nothing when the file is missing, too large, not a regular file or damaged in any way.
std::optional<WindowSettings> readWindowSettings(const QString& path);

// Written whole through a temporary file; false when the folder or the file cannot be written,
// which an installed copy without a home folder may meet as a normal case.
bool writeWindowSettings(const QString& path, const WindowSettings& settings);
