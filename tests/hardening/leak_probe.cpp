// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the leak suppressions of the sanitizer run (tests/lsan.supp): they must hide
// the allocations that Qt and the system libraries under it keep until the process
// ends, and nothing of the program's own.
//
//   leak_probe          runs the window toolkit as the program does (offscreen: a window
//                       with an edit box, a label and a message box's fonts), leaks
//                       nothing of its own: the leak check must stay silent;
//   leak_probe leak     the same, and loses a program object allocated inside a handler
//                       that Qt's event loop calls: the leak check must report it.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>
#include <string>

#include "store/statefiles.h"
#include "ui/common/tedit.h"

namespace {

store::LineBuffer* volatile sink = nullptr;

// The program's object, lost: only the event loop's frames lie between main and here.
[[gnu::noinline]] void LoseAProgramObject() {
    sink = new store::LineBuffer;
    sink->Add(std::string(64, 'x'));
    sink = nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool leak = argc > 1 && std::strcmp(argv[1], "leak") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new ui::TEdit(&window);
    edit->setText(QStringLiteral("3.5"));
    layout->addWidget(edit);
    layout->addWidget(new QLabel(QStringLiteral("Volume=038.88 繁體中文"), &window));
    window.show();
    QTimer::singleShot(0, &application, [&] {
        if (leak) LoseAProgramObject();
        QApplication::quit();
    });
    return QApplication::exec();
}
