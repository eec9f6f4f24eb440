// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ui/file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

// A filter no name pattern can say: files whose names have no dot past their first character.
// The dialog gives the file model the words of the filter's name as patterns, so while this
// filter is chosen the model shows every file and this proxy picks them.
class NoExtensionFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setOn(bool on) {
        m_on = on;
        if (m_on) {
            if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel()))
                files->setNameFilters({QStringLiteral("*")});
        }
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (!m_on)
            return true;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (!files || files->isDir(index))
            return true;
        return !files->fileName(index).mid(1).contains(QLatin1Char('.'));
    }

private:
    bool m_on = false;
};

} // namespace

QString FNDialog::filter() const {
    QString patterns = FileTypes;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return FileTypesName + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QString FNDialog::filterName(Filter filter) {
    switch (filter) {
    case Filter::WordLists:
        return QCoreApplication::translate("FNDialog", "Word lists (no extension)");
    case Filter::AllFiles:
        break;
    }
    return QCoreApplication::translate("FNDialog", "All files (*)");
}

QString FNDialog::GetFileName(const QString& s) const {
    const QString before = QDir::currentPath();
    QString folder = DefaultDir;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    // Qt's own dialog, so that it looks and behaves the same everywhere.
    QFileDialog dialog(m_owner, title, folder, filter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!MoreFilters.isEmpty()) {
        // The filters by their place in the list: the names are the player's language's.
        QStringList names{filter()};
        for (const Filter more : MoreFilters)
            names << filterName(more);
        dialog.setNameFilters(names);
        const qsizetype wordLists = MoreFilters.indexOf(Filter::WordLists) + 1;
        NoExtensionFilter* proxy = nullptr;
        if (wordLists > 0) {
            proxy = new NoExtensionFilter(&dialog);
            dialog.setProxyModel(proxy);
            QObject::connect(&dialog, &QFileDialog::filterSelected, proxy,
                             [proxy, names, wordLists](const QString& name) {
                                 proxy->setOn(names.indexOf(name) == wordLists);
                             });
        }
        if (SelectedFilter) {
            const qsizetype selected = MoreFilters.indexOf(*SelectedFilter) + 1;
            if (selected > 0) {
                dialog.selectNameFilter(names.at(selected));
                if (proxy)
                    proxy->setOn(selected == wordLists);
            }
        }
    }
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

QString dictionaryDialogFolder(const QString& programFolder, const QString& systemFolder) {
    const QStringList lists = QDir(programFolder)
                                  .entryList({QStringLiteral("*.txt"), QStringLiteral("*.dic")},
                                             QDir::Files | QDir::Readable);
    if (lists.isEmpty() && QFileInfo(systemFolder).isDir())
        return systemFolder;
    return programFolder;
}
