#include "game/main_window.h"

#include <QDir>

Form1::Form1(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), m_appDir(QDir(programFolder).absolutePath() + QLatin1Char('/')) {
    setWindowTitle(QStringLiteral("Quintrel  "));
    // 5340 x 6135 twips at 15 twips to a pixel.
    setFixedSize(356, 409);
}
