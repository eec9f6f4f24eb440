#include "platform/ui/file_dialog.h"

#include <QDir>
#include <QFileDialog>

QString FNDialog::filter() const {
    QString patterns = FileTypes;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return FileTypesName + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QString FNDialog::GetFileName(const QString& s) const {
    const QString before = QDir::currentPath();
    QString folder = DefaultDir;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    // Qt's own dialog, so that it looks and behaves the same everywhere.
    QFileDialog dialog(m_owner, title, folder, filter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (s.toUpper() == QLatin1String("SAVE")) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Callers that save ask before overwriting, so the dialog does not.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    QString chosen;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().constFirst(); // blanks belong to a name: kept as chosen
    QDir::setCurrent(before);
    return chosen;
}
