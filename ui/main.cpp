// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: creates the main window (which restores the previous run's
// state), the hidden About window, and runs the window loop until the main window is
// closed. The command line is not used.
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <clocale>
#include <exception>

#include "ui/chart/chartprinter.h"
#include "ui/common/errorbox.h"
#include "ui/common/filedialogs.h"
#include "ui/common/messageboxes.h"
#include "ui/common/resources.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/report/report.h"
#include "ui/report/reportform.h"
#include "ui/window/tablemenu.h"
#include "ui/window/unit1.h"
#include "ui/window/unit2.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Qt takes over the user's C locale; numbers are converted and formatted by the
    // program itself with the locale's separator, never by the C library's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QString::fromUtf8(ui::kApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kestrom.Ostrelix"));
    ui::LoadResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ostrelix/ostrelix.png")));

    ui::QtMessageBoxes boxes;
    ui::QtChartPrinter printer;
    ui::QtFileDialogs files;
    ui::QtReportForms reportForms;
    ui::QtReportPrinter reportPrinter;
    ui::RunGuarded(boxes, [&] {
        ui::TForm1 form(boxes, printer);
        ui::TableMenu tableMenu(form, boxes, files, reportForms, reportPrinter,
                                QLocale::system().decimalPoint().toStdString());
        ui::DeviceTableItem deviceTable(form, boxes, files, reportForms,
                                        QLocale::system().decimalPoint().toStdString());
        ui::TankChartItem tankChart(form, boxes, files,
                                    QLocale::system().decimalPoint().toStdString());
        ui::CalibrationItem calibration(form, boxes, files, reportForms,
                                        QLocale::system().decimalPoint().toStdString());
        ui::TAboutBox aboutBox(&form);
        form.SetAboutBox(&aboutBox);
        form.show();
        QApplication::exec();
    });
    return 0;
}
