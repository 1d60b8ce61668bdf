// SPDX-License-Identifier: GPL-3.0-or-later
// Times the desktop window with huge texts, the way tools/huge-texts.sh runs it:
//   paste N   a text of N bytes pasted into the first box (Ctrl+V), then Enter: the
//             time to the painted paste and from Enter to the painted error box;
//   saved N   start-up with a saved line of N bytes that is no number (the caller has
//             written it into INF/TankData.txt): the time to the painted error box;
//   idle N    a text of N bytes in the focused first box with its caret blinking: the
//             processor time the idle window takes, in per cent of one core.
// It builds the window as the program entry does, with the real message boxes, which
// it closes as soon as they have been painted. Peak memory is the caller's to take
// (/usr/bin/time -v).
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "paintwatch.h"
#include "ui/chart/chartprinter.h"
#include "ui/chart/tchart.h"
#include "ui/common/errorbox.h"
#include "ui/common/messageboxes.h"
#include "ui/window/unit1.h"

namespace {

QElapsedTimer clock_;

double Ms() { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

// Closes every message box at the end of the event-loop pass that painted it, and
// notes when the last one was painted and how long its text was.
class BoxCloser : public QObject {
  public:
    double paintedMs = -1;
    qsizetype textLength = 0;
    int boxes = 0;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (auto* box = qobject_cast<QMessageBox*>(object)) {
                QPointer<QMessageBox> guard(box);
                QTimer::singleShot(0, this, [this, guard] {
                    if (!guard || !guard->isVisible()) return;
                    paintedMs = Ms();
                    textLength = guard->text().size();
                    ++boxes;
                    guard->done(QMessageBox::Ok);
                });
            }
        }
        return false;
    }
};

// Counts the paints of a widget: with a blinking caret, two a second.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Runs the event loop for `ms` milliseconds, sleeping while there is nothing to do.
void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Digits with a letter at the end: a text that is no number, which a conversion
// has to read to its end to find so.
QString HugeText(long bytes) {
    QString text(static_cast<qsizetype>(bytes), u'7');
    if (bytes > 0) text[text.size() - 1] = u'x';
    return text;
}

void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

}  // namespace

int main(int argc, char* argv[]) {
    clock_.start();
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s paste|saved|idle BYTES [SECONDS]\n", argv[0]);
        return 64;
    }
    const std::string mode = argv[1];
    const long bytes = std::atol(argv[2]);
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 5;

    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QString::fromUtf8(ui::kApplicationTitle));
    BoxCloser closer;
    application.installEventFilter(&closer);

    ui::QtMessageBoxes boxes;
    ui::QtChartPrinter printer;
    ui::TForm1 form(boxes, printer);
    if (mode == "saved") {
        std::printf("saved_line_bytes %ld\nstartup_to_box_ms %.0f\nboxes %d\nbox_text_chars %lld\n",
                    bytes, closer.paintedMs, closer.boxes,
                    static_cast<long long>(closer.textLength));
    }
    PaintWatch painted(&form);
    form.show();
    WaitFor(painted);
    if (mode == "saved") {
        std::printf("window_shown_ms %.0f\n", Ms());
        return 0;
    }

    form.activateWindow();
    form.Edit1->setFocus();
    RunFor(200);

    if (mode == "paste") {
        QGuiApplication::clipboard()->setText(HugeText(bytes));
        PaintWatch editPainted(form.Edit1);
        const double pasteStart = Ms();
        Key(form.Edit1, Qt::Key_V, Qt::ControlModifier);
        const double pasted = Ms();
        WaitFor(editPainted);
        std::printf("paste_bytes %ld\nkey_handled_ms %.0f\npaste_to_painted_ms %.0f\n", bytes,
                    pasted - pasteStart, Ms() - pasteStart);
        const double enter = Ms();
        Key(form.Edit1, Qt::Key_Return);
        std::printf("enter_to_box_ms %.0f\nboxes %d\nbox_text_chars %lld\n",
                    closer.paintedMs - enter, closer.boxes,
                    static_cast<long long>(closer.textLength));
        return 0;
    }
    if (mode == "idle") {
        form.Edit1->setText(HugeText(bytes));
        form.Edit1->setFocus();
        RunFor(1000);
        PaintCount blinks(form.Edit1);
        const double cpuStart = CpuSeconds();
        RunFor(seconds * 1000);
        std::printf("idle_text_bytes %ld\nidle_cpu_percent %.1f (%d s, %d repaints of the box)\n",
                    bytes, 100.0 * (CpuSeconds() - cpuStart) / seconds, seconds, blinks.count);
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 64;
}
