// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for a widget's paint, for the measuring programs.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Tells when a widget has finished a paint: the end of the event loop pass that
// delivered its paint event.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    void Reset() { done_ = false; }
    bool Done() const { return done_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, [this] { done_ = true; });
        return false;
    }

  private:
    bool done_ = false;
};

inline void WaitFor(const PaintWatch& watch) {
    while (!watch.Done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
