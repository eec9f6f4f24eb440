// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ui/contrast_panel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace {

// Cut, not rounded, to one decimal, so that a ratio shown as passing does pass.
QString ratioText(double ratio) {
    // 4.47 is cut to 4.4:1, where rounding would show 4.5:1 beside a fail.
    return QString::number(std::floor(ratio * 10) / 10, 'f', 1) + QStringLiteral(":1");
}

// An invalid face leaves the widget's Window colour as it was; showLooks uses that for the ratio
// labels.
void setTextColours(QWidget* widget, const QColor& text, const QColor& face) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    if (face.isValid())
        palette.setColor(QPalette::Window, face);
    widget->setPalette(palette);
}

} // namespace

// Builds one row of two labels for each Line value. The ratios stay empty and the samples
// uncoloured until showLooks runs.
ContrastPanel::ContrastPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ContrastLines"));
    // The class has no Q_OBJECT, so tr() would look texts up under its base class; translate names
    // the context itself.
    setAccessibleName(
        QCoreApplication::translate("ContrastPanel", "Contrast of the scheme's text"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Spare width goes to the samples, and the ratios keep to the width they need.
    grid->setColumnStretch(0, 1);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7.5);
    font.setBold(false);
    // Names and tips are indexed by row, so both must follow the order of the Line enum.
    const std::array<QString, LineCount> names{
        QCoreApplication::translate("ContrastPanel", "Ink on board"),
        QCoreApplication::translate("ContrastPanel", "Ink on buttons"),
        QCoreApplication::translate("ContrastPanel", "Placed words")};
    const std::array<QString, LineCount> tips{
        QCoreApplication::translate("ContrastPanel", "The lines and letters on the board"),
        QCoreApplication::translate("ContrastPanel", "The offered words on their buttons"),
        QCoreApplication::translate("ContrastPanel",
                                    "A word that stands on the board, on its button")};
    for (int row = 0; row < LineCount; ++row) {
        Row& line = m_lines[row];
        const QString tip =
            tips[row] + QCoreApplication::translate(
                            "ContrastPanel", ": contrast ratio (WCAG 2.x), 4.5:1 or more passes.");
        // The name is its own sample: written in the text's colours on the text's face.
        line.sample = new QLabel(names[row], this);
        line.ratio = new QLabel(this);
        line.sample->setAlignment(Qt::AlignCenter);
        // Without this the face colour set in the palette would not be painted behind the text.
        line.sample->setAutoFillBackground(true);
        line.sample->setFrameShape(QFrame::Box);
        line.ratio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* label : {line.sample, line.ratio}) {
            label->setFont(font);
            label->setToolTip(tip);
        }
        // Has to follow the loop above, which gives both labels the plain font and would undo this
        // one.
        if (row == PlacedOnButtons)
            line.sample->setFont(placedFont(font));
        grid->addWidget(line.sample, row, 0);
        grid->addWidget(line.ratio, row, 1);
    }
}

// May be called any number of times: it changes only the text, font weight and colours of the
// labels the constructor made.
void ContrastPanel::showLooks(const BoardColours& looks) {
    const TextContrasts contrasts = textContrasts(looks);
    struct Shown {
        double ratio;
        QColor text;
        QColor face;
    };
    // In Line order again, as row picks both the entry here and the labels in m_lines. Both button
    // rows share the button's face and differ in their text colour.
    const std::array<Shown, LineCount> shown{
        Shown{contrasts.inkOnBoard, looks.ink, looks.board},
        Shown{contrasts.inkOnButtons, looks.buttonInk, looks.button},
        Shown{contrasts.placedOnButtons, looks.placed, looks.button}};
    for (int row = 0; row < LineCount; ++row) {
        const Row& line = m_lines[row];
        // Judged on the uncut ratio, not on the text shown, so the one decimal displayed cannot
        // change the verdict.
        const bool passes = shown[row].ratio >= kReadableContrast;
        line.ratio->setText(ratioText(shown[row].ratio) +
                            (passes ? QCoreApplication::translate("ContrastPanel", " pass")
                                    : QCoreApplication::translate("ContrastPanel", " fail")));
        // Starting from the label's own font keeps its family and size. The weight is set on every
        // call, so a line that failed before loses its bold once it passes.
        QFont font = line.ratio->font();
        font.setBold(!passes);
        line.ratio->setFont(font);
        setTextColours(line.sample, shown[row].text, shown[row].face);
        // The window's face is the board's, so the board's ink reads on it.
        setTextColours(line.ratio, looks.ink, QColor());
    }
}
