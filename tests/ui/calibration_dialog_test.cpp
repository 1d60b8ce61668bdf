// SPDX-License-Identifier: GPL-3.0-or-later
// Table > Measured calibration…: a certificate of a known drum opened, its pairs shown with
// their residuals and what must be looked at in red, the drum fitted back, the device
// table made from the fit or from the pairs (the device dialog names which), the choices
// remembered; a file that cannot be read said in words.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <memory>
#include <variant>

#include "geom/vessel.h"
#include "print_support.h"
#include "table_support.h"
#include "test_support.h"
#include "ui/dialogs/calibrationdialog.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/window/tablemenu.h"
#include "ui/window/unit1.h"

namespace uitest {
namespace {

class CalibrationTest : public TableMenuTest {
  protected:
    void TearDown() override {
        item.reset();
        TableMenuTest::TearDown();
    }
    void Start() {
        StartWithMenu();
        item = std::make_unique<ui::CalibrationItem>(
            *form, boxes, files, forms, ".", [this](ui::CalibrationDialog& d) { drive(d); });
    }
    void Open(const std::function<void(ui::CalibrationDialog&)>& body) {
        DriveDialog(form->Calibration1, drive, body);
    }
    std::unique_ptr<ui::CalibrationItem> item;
    std::function<void(ui::CalibrationDialog&)> drive;
};

// Pairs every 10 cm of a lying cylinder D 2 m, L 6 m (flat ends), in mm and litres, the
// fifth volume misread by 40 L.
QString Certificate() {
    const auto built = geom::LyingDrum(2, 6, {}, {});
    const auto& drum = *std::get<std::unique_ptr<geom::Vessel>>(built);
    QString text = QStringLiteral("Level (mm),Volume (L)\n");
    for (int i = 1; i <= 19; ++i) {
        const double level = 0.1 * i;
        const double litres = drum.VolumeAt(level) * 1000 + (i == 5 ? 40 : 0);
        text +=
            QString::number(level * 1000, 'f', 1) + u',' + QString::number(litres, 'f', 3) + u'\n';
    }
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("certificate.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
}

TEST_F(CalibrationTest, FitsTheCertificateAndMakesTheDeviceTable) {
    Start();
    files.open = Certificate();
    Open([&](ui::CalibrationDialog& d) {
        d.Kind->setCurrentIndex(0);
        d.Diameter->setText(QStringLiteral("2.2"));
        d.Straight->setText(QStringLiteral("5.5"));
        d.FirstHead->setCurrentIndex(0);
        d.SecondHead->setCurrentIndex(0);
        d.Unit->setCurrentIndex(static_cast<int>(geom::Unit::Metre));
        d.OpenButton->click();
        ASSERT_TRUE(d.Measured()) << d.Status->text().toStdString();
        EXPECT_EQ(d.Measured()->pairs.size(), 19u);
        EXPECT_EQ(d.File->text(), "certificate.csv");
        ASSERT_EQ(d.Pairs->rowCount(), 19);
        EXPECT_EQ(d.Pairs->horizontalHeaderItem(1)->text(), "Level (m)");
        // Beside the guessed drum every pair misses; fitted, only the misread one is off.
        d.Fit->setChecked(true);
        ASSERT_TRUE(d.Fitted()) << d.Status->text().toStdString();
        for (const auto& e : d.Fitted()->estimates) {
            if (e.quantity == calibration::FitQuantity::Diameter) {
                EXPECT_NEAR(e.value, 2, 0.01);
            } else if (e.quantity == calibration::FitQuantity::Length) {
                EXPECT_NEAR(e.value, 6, 0.05);
            }
        }
        EXPECT_TRUE(d.FitSummary->text().startsWith("Diameter: 2"))
            << d.FitSummary->text().toStdString();
        for (int r = 0; r < 19; ++r) {
            const bool flagged = !d.Pairs->item(r, 4)->text().isEmpty();
            EXPECT_EQ(flagged, r == 4) << r << " " << d.Pairs->item(r, 4)->text().toStdString();
            EXPECT_EQ(d.Pairs->item(r, 2)->foreground().color() == QColor(190, 0, 0), r == 4);
        }
        EXPECT_EQ(d.Pairs->item(4, 4)->text(), "beyond 3 standard deviations");

        for (int from : {0, 1}) {
            d.From->setCurrentIndex(from);
            ASSERT_TRUE(d.DeviceTableButton->isEnabled()) << from;
            bool ran = false;
            d.deviceRunner = [&](ui::DeviceTableDialog& table) {
                ran = true;
                EXPECT_EQ(table.Source->currentText(),
                          from == 0 ? "Fitted vessel" : "Measured pairs");
                EXPECT_TRUE(table.Table()) << table.Status->text().toStdString();
                table.CloseButton->click();
            };
            d.DeviceTableButton->click();
            EXPECT_TRUE(ran);
        }
    });
    Open([](ui::CalibrationDialog& d) {
        EXPECT_TRUE(d.Fit->isChecked());
        EXPECT_EQ(d.Diameter->text(), "2.2");
        EXPECT_TRUE(d.Measured());  // the file is opened again
    });
    EXPECT_TRUE(boxes.shown.empty()) << LastBoxText(boxes.shown);
}

TEST_F(CalibrationTest, SaysWhyAFileGivesNoPairs) {
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("bad.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("level;volume\n0,1;1\n0,2;zwei\n0,3;3\n");
    file.close();
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        WriteSettings(chinese ? "1" : "0", "9");
        Start();
        files.open = path;
        Open([chinese](ui::CalibrationDialog& d) {
            d.OpenButton->click();
            EXPECT_FALSE(d.Measured());
            EXPECT_EQ(d.Status->text(), chinese ? "第 3 列第 2 欄:「zwei」不是數字。"
                                                : "Row 3, column 2: 'zwei' is not a number.");
            EXPECT_FALSE(d.DeviceTableButton->isEnabled());
        });
        files.open = QDir::current().absoluteFilePath(QStringLiteral("gone.csv"));
        Open([chinese](ui::CalibrationDialog& d) {
            d.OpenButton->click();
            EXPECT_TRUE(
                d.Status->text().startsWith(chinese ? "無法讀取檔案 " : "Cannot read the file "))
                << d.Status->text().toStdString();
        });
        item.reset();
        menu.reset();
        form.reset();
    }
}

}  // namespace
}  // namespace uitest
