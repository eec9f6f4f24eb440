// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board picture: the empty star with its ten boxes that printing and copying start from.
#pragma once

#include "game/board_geometry.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <array>

class QPainter;

// The picture's size and boxes, from the board's one layout table.
inline constexpr QSize kBoardPictureSize = board::kPictureSize; // pixels, 15 twips each
inline constexpr int kBoardBoxSize = board::kPictureBoxSize;    // outer size of a point's box
// Outer top-left corner of point p's box in the picture, in pixels.
inline constexpr const auto& kBoardBoxPos = board::kPictureBoxPos;

// Draws the picture with its top-left corner at topLeft (device pixels), pixelScale device
// pixels to one picture pixel, as vectors so that an enlarged print stays sharp.
void DrawBoardPicture(QPainter& painter, QPointF topLeft, qreal pixelScale);

// The picture at its natural size on a 96 dots-per-inch image.
QImage boardPictureImage();
