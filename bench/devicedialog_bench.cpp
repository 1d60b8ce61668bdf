// SPDX-License-Identifier: GPL-3.0-or-later
// How long the device dialog takes from a changed input to its new table, in its slowest
// case: a lying drum with torispherical heads (f 1.0, k 0.1), 32 points closer where the
// curve bends, a pressure transmitter on a wet leg with its pressure column, the content
// in kilograms and two decimals. Each run changes the diameter's text (2 and 2.001 in
// turn), which makes the vessel, the table, the set-up, the rows and the chart again; the
// events it leaves are handled before the clock stops. The floor, measured in the same run
// on the same vessel, is the 32 exact volumes any 32-point table needs.
//
//   build/bench/ostrelix_dialog_bench [RUNS]
//
// Prints the medians and their ratio, and whether the change answers within one frame
// (16 ms). Not a test: the machine is shared and noisy.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_support.h"
#include "geom/headkinds.h"
#include "geom/units.h"
#include "geom/vessel.h"
#include "ui/common/filedialogs.h"
#include "ui/common/messageboxes.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/dialogs/transmitterpart.h"
#include "ui/report/reportform.h"

namespace {

using bench::Median;
using bench::Milliseconds;

void Describe(ui::DeviceTableDialog& d) {
    d.Source->setCurrentIndex(1);  // lying drum
    d.Diameter->setText(QStringLiteral("2"));
    d.Straight->setText(QStringLiteral("6"));
    const int torispherical = static_cast<int>(geom::HeadKindIndex(geom::HeadKind::Torispherical));
    d.FirstHead->setCurrentIndex(torispherical);
    d.SecondHead->setCurrentIndex(torispherical);
    d.DishF->setText(QStringLiteral("1.0"));
    d.KnuckleK->setText(QStringLiteral("0.1"));
    d.Unit->setCurrentIndex(static_cast<int>(geom::Unit::Metre));
    d.Points->setValue(32);
    d.Spacing->setCurrentIndex(1);  // closer where the curve bends
    ui::TransmitterPart& t = *d.Transmitter;
    t.Principle->setCurrentIndex(2);  // pressure
    t.Density->setText(QStringLiteral("850"));
    t.LowSide->setCurrentIndex(2);  // wet leg
    t.LowTap->setText(QStringLiteral("2.5"));
    t.LegDensity->setText(QStringLiteral("1100"));
    t.ContentAxis->setCurrentIndex(static_cast<int>(geom::ContentUnit::Kilogram));
    t.Decimals->setCurrentIndex(3);  // two
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The dialog's remembered choices go to a scratch configuration, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 41;

    ui::QtMessageBoxes boxes;
    ui::QtFileDialogs files;
    ui::QtReportForms forms;
    ui::DeviceTableDialog dialog({}, boxes, files, forms);
    dialog.show();
    Describe(dialog);
    QApplication::processEvents();
    if (!dialog.Instrument() || !dialog.Vessel()) {
        std::fprintf(stderr, "the slowest case made no table in the transmitter's terms\n");
        return 1;
    }

    std::vector<double> changes, floors;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        dialog.Diameter->setText(i % 2 ? QStringLiteral("2") : QStringLiteral("2.001"));
        QApplication::processEvents();
        changes.push_back(Milliseconds(t0));

        const geom::Vessel& vessel = *dialog.Vessel();
        double sum = 0;
        const auto f0 = std::chrono::steady_clock::now();
        for (int k = 0; k < 32; ++k) sum += vessel.VolumeAt(vessel.Height() * k / 31);
        floors.push_back(Milliseconds(f0));
        if (sum < 0) return 1;  // keeps the volumes computed
    }
    const double change = Median(changes);
    const double floor = Median(floors);
    std::printf("change to new table: median %.2f ms over %d runs\n", change, runs);
    std::printf("floor (32 exact volumes): median %.3f ms; ratio %.1f\n", floor, change / floor);
    std::printf("within one frame (16 ms): %s\n", change < 16 ? "yes" : "no");
    dialog.SaveChoices();
    return 0;
}
