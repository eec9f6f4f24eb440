// The board picture: the empty star with its ten boxes that printing and copying start from.
#pragma once

#include "game/board.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <array>

class QPainter;

inline constexpr QSize kBoardPictureSize{299, 286}; // pixels, 15 twips each
inline constexpr int kBoardBoxSize = 33;            // outer size of a point's box, pixels

// Outer top-left corner of point p's box in the picture, in pixels.
inline constexpr std::array<QPoint, board::kPointCount> kBoardBoxPos{{{135, 0},
                                                                      {1, 101},
                                                                      {99, 101},
                                                                      {173, 101},
                                                                      {265, 101},
                                                                      {78, 164},
                                                                      {191, 164},
                                                                      {133, 198},
                                                                      {49, 252},
                                                                      {214, 252}}};

// Draws the picture with its top-left corner at topLeft (device pixels), pixelScale device
// pixels to one picture pixel, as vectors so that an enlarged print stays sharp.
void DrawBoardPicture(QPainter& painter, QPointF topLeft, qreal pixelScale);

// The picture at its natural size on a 96 dots-per-inch image.
QImage BoardPicture();
