// SPDX-License-Identifier: GPL-3.0-or-later
// Table > Tank chart… and the device dialog's Tank chart…: the rows are the engine's
// volumes at their levels (and the inverse chart's levels hold their volumes), the choices
// are refused in words and remembered, and the PDF of 10,000 rows carries on every page
// its header and "page N of M", the rows running on in order from page to page.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <memory>
#include <variant>

#include "geom/vessel.h"
#include "print_support.h"
#include "table_support.h"
#include "test_support.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/dialogs/tankchartdialog.h"
#include "ui/report/reportform.h"
#include "ui/window/tablemenu.h"
#include "ui/window/unit1.h"

namespace uitest {
namespace {

class TankChartTest : public TableMenuTest {
  protected:
    void TearDown() override {
        item.reset();
        TableMenuTest::TearDown();
    }

    void Start() {
        StartWithMenu();
        item = std::make_unique<ui::TankChartItem>(*form, boxes, files, ".",
                                                   [this](ui::TankChartDialog& d) { drive(d); });
    }

    // Opens the dialog from the menu; `body` drives it, then it is closed.
    void Open(const std::function<void(ui::TankChartDialog&)>& body) {
        DriveDialog(form->TankChart1, drive, body);
    }

    std::unique_ptr<ui::TankChartItem> item;
    std::function<void(ui::TankChartDialog&)> drive;
};

std::unique_ptr<geom::Vessel> Cylinder() {
    // Shape 9 with length 3 and diameter 2: a lying cylinder.
    return std::move(std::get<std::unique_ptr<geom::Vessel>>(geom::FromShape(9, {3, 2, 0, 0})));
}

void Choose(QComboBox* box, int index) { box->setCurrentIndex(index); }

// A lying cylinder from the window's boxes: every row the engine's volume at its level,
// in litres with the unit named, each mass from the density; the inverse chart's levels
// hold their volumes again; wrong choices said in words; the choices come back.
TEST_F(TankChartTest, RowsAreTheVolumesAtTheirLevels) {
    Start();
    ClickShape(9);
    form->Edit1->setText(QStringLiteral("3"));
    form->Edit2->setText(QStringLiteral("2"));
    const auto cylinder = Cylinder();
    Open([&](ui::TankChartDialog& d) {
        Choose(d.Unit, static_cast<int>(geom::Unit::Metre));
        d.Step->setText(QStringLiteral("0.01"));
        Choose(d.VolumeUnit, 1);  // L
        d.Density->setText(QStringLiteral("850"));
        ASSERT_TRUE(d.Chart()) << d.Status->text().toStdString();
        const geom::TankChart& chart = *d.Chart();
        ASSERT_EQ(chart.rows.size(), 201u);
        for (std::size_t i = 0; i < chart.rows.size(); ++i) {
            const double level = chart.rows[i].level;
            ASSERT_EQ(level, static_cast<double>(i) / 100);
            ASSERT_NEAR(chart.rows[i].volume, cylinder->VolumeAt(level) * 1000, 1e-9);
            ASSERT_NEAR(*chart.rows[i].mass, cylinder->VolumeAt(level) * 850, 1e-9);
        }
        EXPECT_EQ(d.Rows->model()->rowCount(), 201);
        EXPECT_EQ(d.Rows->model()->headerData(1, Qt::Horizontal).toString(), "Volume (L)");
        EXPECT_EQ(d.Rows->model()->index(100, 0).data().toString(), "1");
        d.CopyButton->click();
        const QStringList lines =
            QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines[0], "Level (m)\tVolume (L)\tMass (kg)");
        EXPECT_EQ(lines.size(), 203);

        d.Inverse->setChecked(true);
        d.VolumeStep->setText(QStringLiteral("250"));
        ASSERT_TRUE(d.Chart()) << d.Status->text().toStdString();
        for (const geom::ChartRow& row : d.Chart()->rows) {
            EXPECT_NEAR(cylinder->VolumeAt(row.level) * 1000, row.volume,
                        1e-9 * std::max(row.volume, 1.0));
        }

        d.VolumeStep->setText(QStringLiteral("0"));
        EXPECT_FALSE(d.Chart());
        EXPECT_EQ(d.Status->text(),
                  "The step must be a number greater than 0, such as 0.01 or 1/8.");
        d.Inverse->setChecked(false);
        Choose(d.Unit, 0);
        EXPECT_EQ(d.Status->text(), "A volume or mass in units needs the length unit named.");
        Choose(d.Unit, static_cast<int>(geom::Unit::Metre));
        d.Step->setText(QStringLiteral("1/8"));
        ASSERT_TRUE(d.Chart());
        EXPECT_EQ(d.Chart()->rows.size(), 17u);
    });
    Open([](ui::TankChartDialog& d) {
        EXPECT_EQ(d.Step->text(), "1/8");
        EXPECT_EQ(d.Density->text(), "850");
        EXPECT_EQ(d.Unit->currentIndex(), static_cast<int>(geom::Unit::Metre));
    });
    EXPECT_TRUE(boxes.shown.empty());

    // Boxes that make no vessel: the reason, and no dialog.
    form->Edit2->setText(QStringLiteral("0"));
    bool opened = false;
    drive = [&](ui::TankChartDialog&) { opened = true; };
    form->TankChart1->trigger();
    EXPECT_FALSE(opened);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("No tank chart: "))
        << boxes.shown[0].text.toStdString();
}

// 10,001 rows (every 0.2 mm of a 2 m cylinder) on as many pages as they take: every page
// has its title, tag, vessel, units and "page N of M"; no number is cut short; read in the
// order drawn, the levels run on from page to page without a gap.
TEST_F(TankChartTest, ThePdfCarriesEveryRowInOrderOnPagesOfTheirOwn) {
    if (!MissingPdfTools().isEmpty())
        GTEST_SKIP() << "poppler-utils missing: " << MissingPdfTools().join(u' ').toStdString();
    Start();
    ui::ReportHeader header = SampleHeader();
    ui::SaveReportHeader(header, boxes, false);
    ClickShape(9);
    form->Edit1->setText(QStringLiteral("3"));
    form->Edit2->setText(QStringLiteral("2"));
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("chart.pdf"));
    files.answer = pdf;
    Open([&](ui::TankChartDialog& d) {
        Choose(d.Unit, static_cast<int>(geom::Unit::Metre));
        d.Inverse->setChecked(false);
        d.Density->clear();
        d.Step->setText(QStringLiteral("0.0002"));
        ASSERT_TRUE(d.Chart());
        ASSERT_EQ(d.Chart()->rows.size(), 10001u);
        d.ExportPdfButton->click();
    });
    ASSERT_TRUE(boxes.shown.empty()) << LastBoxText(boxes.shown);
    const int pages = PdfPageCount(pdf);
    ASSERT_GT(pages, 20);
    long next = 0;  // the row the next page must start with
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfRawPageText(pdf, page);
        for (const QString& expected :
             {QStringLiteral("Tank chart"), QStringLiteral("Tag number: LT-4711"),
              QStringLiteral("Brine tank T-12"), QStringLiteral("Level (m)"),
              QStringLiteral("Volume (m³)"), QStringLiteral("Step 0.0002 m"),
              QStringLiteral("page %1 of %2").arg(page).arg(pages)}) {
            ASSERT_TRUE(text.contains(expected)) << page << ": " << expected.toStdString();
        }
        // Every number whole: none cut short with an ellipsis.
        ASSERT_FALSE(text.contains(QChar(0x2026))) << page;
        // The cells after the units' line and before the foot, level and volume in turn,
        // each group's column names left out.
        QString body = text.section(QStringLiteral("Columns: Level (m), Volume (m³)"), 1)
                           .section(QStringLiteral("Step "), 0, 0);
        body.remove(QStringLiteral("Level (m)")).remove(QStringLiteral("Volume (m³)"));
        const QStringList numbers =
            body.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        ASSERT_EQ(numbers.size() % 2, 0) << page;
        for (int k = 0; k < numbers.size(); k += 2) {
            ASSERT_NEAR(numbers[k].toDouble(), next * 0.0002, 1e-12) << page << " " << k;
            ++next;
        }
    }
    EXPECT_EQ(next, 10001);
}

// The device dialog hands its vessel and its length unit to the chart.
TEST_F(TankChartTest, TheDeviceDialogChartsItsVessel) {
    StartWithMenu();
    ui::DeviceDialogStart start;
    ui::DeviceTableDialog device(start, boxes, files, forms, form.get());
    device.Source->setCurrentIndex(1);
    device.Diameter->setText(QStringLiteral("2"));
    device.Straight->setText(QStringLiteral("3"));
    device.FirstHead->setCurrentIndex(0);
    device.SecondHead->setCurrentIndex(0);
    device.Unit->setCurrentIndex(static_cast<int>(geom::Unit::Centimetre));
    ASSERT_TRUE(device.TankChartButton->isEnabled());
    const auto cylinder = Cylinder();
    bool ran = false;
    device.tankChartRunner = [&](ui::TankChartDialog& d) {
        ran = true;
        EXPECT_FALSE(d.Unit->isEnabled());
        EXPECT_EQ(d.Unit->currentIndex(), static_cast<int>(geom::Unit::Centimetre));
        d.Step->setText(QStringLiteral("0.5"));
        ASSERT_TRUE(d.Chart());
        EXPECT_EQ(d.Chart()->rows.size(), 5u);
        EXPECT_NEAR(d.Chart()->rows[2].volume, cylinder->VolumeAt(1), 1e-12);
        d.CloseButton->click();
    };
    device.TankChartButton->click();
    EXPECT_TRUE(ran);
    device.Diameter->clear();
    EXPECT_FALSE(device.TankChartButton->isEnabled());
}

}  // namespace
}  // namespace uitest
