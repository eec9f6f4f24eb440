// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/help_window.h"

#include "controls/ui/on_screen.h"
#include "display/board_colours.h"
#include "platform/twips.h"

#include "platform/files.h"
#include "platform/translations.h"
#include "resources/pictures.h"
#include "settings/colours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

constexpr int kBrowserTop = 420;      // twips
constexpr int kWidthAllowance = 120;  // twips the browser is narrower than the window
constexpr int kHeightAllowance = 480; // twips below the browser, frame included

using twips::px;

// Text and links on the help page and its buttons, whichever reads better on the face.
const QColor kLightText(240, 240, 240);
const QColor kDarkLink(0, 0, 238);
const QColor kLightLink(138, 180, 248);

// The help page and its pictures; anything larger is taken as not there.
constexpr qint64 kMaxHelpFileBytes = qint64(16) << 20;

QIcon starIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QString::fromLatin1(kPicStar));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, 64, 64));
    return QIcon(pixmap);
}

// Where Back, Forward and Exit stand from the window's leading edge, in twips.
constexpr std::array<int, 3> kButtonLefts{60, 1155, 2244};

QPushButton* makeButton(const QString& caption, int left, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(px(left, 30, 1095, 375));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

bool inPage(const QTextBrowser* browser) {
    return browser->source().toString().contains(QLatin1Char('#'));
}

} // namespace

// What stands in for a picture that is refused or cannot be read.
QImage missingPicture() {
    QImage picture = QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(16).toImage();
    if (picture.isNull()) {
        picture = QImage(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

// Reads the page and its pictures only as regular files of the page's own folder, so a link to a
// device, a FIFO or a huge file cannot stall or exhaust the program. What is refused comes back
// as an empty resource: a null answer would make the document open the file itself.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    void setFolder(const QString& folder) { m_folder = QDir::cleanPath(folder); }
    void setFolderNames(const QHash<QString, QString>& names) { m_names = names; }

    QVariant loadResource(int type, const QUrl& name) override {
        // The document decodes data: addresses itself, from the page already read.
        if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
            return {};
        const QByteArray bytes = readInFolder(name.isRelative() ? source().resolved(name) : name);
        if (type == QTextDocument::HtmlResource)
            return withFolderNames(bytes, m_names);
        if (type != QTextDocument::ImageResource)
            return bytes;
        // A picture that cannot be shown still answers with a picture: otherwise the document
        // would try to open the name itself, from the current folder and without any checks.
        QImage picture;
        if (!bytes.isEmpty())
            picture.loadFromData(bytes);
        return picture.isNull() ? missingPicture() : picture;
    }

private:
    QByteArray readInFolder(const QUrl& url) const {
        if (m_folder.isEmpty() || !url.isLocalFile())
            return {};
        const QString path = QDir::cleanPath(url.toLocalFile());
        if (!path.startsWith(m_folder + QLatin1Char('/')))
            return {};
        QFile file;
        if (openRegularFile(file, path, kMaxHelpFileBytes) != RegularFileError::None)
            return {};
        // The file may have grown since it was measured.
        QByteArray bytes = file.read(kMaxHelpFileBytes + 1);
        if (bytes.size() > kMaxHelpFileBytes)
            return {};
        return bytes;
    }

    QString m_folder;
    QHash<QString, QString> m_names;
};

Form4::Form4(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QCoreApplication::translate("Help", "Quintrel Help"));
    setWindowIcon(starIcon());
    setAutoFillBackground(true);
    resize(px(7185), px(5625));

    m_back = makeButton(QCoreApplication::translate("Help", "&Back"), kButtonLefts[0], this);
    m_forward = makeButton(QCoreApplication::translate("Help", "&Forward"), kButtonLefts[1], this);
    m_exit = makeButton(QCoreApplication::translate("Help", "E&xit"), kButtonLefts[2], this);
    connect(m_back, &QPushButton::clicked, this, &Form4::goBack);
    connect(m_forward, &QPushButton::clicked, this, &Form4::goForward);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::hide);

    m_browser = new HelpBrowser(this);
    m_browser->setGeometry(px(30, kBrowserTop, 7125, 5145));
}

QByteArray withFolderNames(const QByteArray& page, const QHash<QString, QString>& names) {
    static const QByteArray open = "<!--folder:";
    static const QByteArray close = "<!--/folder-->";
    QByteArray out;
    qsizetype from = 0;
    while (true) {
        const qsizetype begin = page.indexOf(open, from);
        const qsizetype keyEnd = begin < 0 ? -1 : page.indexOf("-->", begin + open.size());
        const qsizetype end = keyEnd < 0 ? -1 : page.indexOf(close, keyEnd);
        if (end < 0)
            break;
        const QString key =
            QString::fromUtf8(page.mid(begin + open.size(), keyEnd - begin - open.size()));
        out += page.mid(from, begin - from);
        const auto name = names.constFind(key);
        if (name == names.constEnd())
            out += page.mid(keyEnd + 3, end - keyEnd - 3);
        else
            out += name->toHtmlEscaped().toUtf8();
        from = end + close.size();
    }
    return out + page.mid(from);
}

QHash<QString, QString> helpFolderNames(const Folders& folders) {
    const auto shown = [](const QString& folder) { return QDir::toNativeSeparators(folder); };
    const QString schemes = QFileInfo(folders.allColPath()).path() + QLatin1Char('/');
    return {{QStringLiteral("config"), shown(folders.configFolder)},
            {QStringLiteral("data"), shown(folders.dataFolder)},
            {QStringLiteral("schemes"), shown(schemes)},
            {QStringLiteral("shipped"), shown(folders.shippedFolder)}};
}

void Form4::SetFolderNames(const QHash<QString, QString>& names) {
    m_browser->setFolderNames(names);
}

QTextBrowser* Form4::WebBrowser1() const {
    return m_browser;
}

void Form4::activate() {
    applyColours();
    if (m_pagePath.isEmpty())
        return;
    const QUrl page = QUrl::fromLocalFile(m_pagePath);
    m_browser->setFolder(QFileInfo(m_pagePath).absolutePath());
    m_browser->setSource(page);
    // Coming back to the same page reads it again and shows it from its top.
    m_browser->reload();
}

void Form4::applyColours() {
    const SharedColours& colours = sharedColours();
    const QColor face = toQColor(colours.SchCol[2]);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, face);
    setPalette(palette);
    const int buttonIndex = std::clamp(colours.BtnColIdx, 0, kSchemeColourCount - 1);
    const QColor button = toQColor(colours.SchCol[std::size_t(buttonIndex)]);
    const QColor dark = toQColor(colours.InkCol);
    const QColor caption = inkFor(dark, kLightText, {button});
    for (QPushButton* command : {m_back, m_forward, m_exit}) {
        QPalette buttonPalette = command->palette();
        buttonPalette.setColor(QPalette::Button, button);
        buttonPalette.setColor(QPalette::ButtonText, caption);
        command->setPalette(buttonPalette);
    }
    // A light scheme keeps the desktop's page; a dark one would frame a glaring white page.
    // Links take their colour when the page is read, so it goes in the document's style sheet.
    QPalette page;
    QString links;
    if (isDarkFace(face)) {
        page.setColor(QPalette::Base, face);
        page.setColor(QPalette::Text, inkFor(dark, kLightText, {face}));
        links =
            QStringLiteral("a { color: %1; }").arg(inkFor(kDarkLink, kLightLink, {face}).name());
    }
    m_browser->setPalette(page);
    m_browser->document()->setDefaultStyleSheet(links);
}

// Only a jump inside the help page goes into the history the buttons walk.
void Form4::goBack() {
    if (inPage(m_browser))
        m_browser->backward();
}

void Form4::goForward() {
    if (inPage(m_browser))
        m_browser->forward();
}

bool Form4::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QWidget::event(event);
}

void Form4::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize outer = frameGeometry().size() * twips::kPerPixel;
    const int width = outer.width() - kWidthAllowance;
    const int height = outer.height() - kHeightAllowance - kBrowserTop;
    // Too small a window leaves the browser at its last size rather than a negative one.
    QSize size = m_browser->size();
    if (width >= 0)
        size.setWidth(px(width));
    if (height >= 0)
        size.setHeight(px(height));
    m_browser->resize(size);
    // Right to left, the buttons line up from the right edge, Back first.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const std::array<QPushButton*, 3> buttons{m_back, m_forward, m_exit};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int left = px(kButtonLefts[i]);
        buttons[i]->move(mirrored ? this->width() - left - buttons[i]->width() : left,
                         buttons[i]->y());
    }
}

// A window shown again may already count as active and get no activation of its own.
void Form4::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        placeOnOwnerScreen();
    activate();
    QWidget::showEvent(event);
    // The window system tells the frame's size only once the window is up.
    QTimer::singleShot(0, this, [this] { keepOnOwnerScreen(this, m_owner); });
}

// Centred on the owner's screen the first time, and never larger than it; afterwards the window
// stays where the player put it as long as it is wholly on that screen.
void Form4::placeOnOwnerScreen() {
    const QRect area = ownerArea(m_owner);
    if (area.isEmpty())
        return;
    const QSize frame = frameGeometry().size() - size();
    const QSize fitting = size().boundedTo(area.size() - frame);
    if (fitting != size())
        resize(fitting);
    if (!m_placed) {
        m_placed = true;
        move(area.center() - frameGeometry().center() + pos());
    }
    keepOnOwnerScreen(this, m_owner);
}

// Escape leaves the window as Exit does. The page and the buttons pass the key on to here.
void Form4::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form4::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    m_unloaded = true;
    deleteLater();
}

Form4* helpWindow() {
    static QPointer<Form4> form;
    if (!form || form->isUnloaded()) {
        form = new Form4;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form.data(), &QObject::deleteLater);
    }
    return form.data();
}

QString helpPagePath(const Folders& folders) {
    const QString language = spokenLanguage();
    if (!language.isEmpty()) {
        const QString page = folders.shippedFile(QStringLiteral("quintrel_%1.htm").arg(language));
        if (QFileInfo(page).isFile())
            return page;
    }
    return folders.shippedFile(QStringLiteral("quintrel.htm"));
}

void mnuhelp(QWidget* owner, const QString& AppDir) {
    mnuhelp(owner, Folders::portable(AppDir));
}

void mnuhelp(QWidget* owner, const Folders& folders) {
    Form4* form = helpWindow();
    form->SetPagePath(helpPagePath(folders));
    form->SetFolderNames(helpFolderNames(folders));
    form->SetOwner(owner);
    if (owner && !form->isVisible())
        form->setScreen(ownerScreen(owner));
    form->show();
    form->raise();
    form->activateWindow();
    QCoreApplication::processEvents();
}
