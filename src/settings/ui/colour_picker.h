// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ColPik, the colour picker: a 16-colour palette, two shade strips and red, green, blue bars.
#pragma once

#include "settings/colours.h"

#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <array>

class QLabel;

// The colour faded towards black: amount 0 is black, 256 the colour itself.
ColourValue clrBlackness(ColourValue colour, int amount);
// The colour faded towards white: amount 0 is white, 256 the colour itself.
ColourValue clrWhiteness(ColourValue colour, int amount);

// The standard 16-colour palette, in palette order.
extern const std::array<ColourValue, 16> kStandardPalette;

// A vertical bar for one channel, 255 at the top and 0 at the bottom; Value is the channel.
class ChannelBar : public QScrollBar {
public:
    explicit ChannelBar(QWidget* parent = nullptr);
    int Value() const { return -value(); }
    void SetValue(int channel) { setValue(-channel); }
};

class ColPik : public QWidget {
    Q_OBJECT
public:
    explicit ColPik(QWidget* parent = nullptr);

    // The colour of the selected swatch; writing selects a colour and redraws the strips.
    ColourValue SchemeColor() const { return m_selected; }
    void SetSchemeColor(ColourValue colour);

    // Shows C (translated to plain RGB in place) on the swatch and the bars; each bar that moves
    // reports at once, and the strips follow C unless a shade is being picked from them.
    void SelectColor(ColourValue& C);

    ChannelBar* hsrRed() const { return m_bars[0]; }
    ChannelBar* hsrGreen() const { return m_bars[1]; }
    ChannelBar* hsrBlue() const { return m_bars[2]; }
    QLabel* PicRGB(int index) const { return m_swatches.at(std::size_t(index)); }
    QLabel* lblRedDegree() const { return m_degrees[0]; }
    QLabel* lblGreenDegree() const { return m_degrees[1]; }
    QLabel* lblBlueDegree() const { return m_degrees[2]; }
    QLabel* Label1() const { return m_selectedSwatch; }
    // What the surface shows under the child controls: palette and strips on white.
    const QImage& surface() const { return m_surface; }

signals:
    void SelColor(ColourValue n);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawAtSize(QSize size);
    void drawPalette();
    void drawStrips(ColourValue C);
    void barChanged(int channel);
    void setSelectedSwatch(ColourValue C);
    ColourValue pointColour(QPoint at) const;

    std::array<ChannelBar*, 3> m_bars{};
    std::array<QLabel*, 3> m_swatches{};
    std::array<QLabel*, 3> m_degrees{};
    QLabel* m_label2 = nullptr;
    QLabel* m_selectedSwatch = nullptr;
    ColourValue m_selected = 0;
    int m_drawStrips = 0;
    bool m_pressOnSurface = false;
    QImage m_surface;
};
