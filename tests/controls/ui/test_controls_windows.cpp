// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/mnemonics.h"
#include "controls/ui/app_setup.h"
#include "controls/ui/box_control.h"
#include "controls/ui/help_window.h"
#include "controls/ui/msg_form.h"
#include "controls/ui/on_screen.h"
#include "dictionary/error_log.h"
#include "dictionary/simple_array.h"
#include "display/board_colours.h"
#include "resources/pictures.h"
#include "settings/config_file.h"
#include "settings/ui/options_window.h"

#include "modal.h"
#include "test_files.h"

#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdlib>

namespace {

// Face colours far apart from each other and from the white and black edges, so that a single
// pixel tells which part was painted there.
constexpr ColourValue kRed = RGB(200, 0, 0);
constexpr ColourValue kBlue = RGB(0, 0, 200);

// Renders the widget afresh on every call. The coordinates are the widget's own, which match image
// pixels because main() gives both screens a device pixel ratio of 1.
QColor pixel(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

// What the box showed, copied by value while it was open. Once a button has answered, the form is
// hidden and isVisible() is false for all its children, so the checks after MsgboxA need this
// copy.
struct Seen {
    // Indices of the visible icons in rising order, so the data rows must list them in that order
    // too.
    QList<int> icons;
    QStringList captions;
    // Runs parallel to captions, leaving out hidden buttons. The rectangles are relative to the
    // button's parent, not to the screen.
    QList<QRect> buttons;
    QRect label;
    QSize outer;
    QSize frame;
};

// Has to run while the form is open, from inside a ModalScript. On a hidden form both lists would
// come back empty.
Seen look(MsgForm* form) {
    Seen seen;
    for (int i = 0; i < kMessageIconCount; ++i) {
        if (form->icons(i)->isVisible())
            seen.icons << i;
    }
    for (int i = 0; i < kMessageButtonCount; ++i) {
        if (form->cmd(i)->isVisible()) {
            // The key letter's marker is taken out, so the data rows can name a button "Yes"
            // whatever letter is underlined.
            seen.captions << withoutMnemonic(form->cmd(i)->Caption());
            seen.buttons << form->cmd(i)->geometry();
        }
    }
    seen.label = form->Label1()->geometry();
    seen.outer = form->outerSize();
    seen.frame = form->frameGeometry().size();
    return seen;
}

// Shows s with typ, records what the box shows, then clicks the button captioned answer; -1 when
// that button never answered the box.
int ask(const QString& s, const QString& typ, const QString& answer, Seen* seen = nullptr) {
    // The script must exist before MsgboxA is called, because that call does not return until a
    // button has answered the box. The look is taken first and the click follows.
    ModalScript modal(clickButton(answer, [seen](QWidget* window) {
        if (seen)
            *seen = look(qobject_cast<MsgForm*>(window));
    }));
    const int result = MsgboxA(s, typ);
    // 0 is a real answer, given by the Ok of vbnormal, so a box that was not answered needs a
    // value outside the answers.
    return modal.answered() ? result : -1;
}

// How far apart two colours are in brightness, 0 to 255.
int brightnessGap(const QColor& a, const QColor& b) {
    // qGray weighs red, green and blue as 11, 16 and 5 parts of 32. Dark blue (0, 0, 128) comes to
    // 640 / 32 = 20, so white is 235 away from it and black only 20.
    return std::abs(qGray(a.rgb()) - qGray(b.rgb()));
}

// The greys have equal channels, so their brightness is the channel itself: window 45, base 30,
// button 69. White text is 210 from the window and 186 from the button, while button and window
// are only 24 apart.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

// A plain window standing in for the main window, shown and active where asked.
struct Owner {
    QWidget window;

    // move() places the corner of the window's frame while resize() sets the size without the
    // frame. Exposure and activation arrive as events, so each is waited for before the next step
    // relies on it.
    Owner(const QRect& frame) {
        window.setWindowTitle(QStringLiteral("owner"));
        window.resize(frame.size());
        window.move(frame.topLeft());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Screen rectangles named by the data rows: the second offscreen screen stands right of the first.
QRect screenArea(int index) {
    // An index past the last screen gives an empty rectangle. The tests that use the second screen
    // check for that first, so a run without it fails with a readable message.
    const QList<QScreen*> screens = QGuiApplication::screens();
    return index < screens.size() ? screens.at(index)->availableGeometry() : QRect();
}

// A button's geometry() is relative to its parent. To compare it with a screen or with a window's
// frame it has to be in global coordinates.
QRect globalRect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

// Qt Test runs the slots in the order they are declared, and a slot ending in _data supplies the
// rows for the one it is named after. All box tests share the single form from msgForm(), so
// colours set by one would be seen by the next. The tests that pass colours therefore end with
// applyMsgFormStartupLook().
class TestControlsWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void pressAndRelease_data();
    void pressAndRelease();
    void disabledRaisesNothing();
    void spaceOnAFocusedButton();
    void facePainting();
    void keyLetterIsUnderlined();
    void focusMark_data();
    void focusMark();
    void captionOrigin_data();
    void captionOrigin();

    void pictures_data();
    void pictures();

    void msgbox_data();
    void msgbox();
    void moreLinesMoveTheButtonsDown();
    void longTextWidensTheWindow();
    void keys_data();
    void keys();
    void keyboardAnswers_data();
    void keyboardAnswers();
    void letterAnswersAtItsRelease();
    void releaseOutsideStillAnswers();
    void coloursPersist();
    void captionsReadOnAnyButtonFace_data();
    void captionsReadOnAnyButtonFace();
    void nestedCallLeavesTheOpenBoxAlone();
    void startupLookAndFrame();

    void indexErrorReachesThePlayer();

    void startupBoxIsReadable_data();
    void startupBoxIsReadable();
    void fitInto_data();
    void fitInto();
    void boxStaysOnTheOwnersScreen_data();
    void boxStaysOnTheOwnersScreen();
    void boxOpensAboveTheModalWindow();
    void longMessagesFitTheScreen_data();
    void longMessagesFitTheScreen();
    void optionsAndHelpStayOnTheOwnersScreen_data();
    void optionsAndHelpStayOnTheOwnersScreen();
};

// Qt Test calls this once, by its name, before the first test, so every box test starts from the
// startup font and colours.
void TestControlsWindows::initTestCase() {
    applyMsgFormStartupLook();
}

// The button codes are left 1, right 2 and middle 4. The shift codes are Shift 1, Ctrl 2 and Alt
// 4, added together when several are held.
void TestControlsWindows::pressAndRelease_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("buttonCode");
    QTest::addColumn<int>("shiftCode");

    const QPoint inside(10, 5);
    // Left of and below the 40 by 20 box, so one coordinate is negative. It must come through as
    // -40 * 15 = -600 twips and not be clipped to the box.
    const QPoint outside(-40, 90);
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << inside << 1 << 0;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << inside << 2 << 0;
    QTest::newRow("middle, released outside")
        << Qt::MiddleButton << Qt::KeyboardModifiers() << outside << 4 << 0;
    // Shift 1 + Ctrl 2 = 3.
    QTest::newRow("left with shift and ctrl, released outside")
        << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)
        << outside << 1 << 3;
    QTest::newRow("right with alt")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::AltModifier) << outside << 2 << 4;
}

// The press raises MouseDown alone and the release raises Click alone, wherever the pointer is by
// then. Both signals carry the button code, the shift code and the position x, y in that order,
// which are the argument indices 0 to 3 read below.
void TestControlsWindows::pressAndRelease() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, buttonCode);
    QFETCH(int, shiftCode);

    BoxControl box;
    box.resize(40, 20);
    box.show();
    QSignalSpy down(&box, &BoxControl::MouseDown);
    QSignalSpy click(&box, &BoxControl::Click);

    QTest::mousePress(&box, button, modifiers, QPoint(4, 6));
    QCOMPARE(down.size(), 1);
    QCOMPARE(click.size(), 0);
    QVERIFY(box.isPressed());
    QCOMPARE(down.at(0).at(0).toInt(), buttonCode);
    QCOMPARE(down.at(0).at(1).toInt(), shiftCode);
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so the press at (4, 6) is reported as
    // (60, 90).
    QCOMPARE(down.at(0).at(2).toFloat(), 60.0f); // twips
    QCOMPARE(down.at(0).at(3).toFloat(), 90.0f);

    // The release goes to the box even for a point outside it, as Qt delivers it to the widget
    // where the button went down.
    QTest::mouseRelease(&box, button, modifiers, releaseAt);
    QCOMPARE(down.size(), 1);
    QCOMPARE(click.size(), 1);
    QVERIFY(!box.isPressed());
    QCOMPARE(click.at(0).at(0).toInt(), buttonCode);
    QCOMPARE(click.at(0).at(1).toInt(), shiftCode);
    QCOMPARE(click.at(0).at(2).toFloat(), float(releaseAt.x() * 15));
    QCOMPARE(click.at(0).at(3).toFloat(), float(releaseAt.y() * 15));
}

void TestControlsWindows::disabledRaisesNothing() {
    BoxControl box;
    box.resize(40, 20);
    box.show();
    box.setEnabled(false);
    QSignalSpy down(&box, &BoxControl::MouseDown);
    QSignalSpy click(&box, &BoxControl::Click);
    // The release is sent as well as the press, since a Click raised by the release alone would be
    // just as wrong on a disabled button.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(&box, button);
        QVERIFY(!box.isPressed());
        QTest::mouseRelease(&box, button);
    }
    QCOMPARE(down.size(), 0);
    QCOMPARE(click.size(), 0);
}

// Space on a focused button is a left click in its middle: MouseDown at the press, Click at the
// release. The key's repeats add nothing, and a press the focus leaves ends without a Click.
void TestControlsWindows::spaceOnAFocusedButton() {
    QWidget window;
    auto* box = new BoxControl(&window);
    auto* other = new BoxControl(&window);
    box->setGeometry(0, 0, 40, 20);
    other->setGeometry(40, 0, 40, 20);
    for (BoxControl* button : {box, other})
        button->setFocusPolicy(Qt::TabFocus);
    window.show();
    window.activateWindow();
    // setFocus() gives the keyboard to a widget only in the active window, so activation has to be
    // complete before it is called.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QSignalSpy down(box, &BoxControl::MouseDown);
    QSignalSpy click(box, &BoxControl::Click);

    QTest::keyPress(box, Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(down.size(), 1);
    QCOMPARE(click.size(), 0);
    QVERIFY(box->isPressed());
    QCOMPARE(down.at(0).at(0).toInt(), 1);
    QCOMPARE(down.at(0).at(1).toInt(), 1);
    // The middle of the 40 by 20 button is (20, 10), which is (300, 150) in twips.
    QCOMPARE(down.at(0).at(2).toFloat(), 300.0f); // twips
    QCOMPARE(down.at(0).at(3).toFloat(), 150.0f);
    // A held key can repeat as pairs of release and press, all marked by the auto-repeat flag, the
    // last argument here. A button that took such a release for the real one would raise Click
    // while the key is still down.
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(box, &repeat);
    }
    QCOMPARE(down.size(), 1);
    QCOMPARE(click.size(), 0);
    QVERIFY(box->isPressed());
    QTest::keyRelease(box, Qt::Key_Space);
    QCOMPARE(down.size(), 1);
    QCOMPARE(click.size(), 1);
    QVERIFY(!box->isPressed());
    QCOMPARE(click.at(0).at(0).toInt(), 1);
    QCOMPARE(click.at(0).at(2).toFloat(), 300.0f);

    // A second press is counted, so MouseDown stands at 2. Moving the focus then lifts the button
    // without a Click.
    QTest::keyPress(box, Qt::Key_Space);
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(!box->isPressed());
    // The real release reaches the widget that now has the focus. It is sent to the first button
    // too, to show that no pending press is left there for a late release to finish.
    QTest::keyRelease(other, Qt::Key_Space);
    QTest::keyRelease(box, Qt::Key_Space);
    QCOMPARE(down.size(), 2);
    QCOMPARE(click.size(), 1);

    box->keyDown(); // as a window's own key does, on a button without the focus
    // Hiding the window also ends a press begun by keyDown(). The keyUp() after the window is
    // shown again must find nothing to finish, so the Click count stays at 1.
    window.hide();
    window.show();
    QVERIFY(!box->isPressed());
    box->keyUp();
    QCOMPARE(click.size(), 1);
}

// Raised edges (white top and left, black right and bottom), the face colour repainted when set,
// the sunken frame while pressed, and a picture drawn over the caption.
void TestControlsWindows::facePainting() {
    // The box is 75 by 23, so its last column is 74 and its last row 22. The point (3, 3) is face
    // colour, inside the edges and away from the centred caption.
    BoxControl box;
    box.resize(75, 23);
    box.SetCaption(QStringLiteral("Ok"));
    box.SetBackColor(kRed);
    box.SetForeColor(RGB(255, 255, 0));
    box.show();

    QCOMPARE(pixel(&box, 3, 3), toQColor(kRed));
    QCOMPARE(pixel(&box, 0, 12), QColor(Qt::white));
    QCOMPARE(pixel(&box, 40, 0), QColor(Qt::white));
    QCOMPARE(pixel(&box, 74, 12), QColor(Qt::black));
    QCOMPARE(pixel(&box, 40, 22), QColor(Qt::black));
    QImage face = box.grab().toImage();
    // The shapes of letters depend on the font, so no fixed pixel can be expected to carry ink.
    // Any pixel in the middle of the button that differs from the face proves that the caption was
    // drawn.
    bool captionDrawn = false;
    for (int x = 25; x < 50 && !captionDrawn; ++x) {
        for (int y = 4; y < 19 && !captionDrawn; ++y)
            captionDrawn = face.pixelColor(x, y) != toQColor(kRed);
    }
    QVERIFY(captionDrawn);

    // Only the face follows the new colour. The right edge has to stay black.
    box.SetBackColor(kBlue);
    QCOMPARE(pixel(&box, 3, 3), toQColor(kBlue));
    QCOMPARE(pixel(&box, 74, 12), QColor(Qt::black));

    QTest::mousePress(&box, Qt::LeftButton);
    QVERIFY(pixel(&box, 74, 12) != QColor(Qt::black)); // the dark edges fall outside the sunk face
    QCOMPARE(pixel(&box, 3, 3), toQColor(kBlue));
    QTest::mouseRelease(&box, Qt::LeftButton);
    QCOMPARE(pixel(&box, 74, 12), QColor(Qt::black));

    BoxControl pictured;
    pictured.resize(22, 22);
    pictured.SetBackColor(kRed);
    pictured.SetCaption(QStringLiteral("X"));
    QPixmap green(16, 16);
    green.fill(Qt::green);
    pictured.SetPicture(green);
    pictured.show();
    // (330 - 423 / 2) / 2 - 24 = 35.25 twips: two pixels in, over the caption in the middle.
    const QImage picture = pictured.grab().toImage();
    // 35.25 twips / 15 = 2.35, so the 16 pixel picture covers pixels 2 to 17 and pixel 18 is face
    // again. The point (11, 11) is the centre, where the caption's X would show if it were drawn
    // on top.
    QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::green));
    QCOMPARE(picture.pixelColor(11, 11), QColor(Qt::green));
    QCOMPARE(picture.pixelColor(17, 17), QColor(Qt::green));
    QCOMPARE(picture.pixelColor(18, 10), toQColor(kRed));
}

// A key letter is drawn underlined, its marker not at all: the caption is as wide as without the
// marker (give or take the rounding of an underlined text's glyphs, where an ampersand would be
// five pixels more), and a solid line lies under its first letter alone.
void TestControlsWindows::keyLetterIsUnderlined() {
    BoxControl box;
    box.resize(75, 23);
    box.SetBackColor(kRed);
    box.SetForeColor(RGB(255, 255, 0));
    box.show();
    const QColor ink(255, 255, 0);
    // Measures one rendering. left starts beyond the 75 pixel button and right before it, so the
    // first inked pixel sets both. With nothing drawn they stay at 1000 and -1.
    struct Drawn {
        int left = 1000, right = -1;
        int longestLine = 0; // the longest run of solid ink in one row below the middle
    };
    const auto draw = [&](const QString& caption) {
        box.SetCaption(caption);
        const QImage face = box.grab().toImage();
        Drawn drawn;
        // Three pixels are left out on every side, so the raised edges are not taken for ink.
        for (int y = 3; y < face.height() - 3; ++y) {
            int run = 0;
            for (int x = 3; x < face.width() - 3; ++x) {
                const QColor c = face.pixelColor(x, y);
                // For the extent of the text any pixel that is not face colour counts, including
                // the blended rims of the letters.
                if (c != toQColor(kRed)) {
                    drawn.left = std::min(drawn.left, x);
                    drawn.right = std::max(drawn.right, x);
                }
                // A run needs the exact text colour. The underline is solid while the rims of
                // letters are blended with the face, so blended pixels break a run.
                run = c == ink ? run + 1 : 0;
                // 23 / 2 = 11, so only rows 12 to 19 are searched. Strokes in the upper half
                // cannot pass for an underline.
                if (y > face.height() / 2)
                    drawn.longestLine = std::max(drawn.longestLine, run);
            }
        }
        return drawn;
    };
    // Both captions go through the same box with the same font and colours, so the marker is all
    // that differs between the two measurements.
    const Drawn plain = draw(QStringLiteral("Yes"));
    const Drawn marked = draw(QStringLiteral("&Yes"));
    const int letterWidth = QFontMetrics(box.Font()).horizontalAdvance(u'Y');
    QVERIFY2(std::abs((marked.right - marked.left) - (plain.right - plain.left)) <= 2,
             qPrintable(QStringLiteral("%1..%2, plain %3..%4")
                            .arg(marked.left)
                            .arg(marked.right)
                            .arg(plain.left)
                            .arg(plain.right)));
    // The line has to be about as wide as the Y: a much shorter one is no underline, and a longer
    // one runs on beneath the next letter.
    QVERIFY2(marked.longestLine >= letterWidth - 2 && marked.longestLine <= letterWidth + 1,
             qPrintable(QString::number(marked.longestLine)));
    // The counter-check: without the marker the letters' own strokes make no run this long, so the
    // run found above must be the underline.
    QVERIFY2(plain.longestLine < letterWidth - 2, qPrintable(QString::number(plain.longestLine)));
}

// Mid grey is the tightest case: black is 128 from it and white 127, both still above the 100 the
// test asks for. Dark blue has a brightness of 20, so a black mark would fail there.
void TestControlsWindows::focusMark_data() {
    QTest::addColumn<ColourValue>("face");
    QTest::newRow("light") << RGB(236, 233, 216);
    QTest::newRow("white") << RGB(255, 255, 255);
    QTest::newRow("mid grey") << RGB(128, 128, 128);
    QTest::newRow("dark") << RGB(45, 45, 48);
    QTest::newRow("black") << RGB(0, 0, 0);
    QTest::newRow("dark blue") << RGB(0, 0, 128);
    QTest::newRow("system button face") << kSystemButtonFace;
}

// The focused button shows a mark that stands out from its face, inside its edges, and loses it
// with the focus.
void TestControlsWindows::focusMark() {
    QFETCH(ColourValue, face);
    QWidget window;
    auto* box = new BoxControl(&window);
    box->setGeometry(0, 0, 59, 23);
    box->SetCaption(QStringLiteral("Yes"));
    box->SetBackColor(face);
    box->setFocusPolicy(Qt::TabFocus);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->clearFocus(); // the window gave it to its only button
    // The unfocused picture is the reference. Whatever differs from it once the button has the
    // focus is the mark, so the test need not know the mark's shape.
    const QImage plain = box->grab().toImage();

    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());
    const QImage marked = box->grab().toImage();
    const QColor faceColour = toQColor(face);
    int markPixels = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == marked.pixel(x, y))
                continue;
            ++markPixels;
            // Every changed pixel has to stand out by itself, so a mark whose corners or dots fade
            // into the face fails at the position reported.
            QVERIFY2(brightnessGap(marked.pixelColor(x, y), faceColour) >= 100,
                     qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    }
    // A minimum of 40 pixels keeps a stray dot or two from passing as a visible mark.
    QVERIFY2(markPixels >= 40, qPrintable(QString::number(markPixels)));
    // The left edge is still white and the bottom edge still black, so the mark has not been drawn
    // over them.
    QCOMPARE(marked.pixelColor(0, 11), QColor(Qt::white));
    QCOMPARE(marked.pixelColor(30, 22), QColor(Qt::black));

    box->clearFocus();
    // The whole image is compared, so any remnant of the mark fails.
    QCOMPARE(box->grab().toImage(), plain);
}

void TestControlsWindows::captionOrigin_data() {
    QTest::addColumn<double>("outerWidth");
    QTest::addColumn<double>("areaHeight");
    QTest::addColumn<double>("textWidth");
    QTest::addColumn<double>("lineHeight");
    QTest::addColumn<QPointF>("origin");

    // 195.4 is rounded to 195 before it is used: (300 - 195) / 2 = 52.5. The result is not rounded
    // again, which is why the half stays. Across, (1000 - 400) / 2 = 300.
    QTest::newRow("height rounded first, half kept")
        << 1000.0 << 300.0 << 400.0 << 195.4 << QPointF(300, 52.5);
    // 400.5 becomes 400 and 194.5 becomes 194, giving (1000 - 400) / 2 = 300 and (300 - 194) / 2 =
    // 53. Rounding halves up would give 299.5 and 52.5.
    QTest::newRow("half rounds to even, down")
        << 1000.0 << 300.0 << 400.5 << 194.5 << QPointF(300, 53);
    // Here the even neighbour is the higher one: 401.5 becomes 402 and 195.5 becomes 196, giving
    // (1000 - 402) / 2 = 299 and (300 - 196) / 2 = 52.
    QTest::newRow("half rounds to even, up")
        << 1000.0 << 300.0 << 401.5 << 195.5 << QPointF(299, 52);
    // (300 - 600) / 2 = -150. The origin is not held at 0, so a caption that is too wide stays
    // centred and overhangs both sides equally.
    QTest::newRow("wider than the face starts left of it")
        << 300.0 << 300.0 << 600.0 << 195.0 << QPointF(-150, 52.5);
}

// The calculation is static and takes plain numbers, so its rounding can be checked without a
// font, whose measurements differ between machines.
void TestControlsWindows::captionOrigin() {
    QFETCH(double, outerWidth);
    QFETCH(double, areaHeight);
    QFETCH(double, textWidth);
    QFETCH(double, lineHeight);
    QFETCH(QPointF, origin);
    QCOMPARE(BoxControl::captionOrigin(outerWidth, areaHeight, textWidth, lineHeight), origin);
}

// The size is what the picture is rendered at. For the 16 and 32 pixel pictures it is also the
// natural size that the SVG itself must declare.
void TestControlsWindows::pictures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const char* path : kMessagePictures)
        QTest::newRow(path) << QString::fromLatin1(path) << 32;
    for (const char* path : {kPicNewSheet, kPicTick, kPicCircularArrows, kPicOpenFolder})
        QTest::newRow(path) << QString::fromLatin1(path) << 16;
    QTest::newRow(kPicStar) << QString::fromLatin1(kPicStar) << 256; // scales to any size
}

// Each picture is checked by three routes: the SVG renderer for validity and natural size, QIcon
// for what gets painted, and loadPicture() for what the program's own loader returns.
void TestControlsWindows::pictures() {
    QFETCH(QString, path);
    QFETCH(int, size);

    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    // The star is rendered at 256 and skips this check, so its file may declare any natural size.
    if (size <= 32)
        QCOMPARE(renderer.defaultSize(), QSize(size, size));

    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    // QIcon may hand back a pixmap smaller than the one asked for, so the size is checked before
    // the loops below read pixels up to it.
    QCOMPARE(image.size(), QSize(size, size));
    int painted = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    // An SVG can load without error and still draw nothing. More than an eighth of the area must
    // be painted: over 32 of 256 pixels at size 16, over 128 of 1024 at size 32.
    QVERIFY2(painted > size * size / 8, qPrintable(QString::number(painted)));
    QVERIFY(!loadPicture(path).isNull());
}

// typ is a list of words joined by plus signs, in any mix of upper and lower case and with or
// without spaces around the plus. The answers are Ok 1, Cancel 2, Abort 3, Retry 4, Ignore 5, Yes
// 6 and No 7.
void TestControlsWindows::msgbox_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QList<int>>("icons");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");

    const QStringList yesNo{"Yes", "No"};
    QTest::newRow("exit question, yes")
        << "vbQuestion + vbYesNo" << QList<int>{kIconQuestion} << yesNo << "Yes" << 6;
    QTest::newRow("exit question, no")
        << "vbQuestion + vbYesNo" << QList<int>{kIconQuestion} << yesNo << "No" << 7;
    QTest::newRow("information yes no")
        << "vbinformation+vbyesno" << QList<int>{kIconInformation} << yesNo << "Yes" << 6;
    QTest::newRow("ok information")
        << "vbok+vbinformation" << QList<int>{kIconInformation} << QStringList{"Ok"} << "Ok" << 1;
    QTest::newRow("critical") << "vbcritical+vbok" << QList<int>{kIconCritical} << QStringList{"Ok"}
                              << "Ok" << 1;
    QTest::newRow("all done") << "vbhappy+vbok" << QList<int>{kIconHappy} << QStringList{"Ok"}
                              << "Ok" << 1;
    // An empty typ still gives an Ok button, so there is always a way to answer the box.
    QTest::newRow("empty") << "" << QList<int>{} << QStringList{"Ok"} << "Ok" << 1;
    // The one case where Ok answers 0 instead of 1.
    QTest::newRow("normal") << "vbnormal" << QList<int>{} << QStringList{"Ok"} << "Ok" << 0;
    // Picture words do not replace each other: both pictures are shown.
    QTest::newRow("two pictures, ok cancel")
        << "vbtrash+vbprint+vbok+vbcancel" << QList<int>{kIconTrash, kIconPrint}
        << QStringList{"Ok", "Cancel"} << "Cancel" << 2;
    // One row for each of the three buttons, all on the same box, so each caption is tied to its
    // own answer.
    for (const auto& [caption, answer] :
         {std::pair{"Abort", 3}, std::pair{"Retry", 4}, std::pair{"Ignore", 5}}) {
        QTest::addRow("abort retry ignore, %s", caption)
            << "vbExclamation+vbAbortRetryIgnore" << QList<int>{kIconExclamation}
            << QStringList{"Abort", "Retry", "Ignore"} << caption << answer;
    }
    QTest::newRow("retry cancel") << "vberror+vbretrycancel" << QList<int>{kIconError}
                                  << QStringList{"Retry", "Cancel"} << "Retry" << 4;
    QTest::newRow("yes no cancel") << "vblighton+vbyesnocancel" << QList<int>{kIconLightOn}
                                   << QStringList{"Yes", "No", "Cancel"} << "Cancel" << 2;
}

void TestControlsWindows::msgbox() {
    QFETCH(QString, typ);
    QFETCH(QList<int>, icons);
    QFETCH(QStringList, captions);
    QFETCH(QString, click);
    QFETCH(int, answer);

    Seen seen;
    // ask() returns -1 when the wanted button did not answer, which matches no row, so a missing
    // button fails here.
    QCOMPARE(ask(QStringLiteral("Exit?"), typ, click, &seen), answer);
    QVERIFY(!msgForm()->isVisible());
    QCOMPARE(seen.icons, icons);
    for (int icon : icons)
        QCOMPARE(msgForm()->icons(icon)->pixmap().isNull(), icon == kIconCustom);
    QCOMPARE(seen.captions, captions);

    // A short text: the window is three buttons wide (3 x 885 twips) and the buttons sit
    // 120 twips under the label, itself 120 twips taller than its one line of text.
    const int lineHeight = QFontMetrics(msgForm()->font()).height();
    // 3 * 885 = 2655 twips, and 2655 / 15 = 177 pixels. The width is the same for one, two or
    // three buttons.
    QCOMPARE(seen.outer.width(), 177);
    QCOMPARE(seen.frame, seen.outer);
    QCOMPARE(seen.label.topLeft(), QPoint(56, 20));
    QCOMPARE(seen.label.height(), lineHeight + 8);
    // Label top 20, the line, 8 pixels of extra label height and a gap of 8. With a line of 14
    // pixels the buttons start at 50, and the window is 50 + 23 + 40 = 113 high.
    const int top = 20 + lineHeight + 8 + 8;
    QCOMPARE(seen.outer.height(), top + 23 + 40);

    const int count = int(captions.size());
    // The row of buttons is centred: one button starts at (177 - 59) / 2 = 59, two at 29.5,
    // rounded to 30, and three at 0, filling the whole width.
    QCOMPARE(seen.buttons.first().left(), qRound((177 - count * 59) / 2.0));
    for (int i = 0; i < count; ++i) {
        QCOMPARE(seen.buttons[i].size(), QSize(59, 23));
        QCOMPARE(seen.buttons[i].top(), top);
        // QRect::right() is the last column inside the rectangle, so adding 1 means the buttons
        // touch without a gap.
        if (i > 0)
            QCOMPARE(seen.buttons[i].left(), seen.buttons[i - 1].right() + 1);
    }
}

void TestControlsWindows::moreLinesMoveTheButtonsDown() {
    Seen one;
    Seen three;
    ask(QStringLiteral("Please try again"), QStringLiteral("vbcritical+vbok"), "Ok", &one);
    ask(QStringLiteral("Unable\r\nReinstating words\r\nPlease try again"),
        QStringLiteral("vbcritical+vbok"), "Ok", &three);
    // The message's carriage returns must not reach the label, which gets plain line feeds.
    QCOMPARE(msgForm()->Label1()->text(),
             QStringLiteral("Unable\nReinstating words\nPlease try again"));
    // The height that two more lines add, measured with the box's own font. Line spacing counts
    // here, so it need not be twice the height of a single line.
    const int grown = QFontMetrics(msgForm()->font()).size(0, "a\nb\nc").height() -
                      QFontMetrics(msgForm()->font()).height();
    QVERIFY(grown > 0);
    // The same growth is expected in three places: the label gets taller, the buttons move down by
    // as much, and so does the bottom of the window. The gaps between them therefore stay as they
    // were.
    QCOMPARE(three.label.height() - one.label.height(), grown);
    QCOMPARE(three.buttons.first().top() - one.buttons.first().top(), grown);
    QCOMPARE(three.outer.height() - one.outer.height(), grown);
}

void TestControlsWindows::longTextWidensTheWindow() {
    Seen seen;
    const QString text(QStringLiteral("The Dictionary may not have enough words for this puzzle"));
    ask(text, QStringLiteral("vbyesno"), "No", &seen);
    const int textWidth = QFontMetrics(msgForm()->font()).horizontalAdvance(text);
    QVERIFY(seen.label.width() >= textWidth);
    // The label starts 56 pixels from the left, and the same width is kept free on its right.
    QCOMPARE(seen.outer.width(), 2 * 56 + seen.label.width());
    // The buttons are centred in the widened window, not in the 177 pixels of a short message.
    QCOMPARE(seen.buttons.first().left(), qRound((seen.outer.width() - 2 * 59) / 2.0));
}

// Where closes is false, the answer is that of the first button, which the test then clicks. In
// these rows Enter closes only a box whose first button is Ok: with Cancel before Ok it does
// nothing and the click answers 2.
void TestControlsWindows::keys_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("answer");

    QTest::newRow("enter on Ok") << "" << Qt::Key_Return << true << 1;
    QTest::newRow("keypad enter on Ok") << "vbok+vbcritical" << Qt::Key_Enter << true << 1;
    QTest::newRow("enter on Ok Cancel") << "vbokcancel" << Qt::Key_Return << true << 1;
    QTest::newRow("enter on the normal Ok") << "vbnormal" << Qt::Key_Return << true << 0;
    QTest::newRow("enter on Yes No") << "vbyesno" << Qt::Key_Return << false << 6;
    QTest::newRow("enter on Cancel Ok") << "vbcancel+vbok" << Qt::Key_Return << false << 2;
    QTest::newRow("escape on Ok") << "vbok" << Qt::Key_Escape << false << 1;
    // The key is sent to the form and not to the button, so Space presses nothing here.
    // keyboardAnswers() sends it to the focused button instead, where it does.
    QTest::newRow("space on Ok") << "vbok" << Qt::Key_Space << false << 1;
}

void TestControlsWindows::keys() {
    QFETCH(QString, typ);
    QFETCH(Qt::Key, key);
    QFETCH(bool, closes);
    QFETCH(int, answer); // by the key, or else by clicking the first button

    bool closedByKey = false;
    ModalScript modal([&](QWidget* window) {
        auto* form = qobject_cast<MsgForm*>(window);
        QTest::keyClick(form, key);
        // Read straight after the key, before any click, so the two ways of closing cannot be
        // confused.
        closedByKey = !form->isVisible();
        // If the key left the box open, something must still answer it, or MsgboxA would not
        // return.
        if (!closedByKey)
            QTest::mouseClick(form->cmd(0), Qt::LeftButton);
    });
    QCOMPARE(MsgboxA(QStringLiteral("All Done!"), typ), answer);
    QVERIFY(modal.answered());
    QCOMPARE(closedByKey, closes);
}

void TestControlsWindows::keyboardAnswers_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("answer"); // -1: the box is still open after the keys

    const QString yesNo = QStringLiteral("vbQuestion + vbYesNo");
    QTest::newRow("space presses the first button") << yesNo << QStringList{"Space"} << 6;
    QTest::newRow("tab to No, space") << yesNo << QStringList{"Tab", "Space"} << 7;
    // Repeats the first row on purpose. The row before it left the focus on No in the same shared
    // form, so this one fails if the form keeps its old focus.
    QTest::newRow("the next box starts on its first button") << yesNo << QStringList{"Space"} << 6;
    // Two steps over two buttons come back to Yes, so the hidden buttons are not stops on the way.
    QTest::newRow("tab goes round the buttons in use")
        << "vbyesno" << QStringList{"Tab", "Tab", "Space"} << 6;
    // One step back from the first button wraps to the last one in use, Cancel.
    QTest::newRow("shift+tab goes back round")
        << "vbyesnocancel" << QStringList{"Shift+Tab", "Space"} << 2;
    QTest::newRow("n answers No") << yesNo << QStringList{"N"} << 7;
    QTest::newRow("shifted y answers Yes") << yesNo << QStringList{"Shift+Y"} << 6;
    QTest::newRow("o on Ok Cancel") << "vbokcancel" << QStringList{"O"} << 1;
    QTest::newRow("c on Ok Cancel") << "vbokcancel" << QStringList{"C"} << 2;
    QTest::newRow("r on Abort Retry Ignore") << "vbabortretryignore" << QStringList{"R"} << 4;
    QTest::newRow("a letter no button begins") << yesNo << QStringList{"X"} << -1;
    QTest::newRow("ctrl with a letter") << yesNo << QStringList{"Ctrl+N"} << -1;
    QTest::newRow("escape on Yes No") << yesNo << QStringList{"Esc"} << -1;
    // Return does not press the focused button: with No focused the box stays open.
    QTest::newRow("return on Yes No, No focused") << yesNo << QStringList{"Tab", "Return"} << -1;
    // Return answers with Ok even while Cancel has the focus. Space would have answered 2.
    QTest::newRow("return on Ok Cancel, Cancel focused")
        << "vbokcancel" << QStringList{"Tab", "Return"} << 1;
    QTest::newRow("space on the normal Ok") << "vbnormal" << QStringList{"Space"} << 0;
    QTest::newRow("alt+n answers No") << yesNo << QStringList{"Alt+N"} << 7;
    QTest::newRow("alt+c on Ok Cancel") << "vbokcancel" << QStringList{"Alt+C"} << 2;
    QTest::newRow("alt+i on Abort Retry Ignore")
        << "vbabortretryignore" << QStringList{"Alt+I"} << 5;
    QTest::newRow("alt with a letter no button has") << yesNo << QStringList{"Alt+X"} << -1;
}

// Keys go where the player's keys go, to the widget with the focus: each box opens with the focus
// on its first button, Tab and Shift+Tab move it, Space, the first letters and Alt with a key
// letter press buttons. Enter and Escape do what they always did.
void TestControlsWindows::keyboardAnswers() {
    QFETCH(QString, typ);
    QFETCH(QStringList, keys);
    QFETCH(int, answer);

    Owner owner(QRect(100, 100, 500, 400)); // the program has the keys when the box opens
    bool startedOnTheFirst = false;
    bool open = false;
    qsizetype sent = 0;
    ModalScript modal([&](QWidget* window) {
        auto* form = qobject_cast<MsgForm*>(window);
        // QApplication::focusWidget() is null until one of the program's windows is active, so the
        // keys must wait for that.
        QTRY_VERIFY(form->isActiveWindow());
        startedOnTheFirst = QApplication::focusWidget() == form->cmd(0);
        // Stops as soon as the box closes. If that happens before the last key, sent stays below
        // the number of keys and the check at the end fails.
        for (; sent < keys.size() && form->isVisible(); ++sent) {
            const QKeyCombination key = QKeySequence(keys.at(sent))[0];
            // The focus is looked up again for every key, because a Tab just sent may have moved
            // it.
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        }
        open = form->isVisible();
        // A box the keys did not answer is closed with a click so that MsgboxA returns. The result
        // of that click is discarded below and counts as -1.
        if (open)
            QTest::mouseClick(form->cmd(0), Qt::LeftButton);
    });
    const int result = MsgboxA(QStringLiteral("Exit?"), typ);
    QVERIFY(modal.answered());
    QVERIFY(startedOnTheFirst);
    QCOMPARE(sent, keys.size());
    QCOMPARE(open ? -1 : result, answer);
}

// A letter holds its button down as Space does, and answers when it is let go.
void TestControlsWindows::letterAnswersAtItsRelease() {
    bool sunk = false;
    bool openWhileHeld = false;
    ModalScript modal([&](QWidget* window) {
        auto* form = qobject_cast<MsgForm*>(window);
        QTest::keyPress(form, Qt::Key_N);
        // Both buttons are checked, so the letter must hold down No alone and leave the focused
        // Yes up.
        sunk = form->cmd(1)->isPressed() && !form->cmd(0)->isPressed();
        // Noted while the key is still down. Only the release that follows may close the box.
        openWhileHeld = form->isVisible();
        QTest::keyRelease(form, Qt::Key_N);
    });
    QCOMPARE(MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo")), 7);
    QVERIFY(modal.answered());
    QVERIFY(sunk);
    QVERIFY(openWhileHeld);
}

void TestControlsWindows::releaseOutsideStillAnswers() {
    ModalScript modal([](QWidget* window) {
        BoxControl* no = qobject_cast<MsgForm*>(window)->cmd(1);
        QTest::mousePress(no, Qt::RightButton);
        // The point is far outside the 59 by 23 button, and the mouse button is the right one.
        // Neither keeps the press from answering, as BoxControl raises Click for any release that
        // follows its press.
        QTest::mouseRelease(no, Qt::RightButton, {}, QPoint(-300, 200));
    });
    QCOMPARE(MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo")), 7);
    QVERIFY(modal.answered());
}

void TestControlsWindows::coloursPersist() {
    const ColourValue green = RGB(10, 200, 30);
    const ColourValue button = RGB(250, 240, 10);
    const auto check = [&](QWidget* window) {
        auto* form = qobject_cast<MsgForm*>(window);
        // The bottom left corner is clear of the label and the buttons, so it shows the window's
        // own colour.
        QCOMPARE(pixel(form, 2, form->height() - 2), toQColor(green));
        QCOMPARE(form->Label1()->palette().color(QPalette::Window), toQColor(green));
        QCOMPARE(form->cmd(0)->BackColor(), button);
        QCOMPARE(pixel(form->cmd(0), 5, 5), toQColor(button));
    };
    {
        // The first box sets both colours. The same check then runs in the second box, which is
        // given none.
        ModalScript modal(clickButton("Ok", check));
        MsgboxA(QStringLiteral("colours"), QStringLiteral("vbok"), green, button);
        QVERIFY(modal.answered());
    }
    {
        ModalScript modal(clickButton("Yes", check));
        // kKeepColour for the window and -1 for the buttons leave the colours as the last call set
        // them.
        QCOMPARE(MsgboxA(QStringLiteral("kept"), QStringLiteral("vbyesno"), kKeepColour, -1), 6);
        QVERIFY(modal.answered());
    }
    QCOMPARE(msgForm()->BackColor(), green);
    QCOMPARE(msgForm()->ButtonColor(), button);
    // The form outlives this test, so its colours are put back for those that follow.
    applyMsgFormStartupLook();
}

// The buttons' captions read on the scheme's button face, light or dark.
void TestControlsWindows::captionsReadOnAnyButtonFace_data() {
    QTest::addColumn<ColourValue>("button");
    QTest::newRow("light") << RGB(236, 233, 216);
    QTest::newRow("night") << RGB(62, 64, 72);
    QTest::newRow("forest") << RGB(58, 76, 66);
    QTest::newRow("dark red") << RGB(120, 20, 20);
}

void TestControlsWindows::captionsReadOnAnyButtonFace() {
    QFETCH(ColourValue, button);
    // Starts at 0, below any contrast ratio, so a box that was never looked at cannot pass.
    double seen = 0;
    ModalScript modal(clickButton("Yes", [&](QWidget* window) {
        auto* form = qobject_cast<MsgForm*>(window);
        seen = contrastRatio(toQColor(form->cmd(1)->ForeColor()), toQColor(button));
    }));
    MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo"), RGB(30, 32, 40),
            button);
    QVERIFY(modal.answered());
    // The ratio runs from 1, for equal colours, to 21, for black on white. 4.5 is the minimum that
    // the WCAG guidelines set for normal text at level AA.
    QVERIFY2(seen >= 4.5, qPrintable(QString::number(seen)));
    applyMsgFormStartupLook();
}

void TestControlsWindows::nestedCallLeavesTheOpenBoxAlone() {
    // Starts at a value MsgboxA does not return here, so a 0 at the end proves that the nested
    // call was made and came back.
    int nested = -1;
    ModalScript modal([&](QWidget* window) {
        auto* form = qobject_cast<MsgForm*>(window);
        // While a box is open, a second call returns 0 at once and shows nothing. An Ok pressed on
        // this box would have given 1, so the two cannot be mistaken for each other.
        nested = MsgboxA(QStringLiteral("All Done!"), QStringLiteral("vbhappy+vbok"));
        QCOMPARE(form->Label1()->text(), QStringLiteral("Exit?"));
        QVERIFY(form->icons(kIconQuestion)->isVisible());
        QVERIFY(!form->icons(kIconHappy)->isVisible());
        QTest::mouseClick(form->cmd(0), Qt::LeftButton);
    });
    QCOMPARE(MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo")), 6);
    QVERIFY(modal.answered());
    QCOMPARE(nested, 0);
}

void TestControlsWindows::startupLookAndFrame() {
    MsgForm* form = msgForm();
    // Every call returns the same form, which is why text, colours and focus can carry over from
    // one box to the next.
    QCOMPARE(msgForm(), form);
    // The argument colours the window only. The buttons and the text keep the system colours
    // checked below.
    applyMsgFormStartupLook(RGB(1, 2, 3));
    QCOMPARE(form->windowTitle(), QStringLiteral("Quintrel"));
    QCOMPARE(form->font().family(), QStringLiteral("Arial"));
    QCOMPARE(form->font().pointSize(), 9);
    QVERIFY(!form->font().bold());
    QCOMPARE(form->BackColor(), RGB(1, 2, 3));
    QCOMPARE(form->ButtonColor(), kSystemButtonFace);
    QCOMPARE(form->ForeColor(), kSystemWindowText);
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(form->windowFlags() & Qt::WindowMinMaxButtonsHint));

    ModalScript modal([](QWidget* window) {
        // Closing the window is refused while a question is open, so the caller always gets the
        // answer of a button.
        window->close();
        QVERIFY(window->isVisible());
        // Equal minimum and maximum sizes mean that the player cannot resize the box.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QTest::mouseClick(qobject_cast<MsgForm*>(window)->cmd(0), Qt::LeftButton);
    });
    // Without a typ the box has an Ok button that answers 1, as with an empty one.
    QCOMPARE(MsgboxA(QStringLiteral("Quintrel")), 1);
    QVERIFY(modal.answered());
    applyMsgFormStartupLook();
}

// The program's own set-up routes the word list's error reports to a box the player sees.
void TestControlsWindows::indexErrorReachesThePlayer() {
    QTemporaryDir dir;
    // Sends the log to a temporary folder, where the end of the test reads it back.
    errorlog::setLogFolder(dir.path());
    setUpApplication();
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Quintrel"));

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    ModalScript modal([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // The list is empty, so index 5 is out of range. The call reports the error, waits for the
    // player to close the box, and then returns an empty string.
    clsSimpleArray list;
    QCOMPARE(list.List(5), QString());
    QVERIFY(modal.answered());
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(title, QStringLiteral("Quintrel - ERROR"));
    QVERIFY2(text.endsWith(QLatin1String("Function: Get List")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("The selected index number exceeds")));
    QVERIFY(readBytes(dir.filePath("ErrorLog.txt")).contains("Get List"));
    // Takes the hook out again, so an error reported in a later test does not open a box that
    // nothing answers.
    errorlog::setShowHook({});
}

// Before a scheme is applied the box uses the system's colours in readable pairs, whatever the
// system palette: text that stands out from its background, a button face that stands out from
// the window, a caption that stands out from the face.
void TestControlsWindows::startupBoxIsReadable_data() {
    QTest::addColumn<QPalette>("system");
    QTest::newRow("light system palette") << QGuiApplication::palette();
    QTest::newRow("dark system palette") << darkPalette();
}

void TestControlsWindows::startupBoxIsReadable() {
    QFETCH(QPalette, system);
    const QPalette before = QGuiApplication::palette();
    // The palette is changed before the startup look is applied and the box opened, so both work
    // from the colours under test.
    QApplication::setPalette(system);
    applyMsgFormStartupLook();

    QImage window;
    QImage button;
    QColor text;
    QColor textBackground;
    QColor caption;
    QColor face;
    // Images and colours are taken while the box is open, because the old palette is back before
    // any of them is checked.
    ModalScript modal(clickButton("Ok", [&](QWidget* shown) {
        auto* form = qobject_cast<MsgForm*>(shown);
        window = form->grab().toImage();
        button = form->cmd(0)->grab().toImage();
        text = form->Label1()->palette().color(QPalette::WindowText);
        textBackground = form->Label1()->palette().color(QPalette::Window);
        caption = toQColor(form->cmd(0)->ForeColor());
        face = toQColor(form->cmd(0)->BackColor());
    }));
    MsgboxA(QStringLiteral("Colour Scheme: xp.col not found"), QStringLiteral("vbok+vbcritical"));
    // Restored ahead of the first check: a failing QVERIFY leaves the function at once and would
    // otherwise hand the test palette to the tests that follow.
    QApplication::setPalette(before);
    QVERIFY(modal.answered());

    const QColor background = window.pixelColor(2, window.height() - 2);
    QCOMPARE(textBackground, background);
    // Text needs a gap of at least half the brightness scale. The button face below needs only 12,
    // as it just has to be told apart from the window.
    QVERIFY2(brightnessGap(text, textBackground) >= 128, qPrintable(text.name()));
    QCOMPARE(button.pixelColor(5, 5), face);
    QVERIFY2(brightnessGap(face, background) >= 12,
             qPrintable(face.name() + " on " + background.name()));
    QVERIFY2(brightnessGap(caption, face) >= 128, qPrintable(caption.name()));
}

void TestControlsWindows::fitInto_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("topLeft");
    const QRect area(0, 0, 1280, 1000);
    QTest::newRow("inside stays") << QRect(100, 100, 421, 120) << area << QPoint(100, 100);
    // The four-line failure box centred on a 356 pixel window at the screen's left edge.
    QTest::newRow("past the left edge") << QRect(-33, 300, 421, 120) << area << QPoint(0, 300);
    // 1280 - 421 = 859, the rightmost start at which the whole frame is still inside.
    QTest::newRow("past the right edge") << QRect(1200, 300, 421, 120) << area << QPoint(859, 300);
    // The area begins at y = 30, so the frame stops there and not at 0. The left edge, already
    // inside, does not move.
    QTest::newRow("past the top and bottom")
        << QRect(10, -20, 421, 120) << QRect(0, 30, 800, 600) << QPoint(10, 30);
    // 1000 - 120 = 880.
    QTest::newRow("past the bottom") << QRect(10, 950, 421, 120) << area << QPoint(10, 880);
    // The area need not start at 0: this screen begins at x = 1280, so a frame at 1250 moves right
    // by 30 although 1250 is a valid place on the first screen.
    QTest::newRow("second screen, left edge")
        << QRect(1250, 50, 421, 120) << QRect(1280, 0, 1024, 768) << QPoint(1280, 50);
    // No position fits both ends, so the top left corner wins and the frame runs over on the right
    // and at the bottom.
    QTest::newRow("larger than the screen keeps its title bar")
        << QRect(-50, -50, 2000, 1500) << area << QPoint(0, 0);
}

void TestControlsWindows::fitInto() {
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, topLeft);
    // The leading colons are needed: inside the class the plain name means this test function.
    const QRect fitted = ::fitInto(frame, area);
    QCOMPARE(fitted.topLeft(), topLeft);
    // The frame is only moved. It keeps its size even when it is larger than the area.
    QCOMPARE(fitted.size(), frame.size());
}

void TestControlsWindows::boxStaysOnTheOwnersScreen_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("edge");
    for (int screen : {0, 1}) {
        for (const char* edge : {"left", "right", "top", "bottom"})
            QTest::addRow("screen %d, %s edge", screen + 1, edge) << screen << QString(edge);
    }
}

// A box wider than its owner, opened over an owner at a screen's edge, lies wholly on that screen.
void TestControlsWindows::boxStaysOnTheOwnersScreen() {
    QFETCH(int, screen);
    QFETCH(QString, edge);
    const QRect area = screenArea(screen);
    QVERIFY2(!area.isEmpty(), "the test runs with two offscreen screens");
    // Starts well inside the screen and is then moved against one edge, so each row tests that
    // edge alone.
    QRect frame(area.topLeft() + QPoint(200, 200), QSize(356, 140));
    if (edge == "left")
        frame.moveLeft(area.left());
    else if (edge == "right")
        frame.moveRight(area.right());
    else if (edge == "top")
        frame.moveTop(area.top());
    else
        frame.moveBottom(area.bottom());
    Owner owner(frame);

    QRect box;
    QList<QRect> buttons;
    ModalScript modal(clickButton("Ok", [&](QWidget* shown) {
        QTest::qWait(20); // the box settles once the window system reported its frame
        box = shown->frameGeometry();
        buttons << globalRect(qobject_cast<MsgForm*>(shown)->cmd(0));
    }));
    MsgboxA(QStringLiteral("Unable to create a puzzle\r\n"
                           "The Dictionary may not have enough words for this puzzle\r\n"
                           "Reinstating words\r\nPlease try again"),
            QStringLiteral("vbcritical+vbok"));
    QVERIFY(modal.answered());
    // Makes sure the case is a real one: centred on an owner at the left or right edge, only a box
    // wider than the owner would run off the screen.
    QVERIFY2(box.width() > frame.width(), "wider than its owner");
    QVERIFY2(area.contains(box), qPrintable(QStringLiteral("box at %1,%2 size %3x%4")
                                                .arg(box.x())
                                                .arg(box.y())
                                                .arg(box.width())
                                                .arg(box.height())));
    QVERIFY(area.contains(buttons.first()));
    // Still over its owner where the screen allows it.
    QVERIFY(box.intersects(frame));
}

// With the options window open, the box belongs to it, even while the window that last had the
// focus is the main window, so it is never stacked beneath the window that blocks input.
void TestControlsWindows::boxOpensAboveTheModalWindow() {
    Owner owner(QRect(screenArea(0).topLeft() + QPoint(100, 100), QSize(356, 300)));
    QDialog options(&owner.window);
    options.setWindowTitle(QStringLiteral("options"));
    options.setModal(true);
    options.resize(500, 400);
    // show() returns at once where exec() would block, so the dialog stays open and modal while
    // the test goes on.
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    // Makes the main window the active one although the dialog blocks it, so a box that simply
    // took the active window as its parent would fail.
    QApplication::setActiveWindow(&owner.window);

    QWindow* parent = nullptr;
    // The transient parent is the window that the window system keeps the box above. It can be
    // read only while the box is shown.
    ModalScript modal(clickButton(
        "Ok", [&](QWidget* shown) { parent = shown->windowHandle()->transientParent(); }));
    MsgboxA(QStringLiteral("Colour Scheme: sand.col not found"), QStringLiteral("vbok+vbcritical"));
    QVERIFY(modal.answered());
    QCOMPARE(parent, options.windowHandle());
}

void TestControlsWindows::longMessagesFitTheScreen_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // 1 << 20 is 1048576 letters without a space, so nothing in it offers a place to wrap.
    const QString huge(1 << 20, QLatin1Char('n'));
    QTest::newRow("1 MB scheme name") << "Colour Scheme: " + huge + ".col not found"
                                      << "vbok+vbcritical"
                                      << "Colour Scheme:"
                                      << "nnn.col not found";
    // The closing z marks the true end of the word. A box that merely cut off the tail would show
    // only y.
    QTest::newRow("long word, three buttons") << QString(5000, QLatin1Char('y')) + "z"
                                              << "vbyesnocancel"
                                              << "yyy"
                                              << "yyz";
    // The opposite case: plenty of spaces but a single line, so it has to be wrapped.
    QString words;
    for (int i = 0; i < 3000; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    QTest::newRow("one line of many words") << words + "end"
                                            << "vbok"
                                            << "word0 word1"
                                            << "end";
    // Even at one pixel each, 5000 lines would not fit an 800 pixel screen. Lines from the middle
    // have to go while the first and the last stay.
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines << QStringLiteral("line %1").arg(i);
    QTest::newRow("thousands of lines") << lines.join("\r\n") << "vbQuestion + vbYesNo"
                                        << "line 0"
                                        << "line 4999";
    // Each character is one code point in two UTF-16 units, 40000 units in all. Shortening by
    // units could cut between the two halves of a pair.
    QTest::newRow("surrogate pairs cut in the middle")
        << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(20000) << "vbok"
        << QString::fromUtf8("\xF0\x9F\x98\x80") << QString::fromUtf8("\xF0\x9F\x98\x80");
}

// Long words are shortened in their middle and long lines wrapped, so the box fits its screen and
// every button can be pressed; the start and the end of the text stay readable.
void TestControlsWindows::longMessagesFitTheScreen() {
    QFETCH(QString, s);
    QFETCH(QString, typ);
    QFETCH(QString, first);
    QFETCH(QString, last);
    Owner owner(QRect(screenArea(0).topLeft() + QPoint(0, 0), QSize(356, 300)));
    const QRect area = screenArea(0);

    QRect box;
    QList<QRect> buttons;
    QString shownText;
    int answer = -1;
    ModalScript modal([&](QWidget* shown) {
        auto* form = qobject_cast<MsgForm*>(shown);
        box = form->frameGeometry();
        shownText = form->Label1()->text();
        // The visible buttons are taken to fill the places from cmd(0) on without gaps, so their
        // number minus one is the index of the last.
        for (int i = 0; i < kMessageButtonCount; ++i) {
            if (form->cmd(i)->isVisible())
                buttons << globalRect(form->cmd(i));
        }
        // The last button is pressed with the mouse, as a player would.
        BoxControl* lastButton = form->cmd(int(buttons.size()) - 1);
        QTest::mouseClick(lastButton, Qt::LeftButton);
    });
    answer = MsgboxA(s, typ);
    QVERIFY(modal.answered());
    // -1 would mean that no answer was stored and 0 that the box never opened. The buttons used
    // here all answer 1 or more.
    QVERIFY(answer > 0);
    QVERIFY2(area.contains(box),
             qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
    QVERIFY(!buttons.isEmpty());
    for (const QRect& button : buttons)
        QVERIFY(box.contains(button));
    // Wrapping may put a line break inside the expected start or end, so breaks are read as spaces
    // before comparing.
    const QString read = QString(shownText).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY2(read.startsWith(first), qPrintable(read.left(80)));
    QVERIFY2(read.endsWith(last), qPrintable(read.right(80)));
    // Checks both directions: a high half must be followed by a low one and a low half preceded by
    // a high one. A cut through a pair on either side of the shortened part is found this way.
    for (qsizetype i = 0; i < shownText.size(); ++i) {
        if (shownText.at(i).isHighSurrogate())
            QVERIFY(i + 1 < shownText.size() && shownText.at(i + 1).isLowSurrogate());
        else if (shownText.at(i).isLowSurrogate())
            QVERIFY(i > 0 && shownText.at(i - 1).isHighSurrogate());
    }
}

void TestControlsWindows::optionsAndHelpStayOnTheOwnersScreen_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("window");
    for (int screen : {0, 1}) {
        for (const char* window : {"options", "help"})
            QTest::addRow("%s, screen %d", window, screen + 1) << screen << QString(window);
    }
}

// The options and help windows open wholly on the screen of the main window.
void TestControlsWindows::optionsAndHelpStayOnTheOwnersScreen() {
    QFETCH(int, screen);
    QFETCH(QString, window);
    const QRect area = screenArea(screen);
    QVERIFY2(!area.isEmpty(), "the test runs with two offscreen screens");
    Owner owner(QRect(area.topLeft(), QSize(356, 300)));
    QTemporaryDir dir;

    QRect frame;
    if (window == "options") {
        StoredSettings settings;
        settings.SchName = QStringLiteral("xp.col");
        // The folder is passed with a closing slash, which QTemporaryDir::path() leaves out.
        Form6 form(dir.path() + '/', settings, &owner.window);
        // exec() blocks until the dialog is gone, so the script measures the frame from inside.
        // Hiding a dialog ends its exec().
        ModalScript modal([&](QWidget* shown) {
            QTest::qWait(20);
            frame = shown->frameGeometry();
            shown->hide();
        });
        form.exec();
    } else {
        // This call returns while the window stays open, so no script is needed. The test waits
        // for the window itself and closes it, leaving nothing open for the next row.
        mnuhelp(&owner.window, dir.path() + '/');
        Form4* form = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTest::qWait(20);
        frame = form->frameGeometry();
        form->close();
    }
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("at %1,%2 size %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
}

// Two screens side by side, so that windows can be checked against the screen of their owner.
int main(int argc, char* argv[]) {
    // The folder is removed when this object is destroyed, so it lives in main() for as long as
    // the application does.
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    // The right screen starts at x = 800, where the left one ends, and the two differ in size, so
    // a window measured against the wrong one is noticed. 96 dots per inch makes a pixel 15 twips,
    // and a ratio of 1 makes grabbed images match widget coordinates.
    file.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96,
         "logicalBaseDpi": 96, "dpr": 1},
        {"name": "right", "x": 800, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96,
         "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing writes out what is still buffered, so the file is complete when the platform plugin
    // reads it.
    file.close();
    // Must come before the QApplication, whose constructor picks and loads the platform plugin. It
    // also replaces any platform set in the environment, as the tests depend on these two screens.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestControlsWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_controls_windows.moc"
