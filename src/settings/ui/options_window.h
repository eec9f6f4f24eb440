// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form6, the options window: colour scheme and board font, and the scheme editor beside them.
#pragma once

#include "platform/folders.h"
#include "settings/colours.h"
#include "settings/config_file.h"
#include "settings/scheme_file.h"
#include "settings/ui/contrast_panel.h"

#include <QDialog>
#include <QString>

#include <functional>

class BoxControl;
class ColPik;
class QGroupBox;
class QLabel;
class QListWidget;
class QScrollBar;
class QThread;

class Form6 : public QDialog {
    Q_OBJECT
public:
    // AppDir ends in "/"; settings is the program's one copy, which Apply and the scheme
    // preview change in memory.
    Form6(const QString& AppDir, StoredSettings& settings, QWidget* parent = nullptr);
    // The scheme file as folders place it: edits go to the player's own copy.
    Form6(const Folders& folders, StoredSettings& settings, QWidget* parent = nullptr);
    ~Form6() override;

    // Every installed font family into the font list, in the order the system gives them.
    void fillFontList();
    // The scheme list afresh from the scheme file's name list.
    void fillSchemeList();

    // The scheme file the list and the preview read now.
    QString AllColPath() const { return m_folders.allColPath(); }

    QGroupBox* Frame1() const { return m_frame1; }
    QListWidget* List1() const { return m_list1; }
    QGroupBox* Frame2() const { return m_frame2; }
    QListWidget* List2() const { return m_list2; }
    QLabel* Label1() const { return m_label1; }
    BoxControl* Command1() const { return m_command1; }
    BoxControl* Command2() const { return m_command2; }
    ColPik* ColPik1() const { return m_colPik1; }
    QScrollBar* ContrastV() const { return m_contrastV; }
    BoxControl* ShowSch() const { return m_showSch; }
    BoxControl* RepSch() const { return m_repSch; }
    BoxControl* DelSch() const { return m_delSch; }
    BoxControl* AddSch() const { return m_addSch; }

    // The readability of the previewed scheme's text, one line per text.
    using ContrastLineId = ContrastPanel::Line;
    using enum ContrastPanel::Line;
    QLabel* ContrastSample(ContrastLineId line) const { return m_contrast->sample(line); }
    QLabel* ContrastRatio(ContrastLineId line) const { return m_contrast->ratio(line); }

signals:
    // Apply has set the scheme name and board font: the main window reloads SchName from the
    // scheme file and repaints itself with it.
    void applyRequested();

public:
    // A scheme edit (Add, Replace, Delete) is still being written; its message follows, whether
    // the window is still open then or not.
    bool editRunning() const { return m_editThread != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's parts, in the order they have always been made: the scheme and font frames,
    // Apply and Exit, then the scheme editor's column and the contrast panel at its foot.
    void buildFrames();
    void buildCommands();
    void buildEditor();
    // Each box button's key letter, Alt and a letter of its own in whatever language.
    void markKeyLetters();
    // A right-to-left language reads the window from the right.
    void mirrorForRightToLeft();
    // Of the window's tab order only the lists, the contrast bar and the picker take the focus.
    void setFocusOrder();
    void connectParts();

    void Activation();
    void Preview();
    void RefreshOptCol();
    void fontSizeStep(Qt::MouseButton button);
    void Apply();
    void View();
    void Add();
    void Replace();
    void Delete();
    // Runs edit on a thread of its own, then done on the window's thread. edit runs on that
    // other thread: it takes its input by value and touches no widget and nothing of the window.
    void runEdit(std::function<SchemeEditResult()> edit,
                 std::function<void(const SchemeEditResult&)> done);
    // The edit's thread has finished: done shows what it did.
    void finishEdit();
    void fontChosen();
    // The scheme list after a successful Add or Delete: the one name changed when the list
    // still shows what the edit started from, else the whole list afresh.
    void followSchemeEdit(const SchemeEditResult& edit, bool added);

    QString schemeListText() const;
    // Every part but the picker in the shared scheme's colours, text included.
    void paintBackgrounds();
    void showMessage(const QString& text);
    bool askYesNo(const QString& text);

    // The contrast panel afresh from the shared scheme, in the colours the main window would use.
    void showContrast();

    // No entry of the scheme list is current, so none is drawn marked, while none is selected.
    void noCurrentSchemeUnselected();

    Folders m_folders;
    StoredSettings& m_settings;
    // While it reads "X", a change of the contrast bar leaves the scheme alone.
    QString m_contrastTag;
    // The revision of the scheme names the list shows.
    quint64 m_listRevision = 0;
    QThread* m_editThread = nullptr;  // the scheme edit running, if any
    std::function<void()> m_editDone; // what follows it in the window

    QGroupBox* m_frame1 = nullptr;
    QListWidget* m_list1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QListWidget* m_list2 = nullptr;
    QLabel* m_label1 = nullptr;
    BoxControl* m_command1 = nullptr;
    BoxControl* m_command2 = nullptr;
    ColPik* m_colPik1 = nullptr;
    QScrollBar* m_contrastV = nullptr;
    BoxControl* m_showSch = nullptr;
    BoxControl* m_repSch = nullptr;
    BoxControl* m_delSch = nullptr;
    BoxControl* m_addSch = nullptr;
    ContrastPanel* m_contrast = nullptr;
};
