// SPDX-License-Identifier: GPL-3.0-or-later
// The device dialog's table taken out: copied, exported as CSV, and as its report.
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

#include "tableout/devicetable.h"
#include "ui/chart/vesselpicture.h"
#include "ui/common/bytetext.h"
#include "ui/common/devicedisplay.h"
#include "ui/common/exportfile.h"
#include "ui/common/filedialogs.h"
#include "ui/common/texts.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/dialogs/devicelists.h"
#include "ui/report/report.h"
#include "ui/report/reportform.h"

namespace ui {

using devicelists::KindAt;
using geom::TakesDepth;

namespace {

QString DocumentsFile(const char* name) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(Q(name));
}

}  // namespace

void DeviceTableDialog::CopyClick() {
    if (!table_) return;
    QGuiApplication::clipboard()->setText(Q(tableout::DeviceTsv(
        *table_, DeviceColumnWordsFor(start_.chinese), start_.decimalSeparator)));
}

void DeviceTableDialog::ExportCsvClick() {
    if (!table_) return;
    const InterfaceTexts& texts = Texts(start_.chinese);
    const QString path =
        files_.SaveFileName(this, {Q(texts.exportCsvCaption), DocumentsFile("device-table.csv"),
                                   Q(texts.csvFilter), QStringLiteral("csv")});
    if (path.isEmpty()) return;
    WriteExportFile(path, tableout::DeviceCsv(*table_, DeviceColumnWordsFor(start_.chinese),
                                              start_.decimalSeparator));
}

void DeviceTableDialog::ExportReportClick() {
    if (!table_ || !vessel_) return;
    ReportHeader header = LoadReportHeader(QDate::currentDate(), boxes_, start_.chinese);
    if (!forms_.Ask(this, start_.chinese, header)) return;
    SaveReportHeader(header, boxes_, start_.chinese);
    const InterfaceTexts& tableTexts = Texts(start_.chinese);
    const QString path = files_.SaveFileName(
        this, {Q(tableTexts.exportPdfCaption), DocumentsFile("device-table.pdf"),
               Q(tableTexts.pdfFilter), QStringLiteral("pdf")});
    if (path.isEmpty()) return;

    const DeviceTexts& texts = Texts(start_.chinese).device;
    DeviceReportVessel about;
    const VesselSource source = CurrentSource();
    if (source == VesselSource::Shape) {
        about.name = start_.shapeName;
        about.picture = shapePicture_;
        const calc::ShapeInfo& info = calc::Shape(start_.shape);
        for (std::size_t k = 0; k < info.labels.size(); ++k) {
            if (info.labels[k] != nullptr)
                about.dimensions.emplace_back(Q(info.labels[k]), Q(start_.texts[k]));
        }
    } else {
        about.name = Source->currentText();
        if (Picture->Drawing()) about.picture = VesselImage(*Picture->Drawing(), QSize(450, 300));
        about.dimensions.emplace_back(DiameterLabel->text(), Diameter->text());
        about.dimensions.emplace_back(StraightLabel->text(), Straight->text());
        for (auto [label, kind, depth] : {std::tuple{FirstHeadLabel, FirstHead, FirstDepth},
                                          std::tuple{SecondHeadLabel, SecondHead, SecondDepth}}) {
            QString text = kind->currentText();
            if (TakesDepth(KindAt(kind->currentIndex())))
                text += QStringLiteral(", ") + Q(texts.depth) + u' ' + depth->text();
            about.dimensions.emplace_back(label->text(), text);
        }
        if (DishF->isEnabled()) {
            about.dimensions.emplace_back(QStringLiteral("f, k"),
                                          DishF->text() + QStringLiteral(", ") + KnuckleK->text());
        }
    }
    const Report report = MakeDeviceReport(*vessel_, *table_, about, header, start_.chinese,
                                           start_.decimalSeparator, QDate::currentDate());
    WriteReportPdf(path, report, ReportPageSize(PaperLocale()));
}

}  // namespace ui
