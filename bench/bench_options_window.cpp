// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options window over a scheme file of 100,000 schemes: every operation a player can start
// there, timed from the click to the end of its work (message boxes are answered at once).
#include "controls/ui/box_control.h"
#include "settings/colours.h"
#include "settings/scheme_file.h"
#include "settings/ui/options_window.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int kSchemes = 100'000;

QString schemeName(int i) {
    return QStringLiteral("s%1").arg(i, 6, 10, QLatin1Char('0'));
}

struct Window {
    QTemporaryDir dir;
    StoredSettings settings;
    std::unique_ptr<Form6> form;
    int added = 0;
    int deleted = 0;

    Window() {
        QByteArray bytes;
        bytes.reserve(qsizetype(kSchemes + 1) * 200);
        SchemeTable table{};
        for (int i = 0; i <= kSchemes; ++i) {
            MakeScheme(RGB(i % 256, (i / 256) % 256, 90), 100, table);
            const QString key = i == kSchemes ? QStringLiteral("xp.col") : schemeName(i) + ".col";
            for (const QString& line : schemeBlockLines(key, table))
                bytes += line.toUtf8() + "\r\n";
        }
        QFile file(dir.filePath(QStringLiteral("all.col")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the scheme file");
        file.close();
        // A file written a moment ago is not trusted from memory; a player's file is older.
        QThread::sleep(3);
        settings.SchName = QStringLiteral("xp.col");
        form = std::make_unique<Form6>(dir.path() + u'/', settings);
        // What the main window does on Apply: read the scheme named SchName again.
        QObject::connect(form.get(), &Form6::applyRequested, form.get(), [this] {
            LoadColScheme(form->AllColPath(), settings.SchName, sharedColours().SchCol);
        });
        form->fillFontList();
        form->fillSchemeList();
        form->show();
        QCoreApplication::processEvents();
    }
};

// Made on first use, and gone before the application object, which its window needs.
std::unique_ptr<Window>& theWindow() {
    static std::unique_ptr<Window> w;
    return w;
}

Window& window() {
    std::unique_ptr<Window>& w = theWindow();
    if (!w)
        w = std::make_unique<Window>();
    return *w;
}

void click(QWidget* widget, QPoint at = {}) {
    if (at.isNull())
        at = widget->rect().center();
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void selectScheme(const QString& name) {
    QListWidget* list = window().form->List1();
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no scheme %s", qPrintable(name));
    list->scrollToItem(found.first());
    click(list->viewport(), list->visualItemRect(found.first()).center());
}

// Answers every box that opens while it lives: a name for the input box, Yes or OK otherwise.
class Answerer {
public:
    explicit Answerer(QString name = {}) : m_name(std::move(name)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                input->setTextValue(m_name);
                input->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                (yes ? yes : box->button(QMessageBox::Ok))->click();
            }
        });
        m_timer.start(0);
    }

private:
    QString m_name;
    QTimer m_timer;
};

void BM_Preview(benchmark::State& state) {
    Window& w = window();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString name = schemeName((i++ * 7919) % kSchemes);
        QListWidget* list = w.form->List1();
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        list->scrollToItem(found.first());
        const QPoint at = list->visualItemRect(found.first()).center();
        state.ResumeTiming();
        click(list->viewport(), at);
    }
}

void BM_Apply(benchmark::State& state) {
    Window& w = window();
    selectScheme(schemeName(54321));
    for (auto _ : state)
        click(w.form->Command1());
}

void BM_View(benchmark::State& state) {
    Window& w = window();
    for (auto _ : state)
        click(w.form->ShowSch());
}

void BM_Activation(benchmark::State& state) {
    Window& w = window();
    for (auto _ : state) {
        w.form->hide();
        w.form->show();
    }
}

// An edit writes the file on a thread of its own: one iteration runs from the click until the
// edit's message is answered, and "freeze_ms" is the longest the window's events waited in any
// iteration, which the player feels.
class FreezeMeter {
public:
    FreezeMeter() {
        QObject::connect(&m_beat, &QTimer::timeout, [this] { beat(); });
        m_beat.start(0);
        m_clock.start();
    }
    void beat() {
        m_longest = std::max(m_longest, m_clock.nsecsElapsed());
        m_clock.restart();
    }
    double longestMs() {
        beat();
        return double(m_longest) / 1e6;
    }

private:
    QTimer m_beat;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

void editClick(Window& w, QWidget* button, FreezeMeter& meter) {
    click(button);
    while (w.form->editRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    meter.beat();
}

void BM_Add(benchmark::State& state) {
    Window& w = window();
    FreezeMeter meter;
    for (auto _ : state) {
        Answerer answer(QStringLiteral("added%1").arg(w.added++));
        editClick(w, w.form->AddSch(), meter);
    }
    state.counters["freeze_ms"] = meter.longestMs();
}

void BM_Replace(benchmark::State& state) {
    Window& w = window();
    selectScheme(schemeName(12345));
    FreezeMeter meter;
    for (auto _ : state) {
        Answerer answer;
        editClick(w, w.form->RepSch(), meter);
    }
    state.counters["freeze_ms"] = meter.longestMs();
}

void BM_Delete(benchmark::State& state) {
    Window& w = window();
    FreezeMeter meter;
    for (auto _ : state) {
        state.PauseTiming();
        selectScheme(schemeName(kSchemes - 1 - w.deleted++));
        meter.beat();
        state.ResumeTiming();
        Answerer answer;
        editClick(w, w.form->DelSch(), meter);
    }
    state.counters["freeze_ms"] = meter.longestMs();
}

BENCHMARK(BM_Preview)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_View)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Activation)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Add)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Replace)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond)->Iterations(20);

// The parts of an edit: the scheme file alone, and the whole list filled afresh.
void BM_CoreAdd(benchmark::State& state) {
    Window& w = window();
    SchemeTable t{};
    for (auto _ : state)
        AddScheme(w.form->AllColPath(), QStringLiteral("core%1").arg(w.added++), t);
}

void BM_CoreReplace(benchmark::State& state) {
    Window& w = window();
    SchemeTable t{};
    for (auto _ : state)
        ReplaceScheme(w.form->AllColPath(), schemeName(12345), t);
}

void BM_FillList(benchmark::State& state) {
    Window& w = window();
    for (auto _ : state)
        w.form->fillSchemeList();
}
// The window's first opening over the file: built, both lists filled, shown.
void BM_FirstOpening(benchmark::State& state) {
    Window& w = window();
    for (auto _ : state) {
        auto fresh = std::make_unique<Form6>(w.dir.path() + u'/', w.settings);
        fresh->fillFontList();
        fresh->fillSchemeList();
        fresh->show();
        QCoreApplication::processEvents();
        // The window's teardown is not part of its opening.
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CoreAdd)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CoreReplace)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWindow().reset();
    return 0;
}
