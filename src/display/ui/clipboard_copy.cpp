// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/ui/clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

// Puts a drawn puzzle or solution on the system clipboard: mnu2clipClick turns a menu index into a
// mode, CopyPuzzle has the picture drawn, and CopyPicToClipboard leaves the clipboard untouched
// when that picture is null.
void CopyPicToClipboard(const QImage& picture) {
    if (picture.isNull())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture, QClipboard::Clipboard);
}

void CopyPuzzle(const PuzzleSheet& sheet, SheetMode mode) {
    CopyPicToClipboard(CopyPuzzlePicture(sheet, mode));
}

void mnu2clipClick(int index, const PuzzleSheet& sheet) {
    if (index == 0)
        CopyPuzzle(sheet, SheetMode::Puzzle);
    else if (index == 1)
        CopyPuzzle(sheet, SheetMode::Solution);
}
