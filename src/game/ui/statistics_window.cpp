#include "game/ui/statistics_window.h"

#include "controls/ui/msg_form.h"
#include "game/game_session.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

void showStatisticsWindow(QWidget* parent, GameSession& session, const QPalette& looks,
                          const std::function<void()>& afterReset) {
    session.refresh(); // another copy of the game may have counted since
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("statisticsWindow"));
    dialog.setWindowTitle(QStringLiteral("Statistics"));
    dialog.setPalette(looks);
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QPlainTextEdit(&dialog);
    text->setObjectName(QStringLiteral("statisticsText"));
    text->setReadOnly(true);
    text->setPlainText(session.statisticsReport(QDate::currentDate()));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton* reset =
        buttons->addButton(QStringLiteral("Reset..."), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("statisticsReset"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(reset, &QPushButton::clicked, &dialog, [&session, text, &afterReset] {
        const int answer = MsgboxA(QStringLiteral("Reset all statistics?"),
                                   QStringLiteral("vbQuestion + vbYesNo"));
        QCoreApplication::processEvents();
        if (answer != kAnswerYes)
            return;
        session.resetStatistics();
        afterReset();
        text->setPlainText(session.statisticsReport(QDate::currentDate()));
    });
    layout->addWidget(buttons);
    dialog.resize(460, 340);
    dialog.exec();
}
