// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/board_picture.h"

#include <QPainter>
#include <QPen>

void DrawBoardPicture(QPainter& painter, QPointF topLeft, qreal pixelScale) {
    painter.save();
    painter.translate(topLeft);
    painter.scale(pixelScale, pixelScale);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kBoardPictureSize)), Qt::white);
    painter.setPen(QPen(Qt::black, 1.0));
    // The star's lines as the board lays them out, moved to where the picture's boxes stand.
    const QTransform toPicture = board::pictureFromBoard();
    for (const auto& ends : board::kLineEnds)
        painter.drawLine(toPicture.map(QPointF(ends[0])), toPicture.map(QPointF(ends[1])));

    // Half-pixel corners put the 1-pixel outline exactly on the box's outer pixels; the white
    // fill keeps the lines out of the boxes, where the letters go.
    painter.setBrush(Qt::white);
    for (const QPoint& box : kBoardBoxPos)
        painter.drawRect(
            QRectF(QPointF(box) + QPointF(0.5, 0.5), QSizeF(kBoardBoxSize - 1, kBoardBoxSize - 1)));
    painter.restore();
}

QImage boardPictureImage() {
    QImage image(kBoardPictureSize, QImage::Format_RGB32);
    constexpr int kDotsPerMeter96Dpi = 3780;
    image.setDotsPerMeterX(kDotsPerMeter96Dpi);
    image.setDotsPerMeterY(kDotsPerMeter96Dpi);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawBoardPicture(painter, QPointF(0, 0), 1.0);
    return image;
}
