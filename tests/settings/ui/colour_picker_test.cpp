// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ui/colour_picker.h"
#include "../settings_fixtures.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

using ColourList = QList<quint32>;

// Drives the colour picker through mouse clicks, key presses and its channel bars, then checks the
// selected colour, the labels and the pixels of its drawn surface. The helpers convert twip
// positions to pixels, find the ends of the shade strips by scanning a row, and turn the recorded
// SelColor signals into a list of colours. Tests that count signals create their spy only after
// the setup whose signals they want left out.
constexpr ColourValue kOlive = RGB(128, 128, 0);
constexpr int kDarkRow = 1050 / 15;  // pixel row through the middle of the dark strip
constexpr int kLightRow = 1275 / 15; // and of the light strip

QPoint pixelAt(double xTwips, double yTwips) {
    // At 15 twips to a pixel, fractions are cut off: palette column 2, row 1 lies at 167.5, 355
    // twips, which becomes pixel 11, 23.
    return {int(xTwips / 15), int(yTwips / 15)};
}

QPoint paletteBoxCentre(int column, int row) {
    return pixelAt(37.5 + 65 * column, 130 + 225 * row);
}

ColourValue valueOf(QRgb rgb) {
    // QRgb keeps red in its third byte and ColourValue in its lowest, so comparing them directly
    // would swap red and blue; alpha is dropped.
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

ColourValue surfaceAt(const ColPik& pik, QPoint at) {
    return valueOf(pik.surface().pixel(at));
}

ColourValue background(const QLabel* label) {
    const QColor c = label->palette().color(QPalette::Window);
    return RGB(c.red(), c.green(), c.blue());
}

// The first and last pixel of a strip row that is not the white surface.
std::pair<QPoint, QPoint> stripEnds(const ColPik& pik, int row) {
    // Stays -1 if the whole row is white. Pure white shades at the end of a strip count as
    // surface, so the first point found may lie slightly inside the strip.
    int first = -1;
    int last = -1;
    for (int x = 0; x < pik.surface().width(); ++x) {
        if (surfaceAt(pik, {x, row}) != RGB(255, 255, 255)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {{first, row}, {last, row}};
}

ColourList reported(const QSignalSpy& spy) {
    ColourList colours;
    for (const QList<QVariant>& args : spy)
        colours << args.at(0).value<ColourValue>();
    return colours;
}

bool near(ColourValue a, ColourValue b, int tolerance) {
    // Compares the three channels separately, since a difference between the packed numbers would
    // weigh blue far above red.
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

void clickSurface(ColPik& pik, QPoint at) {
    QTest::mouseClick(&pik, Qt::LeftButton, {}, at);
}

} // namespace

class ColourPickerTest : public QObject {
    Q_OBJECT
private slots:
    void shades_data();
    void shades();
    void freshPicker();
    void paletteClick();
    void pickingFromTheStrips();
    void barAtItsValueRaisesNothing();
    void barsRunFrom255AtTheTop();
    void systemColourIsTranslated();
    void clickOnLabelPicksNothing();
};

void ColourPickerTest::shades_data() {
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<int>("amount");
    QTest::addColumn<quint32>("black");
    QTest::addColumn<quint32>("white");
    const quint32 c = RGB(200, 100, 50);
    // The black shade is c * amount / 256 and the white one 255 - (255 - c) * amount / 256. For
    // red, 200 gives 100 and 227.5, which rounds to the even 228; for blue, 50 gives 25 and 152.5,
    // which rounds to 152.
    QTest::newRow("worked values")
        << c << 128 << quint32(RGB(100, 50, 25)) << quint32(RGB(228, 178, 152));
    QTest::newRow("amount 0") << c << 0 << quint32(0) << quint32(RGB(255, 255, 255));
    QTest::newRow("amount 256") << c << 256 << c << c;
    // 3 / 2 and 5 / 2 go to the even neighbours 2 and 2.
    QTest::newRow("halves to even")
        << quint32(RGB(3, 5, 0)) << 128 << quint32(RGB(2, 2, 0)) << quint32(RGB(129, 130, 128));
}

void ColourPickerTest::shades() {
    QFETCH(quint32, colour);
    QFETCH(int, amount);
    QFETCH(quint32, black);
    QFETCH(quint32, white);
    QCOMPARE(clrBlackness(colour, amount), black);
    QCOMPARE(clrWhiteness(colour, amount), white);
}

void ColourPickerTest::freshPicker() {
    ColPik pik;
    const ColourValue grey = RGB(192, 192, 192);
    QCOMPARE(pik.SchemeColor(), grey);
    QCOMPARE(background(pik.Label1()), grey);
    for (QLabel* degree : {pik.lblRedDegree(), pik.lblGreenDegree(), pik.lblBlueDegree()})
        QCOMPARE(degree->text(), "192");
    QCOMPARE(background(pik.PicRGB(1)), RGB(0, 192, 0));
    // The palette is laid out row by row, four boxes wide, so entry 6 is column 2, row 1.
    for (int k = 0; k < 16; ++k)
        QCOMPARE(surfaceAt(pik, paletteBoxCentre(k % 4, k / 4)), kStandardPalette[k]);
    // Both strips end on the right with the selected colour itself; their left ends run towards
    // black and white.
    QCOMPARE(surfaceAt(pik, stripEnds(pik, kDarkRow).second), grey);
    QCOMPARE(surfaceAt(pik, stripEnds(pik, kLightRow).second), grey);
    // The first pixel that stripEnds() can find is by definition not pure white, hence the
    // tolerance.
    QVERIFY(near(surfaceAt(pik, stripEnds(pik, kLightRow).first), RGB(255, 255, 255), 16));
}

// Each bar reports as it moves, with the colour as far as it has got; the click reports last.
void ColourPickerTest::paletteClick() {
    ColPik pik;
    pik.show();
    QSignalSpy spy(&pik, &ColPik::SelColor);
    clickSurface(pik, paletteBoxCentre(2, 1));

    // A fresh picker holds grey 192, and the bars move in the order red, green, blue: 192 becomes
    // 128, then 128, then 0. The last olive is the click's own report, after the one from the blue
    // bar.
    QCOMPARE(reported(spy), (ColourList{RGB(128, 192, 192), RGB(128, 128, 192), kOlive, kOlive}));
    QCOMPARE(pik.SchemeColor(), kOlive);
    QCOMPARE(pik.hsrRed()->Value(), 128);
    QCOMPARE(pik.hsrGreen()->Value(), 128);
    QCOMPARE(pik.hsrBlue()->Value(), 0);
    QCOMPARE(pik.lblBlueDegree()->text(), "0");
    QCOMPARE(background(pik.PicRGB(0)), RGB(128, 0, 0));
    QCOMPARE(background(pik.PicRGB(2)), RGB(0, 0, 0));
    QCOMPARE(surfaceAt(pik, stripEnds(pik, kDarkRow).second), kOlive);
    QCOMPARE(surfaceAt(pik, stripEnds(pik, kLightRow).second), kOlive);
}

// A shade picked from a strip is selected, but the strips stay as they were.
void ColourPickerTest::pickingFromTheStrips() {
    ColPik pik;
    pik.show();
    clickSurface(pik, paletteBoxCentre(2, 1));
    // Kept to compare every pixel later, as a strip that redrew itself after a pick would shift
    // the shades under the mouse.
    const QImage strips = pik.surface();

    QSignalSpy spy(&pik, &ColPik::SelColor);
    const QPoint darkEnd = stripEnds(pik, kDarkRow).first;
    // Read before the click, so that the expected shade comes from what was on screen and not from
    // the picker's answer.
    const ColourValue shade = surfaceAt(pik, darkEnd);
    clickSurface(pik, darkEnd);
    QCOMPARE(pik.SchemeColor(), shade);
    QVERIFY(near(shade, RGB(0, 0, 0), 8));
    // Only the last report is compared, because bars moving on the way to the shade may report
    // mixed colours first.
    QCOMPARE(reported(spy).last(), shade);
    QCOMPARE(pik.surface(), strips);

    const QPoint lightEnd = stripEnds(pik, kLightRow).second;
    clickSurface(pik, lightEnd);
    QVERIFY(near(pik.SchemeColor(), kOlive, 8));
    QCOMPARE(pik.surface(), strips);

    // Unlike a strip pick, a palette click redraws the strips, so the dark one now ends in the new
    // colour.
    clickSurface(pik, paletteBoxCentre(2, 2)); // light green
    QCOMPARE(surfaceAt(pik, stripEnds(pik, kDarkRow).second), RGB(0, 255, 0));
}

void ColourPickerTest::barAtItsValueRaisesNothing() {
    ColPik pik;
    QSignalSpy spy(&pik, &ColPik::SelColor);
    // Writes back the value the bar already has; a report here would tell listeners of a change
    // that did not happen.
    pik.hsrGreen()->SetValue(pik.hsrGreen()->Value());
    QCOMPARE(spy.count(), 0);

    pik.hsrGreen()->SetValue(50);
    // Moving one bar gives a single report, with the other two channels still at 192.
    QCOMPARE(reported(spy), ColourList{RGB(192, 50, 192)});
    QCOMPARE(pik.lblGreenDegree()->text(), "50");
    QCOMPARE(background(pik.PicRGB(1)), RGB(0, 50, 0));
    QCOMPARE(pik.SchemeColor(), RGB(192, 50, 192));
    // A bar moved directly also redraws the strips around the new colour.
    QCOMPARE(surfaceAt(pik, stripEnds(pik, kDarkRow).second), RGB(192, 50, 192));
}

// The slider sits at the top for 255, and the lower arrow (as the Down key) moves towards 0.
void ColourPickerTest::barsRunFrom255AtTheTop() {
    ColPik pik;
    pik.show();
    ChannelBar* bar = pik.hsrRed();
    // Asks the style where it draws the slider, from an option filled afresh with the bar's state
    // at each call. upsideDown must be passed on, because the style needs it to turn a position
    // into a place on the bar.
    const auto sliderTop = [bar] {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        return bar->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
            .top();
    };
    bar->SetValue(255);
    const int atTop = sliderTop();
    bar->SetValue(0);
    // Widget y grows downwards, so a larger top means a lower slider.
    QVERIFY(sliderTop() > atTop);
    // Back to 255 first, since at 0 the Down key would have no room to move.
    bar->SetValue(255);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Down);
    QCOMPARE(bar->Value(), 254);
}

void ColourPickerTest::systemColourIsTranslated() {
    ColPik pik;
    // The high byte 0x80 marks an OLE system colour, with an index in the low byte instead of red,
    // green and blue.
    const ColourValue buttonFace = 0x8000000F;
    pik.SetSchemeColor(buttonFace);
    // The expected value goes through OleToRgb too, so the test does not depend on the colour that
    // the index stands for.
    QCOMPARE(pik.SchemeColor(), OleToRgb(buttonFace));
    QCOMPARE(surfaceAt(pik, stripEnds(pik, kDarkRow).second), OleToRgb(buttonFace));
}

void ColourPickerTest::clickOnLabelPicksNothing() {
    ColPik pik;
    pik.show();
    QSignalSpy spy(&pik, &ColPik::SelColor);
    QLabel* caption = nullptr;
    // The caption is found by its text; the check after the loop stops the test before a null
    // label could be clicked.
    for (QLabel* label : pik.findChildren<QLabel*>()) {
        if (label->text() == "Selected")
            caption = label;
    }
    QVERIFY(caption);
    // Qt hands a mouse press that a label ignores on to its parent, so these clicks could reach
    // the picker as if made on its surface. The one count below covers both labels.
    QTest::mouseClick(caption, Qt::LeftButton);
    QTest::mouseClick(pik.Label1(), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
}

QObject* newColourPickerTest() {
    return new ColourPickerTest;
}

#include "colour_picker_test.moc"
