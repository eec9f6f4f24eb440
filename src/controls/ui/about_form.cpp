// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/about_form.h"

#include "controls/ui/box_control.h"
#include "display/board_colours.h"
#include "platform/twips.h"
#include "resources/pictures.h"
#include "settings/colours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

#include <algorithm>

namespace {

using twips::px;

QFont arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

// The star fitted into size, kept square and centred, in the given ink (black by default).
QPixmap starPixmap(QSize size, qreal devicePixelRatio, const QColor& ink = Qt::black) {
    // The pixmap is sized in device pixels but painted in logical ones: 32 by 32 at ratio 2.0
    // holds 64 by 64. The ratio has to be set before the painter starts.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QString::fromLatin1(kPicStar));
    QPainter painter(&pixmap);
    const int side = std::min(size.width(), size.height());
    // A 32 by 28 area gives a side of 28, with 2 free on the left and right.
    renderer.render(&painter,
                    QRectF((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side));
    // SourceIn keeps the alpha already painted and replaces the colour, so the fill turns only the
    // star to ink. It needs the transparent background laid down first; on an opaque one the whole
    // rectangle would be coloured.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), ink);
    return pixmap;
}

// Changes a copy of the widget's palette, so its other roles stay as they are; a null text leaves
// the ink alone.
void setColours(QWidget* widget, QPalette::ColorRole background, const QColor& back,
                const QColor* text = nullptr) {
    QPalette palette = widget->palette();
    palette.setColor(background, back);
    if (text)
        palette.setColor(QPalette::WindowText, *text);
    widget->setPalette(palette);
}

} // namespace

QString aboutText() {
    return QCoreApplication::translate("About",
                                       "Quintrel - December 2026\r\n"
                                       "Questions and ideas: https://quintrel.example.org\r\n"
                                       "\r\n"
                                       "Place 5 4-letter words in a star grid\r\n"
                                       "\r\n"
                                       "Free to play, copy and share; it may not be sold.\r\n"
                                       "It comes as it is, without any warranty.\r\n"
                                       "Word lists keep the terms of their own authors.\r\n");
}

AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QCoreApplication::translate("About", "About Quintrel"));
    setWindowIcon(QIcon(starPixmap(QSize(32, 32), 2.0)));
    setModal(true);
    setAutoFillBackground(true);
    // A twip is 1/1440 inch, so at 96 dpi this size comes to 410 by 177 pixels.
    setFixedSize(px(6150), px(2655));

    m_text = new QPlainTextEdit(this);
    m_text->setGeometry(px(30, 30, 5505, 2220));
    m_text->setFont(arial(8.25));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString shown = aboutText();
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Drops the last line feed, which would show as an empty ninth line. A translation must keep
    // its final line end too, or it loses its last character here.
    shown.chop(1);
    m_text->setPlainText(shown);
    // Mouse presses in a scroll area go to its viewport, so a filter on the text box itself would
    // not see them.
    m_text->viewport()->installEventFilter(this);

    m_image = new QLabel(this);
    m_image->setGeometry(px(5616, 96, 480, 432));
    m_image->setPixmap(starPixmap(m_image->size(), devicePixelRatioF()));

    m_ok = new BoxControl(this);
    m_ok->setGeometry(px(5640, 1050, 450, 360));
    m_ok->SetCaption(QCoreApplication::translate("About", "OK"));
    m_ok->SetFont(arial(7.5));
    // Hiding ends exec() but keeps the object, so the next showing reuses this window where the
    // player left it.
    connect(m_ok, &BoxControl::Click, this, &QWidget::hide);

    m_version = new QLabel(QCoreApplication::translate("About", "Version 1.0"), this);
    m_version->setGeometry(px(30, 2310, 5520, 315));
    m_version->setAlignment(Qt::AlignCenter);
    m_version->setAutoFillBackground(true);
}

void AboutForm::applyColours() {
    const SharedColours& colours = sharedColours();
    // Each face with its own ink, so that a dark scheme reads as well as a light one.
    const BoardColours looks = boardColours(colours.SchCol, colours.InkCol);
    setPalette(schemePalette(looks, palette()));
    // setColours puts the ink in WindowText, but the edit draws its text with the Text role, which
    // is why that is set separately below.
    setColours(m_text, QPalette::Base, looks.board, &looks.ink);
    QPalette text = m_text->palette();
    text.setColor(QPalette::Text, looks.ink);
    m_text->setPalette(text);
    // An index outside the scheme takes the nearest end: -1 uses colour 0.
    m_ok->SetBackColor(
        colours.SchCol[std::size_t(std::clamp(colours.BtnColIdx, 0, kSchemeColourCount - 1))]);
    m_ok->SetForeColor(RGB(looks.buttonInk.red(), looks.buttonInk.green(), looks.buttonInk.blue()));
    setColours(m_version, QPalette::Window, looks.button, &looks.buttonInk);
    // The ink is baked into the pixmap, so a new scheme needs the star drawn again.
    m_image->setPixmap(starPixmap(m_image->size(), devicePixelRatioF(), looks.ink));
}

bool AboutForm::event(QEvent* event) {
    // Coming back to the window picks up a scheme changed while it stayed open.
    if (event->type() == QEvent::WindowActivate)
        applyColours();
    return QDialog::event(event);
}

bool AboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonPress) {
        close();
        // The press is used up here, so the text box does not go on to handle it in a window that
        // is closing.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutForm::showEvent(QShowEvent* event) {
    applyColours();
    // Centres only at the first showing, so a window the player has moved stays put. On a free
    // area of 1920 by 1040 from the origin, a 410 by 177 window goes to (755, 431).
    if (!m_placed) {
        m_placed = true;
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        if (screen)
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

// Escape leaves the window as OK does; QDialog would otherwise reject and close it.
void AboutForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The close box and a press on the text unload the window; OK and Escape only hide it.
void AboutForm::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    // A refused close must leave the window usable. Deletion is deferred because exec() and the
    // event handlers are still running on this object.
    if (event->isAccepted()) {
        m_unloaded = true;
        deleteLater();
    }
}

AboutForm* aboutForm() {
    static QPointer<AboutForm> form;
    // The pointer turns null once the window is deleted; isUnloaded() covers the time between
    // closing and deletion. Having no parent to delete it, the window is tied to the application's
    // quitting instead.
    if (!form || form->isUnloaded()) {
        form = new AboutForm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form.data(), &QObject::deleteLater);
    }
    return form.data();
}

void mnuabout(QWidget* owner) {
    AboutForm* form = aboutForm();
    if (owner) {
        // Asking for the id creates the native window; before that windowHandle() would be null
        // and no owner could be set.
        form->winId();
        if (QWindow* window = form->windowHandle())
            window->setTransientParent(owner->window()->windowHandle());
    }
    // Nothing may use form after this returns, since closing the window schedules its deletion.
    form->exec();
    QCoreApplication::processEvents();
}
