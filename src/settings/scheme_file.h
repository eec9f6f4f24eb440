// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scheme file all.col: named colour schemes, their readers, MakeScheme and the rewrites.
#pragma once

#include "platform/folders.h"
#include "settings/colours.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

using SchemeTable = std::array<ColourValue, kSchemeColourCount>;

// Entries 0 to 12 are stored; entry 13 is never read or written.
inline constexpr int kStoredSchemeColours = 13;
inline constexpr int kSchemeBlockLines = 1 + kStoredSchemeColours;

// AppDir + "all.col"; AppDir ends in "/".
QString allColPath(const QString& AppDir);
// The player's scheme file, for an edit: when it does not exist yet it is made as a byte-exact
// copy of the shipped one (its folder too), so the edit starts from the shipped schemes. A copy
// that cannot be made leaves the edit to fail, or to start a new file, as it would anyway.
QString allColForEdit(const Folders& folders);
// The rewrite's copy "newall.cox", next to the scheme file; it is left on disk.
QString newAllCoxPath(const QString& AllColPath);

// One rule names every scheme: a header is a line ending in ".col", the scheme's name is the
// header without that ending, and the name's key (name + ".col", letter case kept) finds the
// block of the first header equal to it. Every reader and edit below looks blocks up that way,
// so an edit acts on exactly the block the listed name stands for.
//
// The scheme file is opened only when it is a regular file of at most kSchemeFileLimit bytes;
// anything else reads as a missing file. Reads are kept until the file on disk changes.
//
// Threads: the options window runs allColForEdit and each edit (AddScheme, ReplaceScheme,
// DeleteScheme) on a thread of its own, while its own thread goes on reading schemes. Every
// function here but fillSchemeFromPalette and loadStartupScheme, which read the application's
// palette, may run on any thread. None touches a GUI object, and none holds a lock that a reader
// waits for while it waits for the file's edit lock or the disk: a read during an edit answers
// from the file as it stands, before the edit or after it.

// The names of the headers, in file order, each name once. Empty when the file cannot be read.
QStringList schemeNames(const QString& AllColPath);
struct SchemeNameList {
    QStringList names;
    // Changes whenever the names may have changed, so that a list filled from them can tell
    // whether an edit's one changed name is all it needs to follow.
    quint64 revision = 0;
};
// The names and their revision, read together.
SchemeNameList schemeNameList(const QString& AllColPath);

// The channel bytes; nothing when the colour is not a plain RGB value (a system colour, or a
// value above 0xFFFFFF).
std::optional<int> RedOf(ColourValue colour);
std::optional<int> GreenOf(ColourValue colour);
std::optional<int> BlueOf(ColourValue colour);

// RGB with each component taken into 0..255 (above 255 counts as 255).
ColourValue composeRgb(qint64 r, qint64 g, qint64 b);

// One field of a colour line as a whole number: blanks and tabs are ignored, the number ends at
// the first character that cannot continue it, no number is 0, halves round to even.
// Nothing for a negative value or one beyond 32 bits, which make the line unreadable.
std::optional<qint64> colourFieldValue(const QString& field);

struct SchemeLoadResult {
    bool ok = false;
    QString message; // "Colour Scheme: <name> not found" on failure
};

// Fills SchCol 0..12 from the block headed name; entry 3 is entry 2 lightened and entry 5
// entry 4 darkened, whatever the file stores. On failure the entries set so far keep their new
// values; the caller shows the message and makes "xp.col" the scheme name.
SchemeLoadResult LoadColScheme(const QString& AllColPath, const QString& name, SchemeTable& SchCol);

struct SchemePreviewResult {
    bool ok = false;
    ColourValue base = 0; // the scheme's entry 2; 0 on failure
    QString message;      // "Color Scheme: <name> not found" on failure
};

// Fills SchCol 0..12 exactly as stored, for the options window's preview. "default.col" (any
// case) reads nothing: entries 2 and 4 become the system window colour, entry 3 black. On
// failure the caller shows the message and makes "default.col" the scheme name.
SchemePreviewResult ReadScheme(const QString& AllColPath, const QString& name, SchemeTable& SchCol);

// Derives entries 0..12 from a base colour and a contrast (-100..300); entry 13 is untouched.
void MakeScheme(ColourValue base, int contrast, SchemeTable& SchCol);

// The block for key: the key, then " r; g; b" for entries 0..12. Colour references are written
// as OleToRgb gives them, so a scheme previewed from "default.col" saves whole.
QStringList schemeBlockLines(const QString& key, const SchemeTable& SchCol);

struct SchemeEditResult {
    SchemeEditResult() = default;
    SchemeEditResult(bool edited, QString text) : ok(edited), message(std::move(text)) {}

    bool ok = false;
    QString message; // the text to show; empty when there is nothing to say
    // The name list's revision the edit found (after reading the file again if it had changed)
    // and the one it left. When changedName is set, the two lists differ by just that name,
    // added (Add) or dropped (Delete); otherwise read the names again.
    quint64 revisionBefore = 0;
    quint64 revisionAfter = 0;
    QString changedName;
    bool namesKept = false; // the edit changed no name (a replaced block's colours)
};

// Edits hold the lock beside the file and read it afresh under it, so edits from two copies of
// the program at once all survive; one that cannot have the lock within ten seconds gives up
// with its error message. They change only the bytes of the block they edit: every
// other byte stays as it was, in the encoding the file was read in. A file in an encoding the
// game does not read faithfully (UTF-16 or UTF-32 by its byte-order mark) is never rewritten;
// the message says so.

// Appends SchCol as the scheme name typed (a ".col" ending in any case is dropped; the key is
// the name in lower case + ".col"). Refused when the name list already holds the name, letter
// case ignored. An empty name does nothing.
SchemeEditResult AddScheme(const QString& AllColPath, const QString& name,
                           const SchemeTable& SchCol);

// Rewrites the block of the scheme name in place with SchCol, through newall.cox (which then holds
// the same bytes as the scheme file). A name the
// file does not hold leaves the file as it was and is reported as not found.
SchemeEditResult ReplaceScheme(const QString& AllColPath, const QString& name,
                               const SchemeTable& SchCol);

// Drops the block of the scheme name, through newall.cox; refused for the scheme in use
// (SchName). Success is reported only when the block is gone from the file.
SchemeEditResult DeleteScheme(const QString& AllColPath, const QString& name,
                              const QString& SchName);

// The fallback scheme's key.
inline const QString kFallbackSchemeKey = QStringLiteral("xp.col");

struct StartupSchemeResult {
    QString message;          // to show when SchName could not be loaded; empty otherwise
    bool paletteUsed = false; // neither SchName nor "xp.col" could be loaded
};

// Loads SchName; when that fails SchName becomes "xp.col" and that is loaded; when that fails
// too the scheme is taken from the platform palette. Only the first failure is reported.
StartupSchemeResult loadStartupScheme(const QString& AllColPath, QString& SchName,
                                      SchemeTable& SchCol);

// Entries 0..12 from the application palette: window colour as background, button colour for
// buttons, the rest derived as a loaded scheme derives them.
void fillSchemeFromPalette(SchemeTable& SchCol);
