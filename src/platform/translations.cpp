// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The translators in use; replaced whole by the next choice of language.
std::unique_ptr<QTranslator>& ownTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Loads name_LANGUAGE.qm from folder, for the first of the locale's languages that has one, and
// installs it in place of the one held before.
bool install(std::unique_ptr<QTranslator>& held, const QLocale& locale, const QString& name,
             const QString& folder) {
    if (held) {
        QCoreApplication::removeTranslator(held.get());
        held.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    held = std::move(translator);
    return true;
}

} // namespace

QLocale languageLocale(const QString& code) {
    if (code.isEmpty())
        return QLocale::system();
    const QLocale locale(code);
    // QLocale takes a name it cannot read for the C locale.
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

bool installTranslations(const QLocale& locale) {
    QLocale::setDefault(locale);
    const bool own =
        install(ownTranslator(), locale, QStringLiteral("quintrel"), QStringLiteral(":/i18n"));
    // Qt's windows speak the language the program found a translation for, which need not be
    // the locale's first (LANGUAGE=ja:de gives German); where it speaks English, so do they.
    const QLocale spoken = own ? QLocale(ownTranslator()->language()) : QLocale(QLocale::English);
    install(qtTranslator(), spoken, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Only a GUI application has a layout; what merely prints (the command line's help) has none.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(spoken.textDirection());
    return own;
}

QString spokenLanguage() {
    const std::unique_ptr<QTranslator>& own = ownTranslator();
    return own ? own->language().section(u'_', 0, 0) : QString();
}

QString languageName() {
    return QCoreApplication::translate("Language", "English",
                                       "The name of the language of this translation, in it");
}
