/*
 * Names the application and routes the word list's error reports to the player: setUpApplication
 * registers showErrorBox as the hook, and a call to that hook returns only after its box has been
 * dismissed.
 */
#include "controls/app_setup.h"

#include "dictionary/error_log.h"

#include <QApplication>
#include <QMessageBox>

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Quintrel"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(QUINTREL_VERSION_MAJOR)
                                            .arg(QUINTREL_VERSION_MINOR)
                                            .arg(QUINTREL_VERSION_PATCH));
    errorlog::setShowHook(showErrorBox);
}

void showErrorBox(const QString& title, const QString& message) {
    // Above an open modal window (the options window, another box), else over the active one.
    QWidget* owner = QApplication::activeModalWidget();
    // With neither kind of window open, the owner stays null and the box stands alone.
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, owner);
    box.exec();
}
