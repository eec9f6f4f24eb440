// Form1, the main window: the star board, the word tray and the menus.
#pragma once

#include <QMainWindow>
#include <QString>

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // programFolder is where the game keeps its files (configuration, schemes, dictionary).
    explicit Form1(const QString& programFolder, QWidget* parent = nullptr);

    QString appDir() const { return m_appDir; }

private:
    QString m_appDir;
};
