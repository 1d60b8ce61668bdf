// SPDX-License-Identifier: GPL-3.0-or-later
// Table > Device table… driven as a technician drives it: the dialog opens on the
// selected shape with the texts now in the boxes, shows the known interpolation figures,
// refuses what no transmitter holds, remembers its choices outside INF/, and its copied
// table, CSV file and PDF report carry the table it shows; a transmitter simulated from
// the exported CSV misses the exact curve by the figure the dialog shows.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>

#include "calc/catalogue.h"
#include "fifo_watch.h"
#include "geom/vessel.h"
#include "print_support.h"
#include "table_support.h"
#include "test_support.h"
#include "test_vessels.h"
#include "transmitter.h"
#include "ui/chart/comparisonchart.h"
#include "ui/chart/devicechart.h"
#include "ui/chart/tchart.h"
#include "ui/chart/vesselpicture.h"
#include "ui/common/digitschoice.h"
#include "ui/common/filedialogs.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/dialogs/transmitterpart.h"
#include "ui/window/tablemenu.h"
#include "ui/window/tradiogroup.h"

namespace uitest {
namespace {

namespace fs = std::filesystem;
using std::numbers::pi;

class DeviceTableTest : public TableMenuTest {
  protected:
    void TearDown() override {
        item.reset();
        TableMenuTest::TearDown();
    }

    // Starts the window with the Table menu and the Device table item; decimalSeparator
    // reads and writes the numbers.
    ui::TForm1& StartWithItem(const std::string& decimalSeparator = ".") {
        ui::TForm1& w = StartWithMenu(decimalSeparator);
        item = std::make_unique<ui::DeviceTableItem>(
            w, boxes, files, forms, decimalSeparator,
            [this](ui::DeviceTableDialog& dialog) { drive(dialog); });
        return w;
    }

    // Opens the dialog from the menu; `body` drives it, then it is closed as its Close
    // button closes it.
    void Open(const std::function<void(ui::DeviceTableDialog&)>& body) {
        DriveDialog(form->DeviceTable1, drive, body);
    }

    // Types into the four boxes without pressing OK.
    void Type(const QStringList& texts) {
        QLineEdit* edits[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
        for (int k = 0; k < texts.size(); ++k) edits[k]->setText(texts[k]);
    }

    std::unique_ptr<ui::DeviceTableItem> item;
    std::function<void(ui::DeviceTableDialog&)> drive;
};

// The first number in a label's text, read with the given decimal separator.
double FirstNumber(const QLabel* label, QChar decimal = u'.') {
    const auto match =
        QRegularExpression(decimal == u',' ? QStringLiteral("(-?[0-9]+(,[0-9]+)?)")
                                           : QStringLiteral("(-?[0-9]+(\\.[0-9]+)?)"))
            .match(label->text());
    EXPECT_TRUE(match.hasMatch()) << label->text().toStdString();
    return QString(match.captured(1)).replace(decimal, u'.').toDouble();
}

// The share on the table's basis from the engine's own volumes.
std::function<double(double)> Share(const geom::Vessel& vessel, const geom::DeviceTable& table) {
    const double low = table.basis == geom::VolumeBasis::Span ? vessel.VolumeAt(table.spanLow) : 0;
    const double high = table.basis == geom::VolumeBasis::Span ? vessel.VolumeAt(table.spanHigh)
                                                               : vessel.TotalVolume();
    return
        [&vessel, low, high](double h) { return (vessel.VolumeAt(h) - low) / (high - low) * 100; };
}

void Choose(QComboBox* box, int index) { box->setCurrentIndex(index); }

// A lying drum typed into the dialog: diameter, straight length, heads.
void TypeDrum(ui::DeviceTableDialog& d, const QString& diameter, const QString& length) {
    Choose(d.Source, 1);
    d.Diameter->setText(diameter);
    d.Straight->setText(length);
    Choose(d.FirstHead, 0);
    Choose(d.SecondHead, 0);
}

// ---------------------------------------------------------------- opening

// Shape 9, a lying cylinder, with length 3 and diameter 2 typed but not computed: the
// dialog reads the texts as they stand, and nothing of the window changes.
TEST_F(DeviceTableTest, OpensOnTheSelectedShapeWithTheTextsInTheBoxes) {
    ui::TForm1& w = StartWithItem();
    ClickShape(9);
    Type({"3", "2", "", ""});
    const calc::Tank record = calc::Tanks[8];
    const ui::ChartContent chart = w.Chart1->Content();
    const auto inf = storetest::Snapshot(fs::current_path() / "INF");
    ASSERT_TRUE(w.DeviceTable1->isEnabled());
    EXPECT_EQ(w.DeviceTable1->text(), "&Device table…");

    Open([&](ui::DeviceTableDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Device table");
        EXPECT_EQ(d.Source->currentIndex(), 0);
        EXPECT_EQ(d.Source->currentText(),
                  w.RadioGroup1->Items().at(8) + QStringLiteral(", dimensions from the boxes"));
        EXPECT_TRUE(d.Diameter->isHidden());
        ASSERT_TRUE(d.Table() && d.Vessel());
        EXPECT_NEAR(d.Vessel()->TotalVolume(), 3 * pi, 1e-12);
        EXPECT_EQ(d.Rows->rowCount(), 21);
        EXPECT_EQ(d.Rows->columnCount(), 5);
        EXPECT_EQ(d.Rows->horizontalHeaderItem(3)->text(), "Volume %");
        EXPECT_EQ(d.Rows->item(20, 3)->text(), "100.000");
        EXPECT_EQ(d.WorstError->text().left(36), "Worst interpolation error: 0.272 poi");
        EXPECT_EQ(d.Equal21Error->text(), "21 equal points: 0.272 points");
        EXPECT_EQ(d.Chart->Content().points.size(), 21u);
        EXPECT_TRUE(d.Status->text().isEmpty());
        EXPECT_TRUE(d.CopyButton->isEnabled());
    });
    // Read, not stored: the record, the chart and INF/ are as they were.
    EXPECT_EQ(calc::Tanks[8].Input1, record.Input1);
    EXPECT_EQ(calc::Tanks[8].Input2, record.Input2);
    EXPECT_EQ(w.Edit1->text(), "3");
    EXPECT_EQ(w.Chart1->Content().foot, chart.foot);
    EXPECT_EQ(w.Chart1->Content().title, chart.title);
    EXPECT_EQ(storetest::Snapshot(fs::current_path() / "INF"), inf);
    EXPECT_TRUE(boxes.shown.empty());
}

// The published worst errors of equal spacing, as the dialog shows them (three
// decimals), for a lying cylinder (shape 9) and a sphere (shape 8).
TEST_F(DeviceTableTest, ShowsTheKnownInterpolationFigures) {
    StartWithItem();
    struct Case {
        int shape;
        QStringList texts;
        int points;
        const char* worst;
    };
    const Case cases[] = {
        {9, {"3", "2", "0", "0"}, 21, "0.272"},
        {9, {"3", "2", "0", "0"}, 32, "0.143"},
        {9, {"3", "2", "0", "0"}, 11, "0.744"},
        {8, {"2", "0", "0", "0"}, 21, "0.178"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + ", " + std::to_string(c.points));
        ClickShape(c.shape);
        Type(c.texts);
        Open([&](ui::DeviceTableDialog& d) {
            Choose(d.Source, 0);
            Choose(d.Spacing, 0);
            d.Points->setValue(c.points);
            ASSERT_TRUE(d.Table());
            EXPECT_EQ(d.Table()->rows.size(), static_cast<std::size_t>(c.points));
            EXPECT_TRUE(d.WorstError->text().contains(QStringLiteral(": ") + c.worst + " points"))
                << d.WorstError->text().toStdString();
        });
    }
}

// ---------------------------------------------------------------- refusals

// What a transmitter cannot hold is told in the dialog, in the interface's language;
// the buttons then have no table to act on.
TEST_F(DeviceTableTest, RefusesWhatATransmitterCannotHold) {
    StartWithItem();
    ClickShape(9);
    Type({"3", "2", "0", "0"});
    QString many;
    for (int i = 1; i <= 31; ++i) many += QString::number(i * 0.06) + u' ';
    struct Case {
        QString levels;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {"", "The list of levels is empty: type at least one level.",
         "液位清單是空的:請至少輸入一個液位。"},
        {"0.5; 1.5; 1.2",
         "The levels must rise from one to the next: level 3 (1.2) is not above level 2 (1.5).",
         "液位必須逐點上升:第 3 個液位 (1.2) 未高於第 2 個液位 (1.5)。"},
        {many, "A transmitter table holds 2 to 32 points, not 33.",
         "傳送器表格可容納 2 至 32 點,而非 33 點。"},
        {"0.5 2.5", "Level 2 (2.5) lies outside the span, which runs from 0 to 2.",
         "第 2 個液位 (2.5) 超出量程,量程為 0 至 2。"},
        {"0.5 x", "Levels 2: 'x' is not a valid floating point value.", nullptr},
    };
    for (bool chinese : {false, true}) {
        if (chinese) form->Sel_Lg1->trigger();
        for (const Case& c : cases) {
            if (chinese && c.chinese == nullptr) continue;
            SCOPED_TRACE(c.english);
            Open([&](ui::DeviceTableDialog& d) {
                Choose(d.Source, 0);
                Choose(d.Spacing, 2);
                d.Levels->setText(c.levels);
                EXPECT_FALSE(d.Table());
                EXPECT_EQ(d.Status->text(), QString::fromUtf8(chinese ? c.chinese : c.english));
                EXPECT_EQ(d.Rows->rowCount(), 0);
                EXPECT_FALSE(d.CopyButton->isEnabled());
                EXPECT_FALSE(d.ExportCsvButton->isEnabled());
                EXPECT_FALSE(d.ExportReportButton->isEnabled());
                // Two levels inside the span make a table again.
                d.Levels->setText(QStringLiteral("0.5 1.5"));
                ASSERT_TRUE(d.Table());
                EXPECT_EQ(d.Table()->rows.size(), 4u);
                EXPECT_TRUE(d.Status->text().isEmpty());
            });
        }
    }
    // Two points make a table; typing 33 is refused in words (the transmitter's limit) and
    // leaves 32, never 3.
    Open([this](ui::DeviceTableDialog& d) {
        EXPECT_EQ(d.Points->minimum(), 2);
        Choose(d.Spacing, 0);
        d.Points->setValue(2);
        ASSERT_TRUE(d.Table());
        ASSERT_EQ(d.Table()->rows.size(), 2u);
        EXPECT_EQ(d.Table()->rows[0].volumePercent, 0);
        EXPECT_EQ(d.Table()->rows[1].volumePercent, 100);
        d.Points->setFocus();
        d.Points->selectAll();
        QTest::keyClicks(d.Points, QStringLiteral("33"));
        EXPECT_EQ(d.Points->value(), 32);
        ASSERT_TRUE(d.Table());
        EXPECT_EQ(d.Table()->rows.size(), 32u);
        ASSERT_EQ(boxes.shown.size(), 1u);
        // In the interface's language (Chinese after the cases above).
        EXPECT_EQ(boxes.shown[0].text, "傳送器表格可容納 2 至 32 點,而非 33 點。");
        boxes.shown.clear();
    });
    EXPECT_TRUE(boxes.shown.empty());
}

// A vessel the dimensions do not describe, and a dimension that is no number.
TEST_F(DeviceTableTest, TellsWhyThereIsNoVessel) {
    StartWithItem();
    ClickShape(6);
    Type({"2", "1", "3", "0"});  // the shallow wall above the deep one
    Open([](ui::DeviceTableDialog& d) {
        Choose(d.Source, 0);
        EXPECT_FALSE(d.Table());
        EXPECT_TRUE(d.Status->text().startsWith("Height2, the wall at the shallow side"))
            << d.Status->text().toStdString();
        TypeDrum(d, QStringLiteral("2"), QStringLiteral("abc"));
        EXPECT_EQ(d.Status->text(), "Straight length: 'abc' is not a valid floating point value.");
        d.Straight->setText(QStringLiteral("3"));
        EXPECT_TRUE(d.Table());
    });
}

// A shape picture that is a FIFO is never waited on: the dialog opens with its table.
TEST_F(DeviceTableTest, AShapePictureThatIsAFifoIsNotWaitedOn) {
    StartWithItem();
    ClickShape(9);
    Type({"3", "2", "", ""});
    testsupport::FifoWatch fifo(fs::current_path() / calc::PicturePath(9));
    ASSERT_TRUE(fifo.Made());
    Open([](ui::DeviceTableDialog& d) { EXPECT_TRUE(d.Table()); });
    // Opened without waiting and refused as no regular file, like a state file.
    EXPECT_FALSE(fifo.Waited());
}

// A diameter typed as markup is quoted in the status line letter for letter; the picture
// it names is never opened, and every label of the dialog shows plain text.
TEST_F(DeviceTableTest, TheStatusLineQuotesMarkupAsText) {
    testsupport::FifoWatch fifo(fs::current_path() / "picture.fifo");
    ASSERT_TRUE(fifo.Made());
    const QString typed = QStringLiteral("<img src=") + QString::fromStdString(fifo.Path()) +
                          QStringLiteral("><b>2</b><h1>large</h1>");
    StartWithItem();
    ClickShape(9);
    Open([&](ui::DeviceTableDialog& d) {
        TypeDrum(d, typed, QStringLiteral("3"));
        d.grab();
        EXPECT_EQ(d.Status->text(),
                  "Diameter: '" + typed + "' is not a valid floating point value.");
        for (const QLabel* label : d.findChildren<QLabel*>()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    });
    EXPECT_FALSE(fifo.Opened()) << "the dialog read the picture a typed text names";
}

// The companion's one-ulp span and subnormal length in the dialog: refused with their
// reasons, never a table of two equal levels or a wrong share.
TEST_F(DeviceTableTest, RefusesSpansAndSizesBeyondTheNumbers) {
    StartWithItem();
    ClickShape(9);
    Open([&](ui::DeviceTableDialog& d) {
        TypeDrum(d, QStringLiteral("2"), QStringLiteral("3"));
        d.SpanLow->setText(QStringLiteral("1"));
        d.SpanHigh->setText(QStringLiteral("1.0000000000000002"));
        EXPECT_FALSE(d.Table());
        EXPECT_EQ(d.Status->text(),
                  "The span from 1 to 1.0000000000000002 is too narrow to hold 21 distinct "
                  "levels and volumes.");
        // A subnormal length: refused as out of range, never a share of 66.67 % at half
        // height.
        d.SpanLow->clear();
        d.SpanHigh->clear();
        d.Straight->setText(QStringLiteral("5e-324"));
        EXPECT_FALSE(d.Table());
        EXPECT_EQ(d.Status->text(),
                  "The dimensions are too large or too small to compute the volume of this "
                  "vessel.");
        // Numbers beyond the range of numbers are told as what they are.
        for (const char* huge : {"1e400", "1e5000"}) {
            d.Straight->setText(QString::fromLatin1(huge));
            EXPECT_EQ(d.Status->text(), "Straight length: Floating point overflow.");
        }
        d.Straight->setText(QString(32767, u'9'));
        EXPECT_EQ(d.Status->text(), "Straight length: Floating point overflow.");
        d.Straight->setText(QStringLiteral("1e-400"));
        EXPECT_EQ(d.Status->text(),
                  "The dimensions are too large or too small to compute the volume of this "
                  "vessel.");
        d.Straight->setText(QStringLiteral("1e-280"));
        ASSERT_TRUE(d.Table());
        EXPECT_NEAR(d.Table()->rows[10].volumePercent, 50, 1e-9);
    });
}

// ---------------------------------------------------------------- vessels and spans

// A standing vessel on a flanged and dished (ASME) bottom of diameter 108: the head's
// depth 18.288462280484797 is a point of every table, whatever its spacing.
TEST_F(DeviceTableTest, TheLevelsWhereTheShapeChangesArePoints) {
    StartWithItem();
    Open([](ui::DeviceTableDialog& d) {
        Choose(d.Source, 2);
        EXPECT_EQ(d.StraightLabel->text(), "Straight height");
        EXPECT_EQ(d.FirstHeadLabel->text(), "Bottom");
        d.Diameter->setText(QStringLiteral("108"));
        d.Straight->setText(QStringLiteral("100"));
        Choose(d.FirstHead, static_cast<int>(geom::HeadKind::AsmeFlangedDished));
        Choose(d.SecondHead, static_cast<int>(geom::HeadKind::Flat));
        EXPECT_FALSE(d.FirstDepth->isEnabled());
        for (int spacing : {0, 1}) {
            for (int points : {3, 5, 21, 32}) {
                Choose(d.Spacing, spacing);
                d.Points->setValue(points);
                ASSERT_TRUE(d.Table()) << d.Status->text().toStdString();
                ASSERT_EQ(d.Table()->rows.size(), static_cast<std::size_t>(points));
                int found = 0;
                for (const auto& row : d.Table()->rows) {
                    if (std::abs(row.level - 18.288462280484797) < 1e-9) ++found;
                }
                EXPECT_EQ(found, 1) << spacing << ", " << points;
                ASSERT_EQ(d.Chart->Content().shapeChanges.size(), 1u);
            }
        }
        // The picture is drawn from the typed dimensions with the span's ends.
        ASSERT_TRUE(d.Picture->Drawing());
        EXPECT_TRUE((d.Picture->Drawing()->vessel.kind == geom::VesselKind::Standing));
        EXPECT_EQ(d.Picture->Drawing()->vessel.diameter, 108);
    });
}

// A lying drum of diameter 2 with a span from 0.1 to 1.9: every row is the engine's
// volume at its level; the level at a volume % and the volume at a level answer from
// the same curve.
TEST_F(DeviceTableTest, SpanRowsAndLookUps) {
    StartWithItem();
    Open([](ui::DeviceTableDialog& d) {
        TypeDrum(d, QStringLiteral("2"), QStringLiteral("3"));
        Choose(d.Spacing, 1);
        d.Points->setValue(21);
        d.SpanLow->setText(QStringLiteral("0.1"));
        d.SpanHigh->setText(QStringLiteral("1.9"));
        ASSERT_TRUE(d.Table() && d.Vessel());
        const geom::DeviceTable& table = *d.Table();
        EXPECT_EQ(table.rows.front().level, 0.1);
        EXPECT_EQ(table.rows.back().level, 1.9);
        const auto share = Share(*d.Vessel(), table);
        for (const auto& row : table.rows) {
            EXPECT_EQ(row.volume, d.Vessel()->VolumeAt(row.level));
            EXPECT_NEAR(row.volume, 3 * testvessels::Segment(1, row.level), 1e-12);
            EXPECT_NEAR(row.volumePercent, share(row.level), 1e-12);
        }
        // Half full at half height, by symmetry; the 80 % level of the whole drum.
        d.PercentIn->setText(QStringLiteral("50"));
        EXPECT_NEAR(FirstNumber(d.LevelOut), 1, 1e-6);
        Choose(d.Basis, 1);
        d.PercentIn->setText(QStringLiteral("80"));
        const double level80 = FirstNumber(d.LevelOut);
        EXPECT_NEAR(testvessels::Segment(1, level80) / pi * 100, 80, 1e-4);
        d.LevelIn->setText(QStringLiteral("1"));
        EXPECT_EQ(d.VolumeOut->text(), "= 50.000 % = 4.712389");
        // What the vessel cannot answer is said, never its top or bottom instead.
        d.LevelIn->setText(QStringLiteral("50"));
        EXPECT_EQ(d.VolumeOut->text(),
                  "The level lies outside the vessel, whose levels run from 0 to 2.");
        d.LevelIn->setText(QStringLiteral("-0.1"));
        EXPECT_EQ(d.VolumeOut->text(),
                  "The level lies outside the vessel, whose levels run from 0 to 2.");
        d.PercentIn->setText(QStringLiteral("120"));
        EXPECT_EQ(d.LevelOut->text(),
                  "The vessel holds no such share: on this table's basis it runs from 0.000 % to "
                  "100.000 %.");
        d.PercentIn->setText(QStringLiteral("100"));
        EXPECT_EQ(d.LevelOut->text(), "= 2");
    });
}

// The extent of the wall's dark grey in a picture (not the span's green marks): its width
// over its height.
double DrawnProportion(const ui::VesselDrawing& drawing) {
    const QImage image = ui::VesselImage(drawing, QSize(800, 800));
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    return right < left ? 0.0 : double(right - left + 1) / double(bottom - top + 1);
}

// The picture is always of the kind now chosen: the vessel computed, drawn to scale (its
// outline as wide and high as the typed dimensions), or, while the inputs describe none,
// the kind's outline sketched; never the vessel chosen before.
TEST_F(DeviceTableTest, ThePictureIsAlwaysTheKindChosen) {
    StartWithItem();
    ClickShape(9);
    Open([&](ui::DeviceTableDialog& d) {
        TypeDrum(d, QStringLiteral("1"), QStringLiteral("4"));
        ASSERT_TRUE(d.Picture->Drawing());
        EXPECT_FALSE(d.Picture->Drawing()->sketch);
        EXPECT_EQ(d.Picture->Drawing()->vessel.kind, geom::VesselKind::Drum);
        // The wall's pen adds a few pixels across.
        EXPECT_NEAR(DrawnProportion(*d.Picture->Drawing()), 4.0, 0.16);
        for (const char* text : {"abc", "0", ""}) {
            d.Diameter->setText(QString::fromUtf8(text));
            ASSERT_TRUE(d.Picture->Drawing()) << text;
            EXPECT_TRUE(d.Picture->Drawing()->sketch) << "the previous drum is still drawn";
            EXPECT_EQ(d.Picture->Drawing()->vessel.kind, geom::VesselKind::Drum);
        }
        // A standing vessel, not yet typed: its outline, upright.
        Choose(d.Source, 2);
        ASSERT_TRUE(d.Picture->Drawing());
        EXPECT_TRUE(d.Picture->Drawing()->sketch);
        EXPECT_EQ(d.Picture->Drawing()->vessel.kind, geom::VesselKind::Standing);
        EXPECT_LT(DrawnProportion(*d.Picture->Drawing()), 1.0);
        d.Diameter->setText(QStringLiteral("2"));
        d.Straight->setText(QStringLiteral("3"));
        Choose(d.FirstHead, 0);
        Choose(d.SecondHead, 0);
        ASSERT_TRUE(d.Picture->Drawing());
        EXPECT_FALSE(d.Picture->Drawing()->sketch);
        EXPECT_NEAR(DrawnProportion(*d.Picture->Drawing()), 2.0 / 3.0, 0.03);
        // Back to the shape: its own picture, no drawing.
        Choose(d.Source, 0);
        EXPECT_FALSE(d.Picture->Drawing());
    });
}

// Before anything is typed into a drum's boxes the dialog says quietly what is still
// needed, never an error; a box that holds no number is an error once typed.
TEST_F(DeviceTableTest, NoErrorBeforeTyping) {
    StartWithItem();
    Open([](ui::DeviceTableDialog& d) {
        Choose(d.Source, 1);
        d.Diameter->clear();
        d.Straight->clear();
        Choose(d.FirstHead, static_cast<int>(geom::HeadKind::Ellipsoidal));
        d.FirstDepth->clear();
        EXPECT_TRUE(d.Status->text().isEmpty()) << d.Status->text().toStdString();
        EXPECT_EQ(d.Needed->text(), "Still needed: Diameter, Straight length, Left head depth.");
        d.Diameter->setText(QStringLiteral("2"));
        d.Straight->setText(QStringLiteral("3"));
        d.FirstDepth->setText(QStringLiteral("0.5"));
        ASSERT_TRUE(d.Table());
        EXPECT_TRUE(d.Needed->text().isEmpty());
        d.Diameter->setText(QStringLiteral("2x"));
        EXPECT_EQ(d.Status->text(), "Diameter: '2x' is not a valid floating point value.");
        // The depth box shows its hint whole.
        EXPECT_GE(d.SecondDepth->width(),
                  d.SecondDepth->fontMetrics().horizontalAdvance(d.SecondDepth->placeholderText()));
    });
}

// Rows are a line of text high: at the size the dialog takes on a 1600 x 900 screen a
// whole table of 21 rows shows; on a 1366 x 768 screen every column of a 32-row table in
// millimetres is as wide as its contents and none is cut.
TEST_F(DeviceTableTest, RowsAndColumnsShowWhole) {
    StartWithItem();
    ClickShape(9);
    Type({"6000", "2000", "0", "0"});
    Open([](ui::DeviceTableDialog& d) {
        Choose(d.Source, 0);
        Choose(d.Spacing, 0);
        d.Points->setValue(21);
        d.show();
        d.resize(1560, 860);
        QCoreApplication::processEvents();
        const int rowHeight = d.Rows->rowHeight(0);
        EXPECT_LE(rowHeight, d.Rows->fontMetrics().height() + 6);
        EXPECT_GE(d.Rows->viewport()->height(), 21 * rowHeight);

        Choose(d.Unit, 1);  // mm: the litres and cubic metres columns too
        d.Points->setValue(32);
        d.resize(1326, 728);
        QCoreApplication::processEvents();
        ASSERT_EQ(d.Rows->columnCount(), 7);
        int right = 0;
        for (int c = 0; c < d.Rows->columnCount(); ++c) {
            int contents = d.Rows->horizontalHeader()->sectionSizeHint(c);
            for (int r = 0; r < d.Rows->rowCount(); ++r) {
                contents = std::max(contents,
                                    d.Rows->sizeHintForIndex(d.Rows->model()->index(r, c)).width());
            }
            EXPECT_GE(d.Rows->columnWidth(c), contents) << "column " << c;
            right = d.Rows->columnViewportPosition(c) + d.Rows->columnWidth(c);
        }
        EXPECT_LE(right, d.Rows->viewport()->width()) << "the last column is cut";
    });
}

// A plain cylinder's straight lines are its exact curve: the difference strip holds zeros,
// not rounding noise blown up to a scale of 1e-14, and its scale is at least 0.01 point.
TEST_F(DeviceTableTest, NoNoiseInTheDifferencePlot) {
    StartWithItem();
    ClickShape(2);
    Type({"2", "3", "0", "0"});
    Open([](ui::DeviceTableDialog& d) {
        Choose(d.Source, 0);
        Choose(d.Spacing, 0);
        d.SpanLow->setText(QStringLiteral("0.1"));
        d.SpanHigh->setText(QStringLiteral("1.9"));
        ASSERT_TRUE(d.Table());
        const auto& differences = d.Chart->Content().difference;
        ASSERT_FALSE(differences.empty());
        for (const QPointF& p : differences) EXPECT_EQ(p.y(), 0.0) << p.x();
        EXPECT_EQ(ui::DifferenceScale(differences, 0.01), 0.01);

        // 11 points from 0.1 to 1.9: the levels a technician expects, in either digits;
        // every digit shows no rounding noise.
        d.Points->setValue(11);
        const QStringList expected{"0.1",  "0.28", "0.46", "0.64", "0.82", "1",
                                   "1.18", "1.36", "1.54", "1.72", "1.9"};
        for (int digits : {0, 1}) {
            d.Digits->List->setCurrentIndex(digits);
            QGuiApplication::clipboard()->clear();
            d.CopyButton->click();
            const QString copied = QGuiApplication::clipboard()->text();
            const QStringList lines = CrLfLines(copied);
            ASSERT_EQ(lines.size(), 12);
            QStringList levels;
            for (int i = 1; i <= 11; ++i) levels << lines[i].split(u'\t')[2];
            EXPECT_EQ(levels, expected) << digits;
            EXPECT_FALSE(copied.contains(QStringLiteral("e-1")) ||
                         copied.contains(QStringLiteral("0000000")))
                << copied.toStdString();
        }
    });
}

// The name an export is offered under: tag, subject and date, with what no file name may
// hold replaced, and parts left empty left out.
TEST(ExportFileName, TagSubjectAndDateCleaned) {
    const QDate day(2026, 12, 13);
    EXPECT_EQ(ui::ProposedFileName(QStringLiteral("LT-10234A"),
                                   QStringLiteral("Horizontal elliptical cylinder"), day,
                                   QStringLiteral("pdf")),
              "LT-10234A Horizontal elliptical cylinder 2026-12-13.pdf");
    EXPECT_EQ(ui::ProposedFileName(QStringLiteral(" LT/7:A*?\"<>|\\ "), QStringLiteral("Tank\t5"),
                                   day, QStringLiteral("csv")),
              "LT_7_A_______ Tank_5 2026-12-13.csv");
    EXPECT_EQ(ui::ProposedFileName(QString(), QStringLiteral(".."), day, QStringLiteral("csv")),
              "2026-12-13.csv");
}

// ---------------------------------------------------------------- taking the table out

// The exported CSV, read back by a transmitter simulated here, joined by straight lines:
// its worst miss against the exact curve is the figure the dialog shows.
TEST_F(DeviceTableTest, ATransmitterReadingTheCsvMissesByTheFigureShown) {
    for (const std::string decimal : {".", ","}) {
        SCOPED_TRACE("decimal separator " + decimal);
        StartWithItem(decimal);
        const QChar dec = QChar::fromLatin1(decimal[0]);
        const char field = decimal == "," ? ';' : ',';
        struct Case {
            std::function<void(ui::DeviceTableDialog&)> choose;
            const char* levelColumn;
        };
        const Case cases[] = {
            {[](ui::DeviceTableDialog& d) {
                 Choose(d.Source, 0);
                 Choose(d.Spacing, 0);
                 d.Points->setValue(21);
                 Choose(d.Unit, 0);
             },
             "Level"},
            {[dec](ui::DeviceTableDialog& d) {
                 TypeDrum(d, QStringLiteral("2000"), QStringLiteral("3000"));
                 Choose(d.FirstHead, static_cast<int>(geom::HeadKind::SemiEllipsoidal21));
                 Choose(d.SecondHead, static_cast<int>(geom::HeadKind::Hemispherical));
                 Choose(d.Spacing, 1);
                 d.Points->setValue(12);
                 Choose(d.Unit, 1);  // mm
                 d.SpanLow->setText(QStringLiteral("100"));
                 d.SpanHigh->setText(QString(QStringLiteral("1850.5")).replace(u'.', dec));
             },
             "Level (mm)"},
            {[](ui::DeviceTableDialog& d) {
                 Choose(d.Source, 2);
                 d.Diameter->setText(QStringLiteral("132"));
                 d.Straight->setText(QStringLiteral("80"));
                 Choose(d.FirstHead, static_cast<int>(geom::HeadKind::Torispherical));
                 d.DishF->setText(QStringLiteral("1"));
                 d.KnuckleK->setText(QStringLiteral("0"));
                 Choose(d.SecondHead, static_cast<int>(geom::HeadKind::Conical));
                 d.SecondDepth->setText(QStringLiteral("20"));
                 d.SpanLow->clear();
                 d.SpanHigh->clear();
                 Choose(d.Spacing, 2);
                 d.Levels->setText(QStringLiteral("10; 50; 90; 120"));
                 Choose(d.Basis, 1);
                 Choose(d.Unit, 4);  // in
             },
             "Level (in)"},
        };
        ClickShape(9);
        Type({"3", "2", "0", "0"});
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE("case " + std::to_string(++n));
            const QString path = QDir::current().absoluteFilePath(QStringLiteral("table.csv"));
            files.answer = path;
            Open([&](ui::DeviceTableDialog& d) {
                d.Digits->List->setCurrentIndex(1);  // every digit
                c.choose(d);
                if (n == 3) {
                    // A knuckle of no radius is no head: the status says so.
                    EXPECT_FALSE(d.Table());
                    EXPECT_FALSE(d.Status->text().isEmpty());
                    d.KnuckleK->setText(QString(QStringLiteral("0.06")).replace(u'.', dec));
                }
                ASSERT_TRUE(d.Table() && d.Vessel()) << d.Status->text().toStdString();
                d.ExportCsvButton->click();
                ASSERT_TRUE(QFile::exists(path));
                const auto points =
                    testsupport::ReadTransmitterCsv(storetest::ReadBytes(path.toStdString()), field,
                                                    decimal[0], c.levelColumn, "Volume %");
                ASSERT_EQ(points.size(), d.Table()->rows.size());
                const double simulated =
                    testsupport::TransmitterWorstMiss(points, Share(*d.Vessel(), *d.Table()));
                EXPECT_NEAR(simulated, d.Table()->worst.points, 1e-7);
                EXPECT_NEAR(simulated, FirstNumber(d.WorstError, dec), 0.0005);
            });
            QFile::remove(path);
        }
        EXPECT_TRUE(boxes.shown.empty()) << LastBoxText(boxes.shown);
        item.reset();
        menu.reset();
        form.reset();
    }
}

// Copy puts the header and every row on the clipboard, tab-separated with the locale's
// decimal separator, with every digit when chosen; an export that cannot be written leaves no file
// and shows the error box.
TEST_F(DeviceTableTest, CopyAndAFailedExport) {
    StartWithItem(",");
    ClickShape(8);
    Type({"2", "", "", ""});
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("missing/t.csv"));
    Open([&](ui::DeviceTableDialog& d) {
        Choose(d.Source, 0);
        Choose(d.Spacing, 1);
        d.Points->setValue(9);
        Choose(d.Unit, 3);                   // m
        d.Digits->List->setCurrentIndex(1);  // every digit
        QGuiApplication::clipboard()->clear();
        d.CopyButton->click();
        const QStringList lines = CrLfLines(QGuiApplication::clipboard()->text());
        ASSERT_EQ(lines.size(), 10);
        EXPECT_EQ(lines[0], "Point\tLevel %\tLevel (m)\tVolume %\tVolume (m³)\tVolume (L)");
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList cells = lines[i].split(u'\t');
            ASSERT_EQ(cells.size(), 6);
            const auto& row = d.Table()->rows[i - 1];
            EXPECT_NEAR(QString(cells[3]).replace(u',', u'.').toDouble(), row.volumePercent,
                        5e-15 * row.volumePercent);
            EXPECT_NEAR(QString(cells[2]).replace(u',', u'.').toDouble(), row.level,
                        5e-15 * row.level);
            EXPECT_FALSE(cells[4].contains(u'.'));
        }
        d.ExportCsvButton->click();
    });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Cannot create file")) << LastBoxText(boxes.shown);
    EXPECT_FALSE(QFile::exists(files.answer));
}

// The choices come back at the next opening, from the user's configuration, not INF/.
TEST_F(DeviceTableTest, RemembersItsChoicesOutsideInf) {
    StartWithItem();
    const auto inf = storetest::Snapshot(fs::current_path() / "INF");
    Open([](ui::DeviceTableDialog& d) {
        TypeDrum(d, QStringLiteral("2.5"), QStringLiteral("6"));
        Choose(d.FirstHead, static_cast<int>(geom::HeadKind::Ellipsoidal));
        d.FirstDepth->setText(QStringLiteral("0.4"));
        Choose(d.SecondHead, static_cast<int>(geom::HeadKind::Din28011));
        Choose(d.Spacing, 1);
        d.Points->setValue(17);
        d.SpanLow->setText(QStringLiteral("0.2"));
        Choose(d.Basis, 1);
        Choose(d.Unit, 2);
        // The standing vessel keeps its own dimensions.
        Choose(d.Source, 2);
        d.Diameter->setText(QStringLiteral("3"));
        d.Straight->setText(QStringLiteral("4"));
        Choose(d.Source, 1);
        EXPECT_EQ(d.Diameter->text(), "2.5");
        EXPECT_EQ(d.FirstDepth->text(), "0.4");
    });
    EXPECT_EQ(storetest::Snapshot(fs::current_path() / "INF"), inf);
    EXPECT_TRUE(QFileInfo::exists(ConfigDir() + QStringLiteral("/Kestrom/Ostrelix.ini")));
    Open([](ui::DeviceTableDialog& d) {
        EXPECT_EQ(d.Source->currentIndex(), 1);
        EXPECT_EQ(d.Diameter->text(), "2.5");
        EXPECT_EQ(d.Straight->text(), "6");
        EXPECT_EQ(d.FirstHead->currentIndex(), static_cast<int>(geom::HeadKind::Ellipsoidal));
        EXPECT_EQ(d.FirstDepth->text(), "0.4");
        EXPECT_EQ(d.SecondHead->currentIndex(), static_cast<int>(geom::HeadKind::Din28011));
        EXPECT_EQ(d.Spacing->currentIndex(), 1);
        EXPECT_EQ(d.Points->value(), 17);
        EXPECT_EQ(d.SpanLow->text(), "0.2");
        EXPECT_EQ(d.Basis->currentIndex(), 1);
        EXPECT_EQ(d.Unit->currentIndex(), 2);
        ASSERT_TRUE(d.Table());
        EXPECT_EQ(d.Table()->rows.size(), 17u);
        Choose(d.Source, 2);
        EXPECT_EQ(d.Diameter->text(), "3");
        EXPECT_EQ(d.Straight->text(), "4");
    });
}

// In the Chinese interface the item, the dialog and its columns are in Chinese.
// Settings of the version that kept head kinds as list numbers load as they were meant;
// once the dialog has saved them they hold the kinds' words.
TEST_F(DeviceTableTest, SettingsWithNumberedHeadKindsLoadAndAreKeptAsWords) {
    const QString file = ConfigDir() + QStringLiteral("/Kestrom/Ostrelix.ini");
    ASSERT_TRUE(QDir().mkpath(ConfigDir() + QStringLiteral("/Kestrom")));
    {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(
            "[DeviceTable]\nsource=1\ndrum\\diameter=2\ndrum\\straight=3\n"
            "drum\\first=8\ndrum\\second=4\ndrum\\secondDepth=0.5\n"
            "standing\\first=6\nstanding\\second=99\n");
    }
    StartWithItem();
    Open([](ui::DeviceTableDialog& d) {
        EXPECT_EQ(d.Source->currentIndex(), 1);
        EXPECT_EQ(d.FirstHead->currentText(), "ASME flanged and dished");
        EXPECT_EQ(d.SecondHead->currentText(), "Conical");
        EXPECT_EQ(d.SecondDepth->text(), "0.5");
        ASSERT_TRUE(d.Table());
        Choose(d.Source, 2);
        EXPECT_EQ(d.FirstHead->currentText(), "Torispherical DIN 28011");
        EXPECT_EQ(d.SecondHead->currentText(), "Flat") << "an unknown number is a flat end";
    });
    const QSettings saved(file, QSettings::IniFormat);
    EXPECT_EQ(saved.value(QStringLiteral("DeviceTable/drum/first")).toString(), "asme-fd");
    EXPECT_EQ(saved.value(QStringLiteral("DeviceTable/drum/second")).toString(), "conical");
    EXPECT_EQ(saved.value(QStringLiteral("DeviceTable/standing/first")).toString(), "din28011");
    EXPECT_EQ(saved.value(QStringLiteral("DeviceTable/standing/second")).toString(), "flat");
}

TEST_F(DeviceTableTest, SpeaksTheInterfacesLanguage) {
    WriteSettings("1", "9");
    ui::TForm1& w = StartWithItem();
    EXPECT_EQ(w.DeviceTable1->text(), "傳送器表格… &D");
    Type({"3", "2", "0", "0"});
    Open([](ui::DeviceTableDialog& d) {
        EXPECT_EQ(d.windowTitle(), "傳送器表格");
        Choose(d.Source, 0);
        ASSERT_TRUE(d.Table());
        EXPECT_EQ(d.Rows->horizontalHeaderItem(0)->text(), "點");
        EXPECT_EQ(d.Rows->horizontalHeaderItem(3)->text(), "容積 %");
        EXPECT_TRUE(d.WorstError->text().startsWith("最大內插誤差:0.272"))
            << d.WorstError->text().toStdString();
        EXPECT_EQ(d.Source->itemText(1), "臥式圓筒槽");
    });
    w.Sel_Lg1->trigger();
    EXPECT_EQ(w.DeviceTable1->text(), "&Device table…");
}

// The PDF report: the header, the vessel, the span and the interpolation error beside
// it, every row and the chart, on one page.
// Why the typed inputs describe no vessel, in Chinese when the interface is Chinese.
TEST_F(DeviceTableTest, TellsWhyThereIsNoVesselInChinese) {
    WriteSettings("1", "9");
    StartWithItem();
    Open([](ui::DeviceTableDialog& d) {
        TypeDrum(d, QStringLiteral("2"), QStringLiteral("0"));
        EXPECT_EQ(d.Status->text(), "兩端平板的臥式圓筒槽需要大於 0 的直筒長度。");
        Choose(d.Source, 2);
        d.Diameter->setText(QStringLiteral("2"));
        d.Straight->setText(QStringLiteral("1e-300"));
        EXPECT_EQ(d.Status->text(), "尺寸太大或太小,無法計算此容器的容積。");
        d.Straight->setText(QStringLiteral("3"));
        Choose(d.FirstHead, static_cast<int>(geom::HeadKind::Spherical));
        d.FirstDepth->setText(QStringLiteral("1.5"));
        EXPECT_EQ(d.Status->text(), "球冠形封頭的深度不能大於直徑的一半。");
    });
}

TEST_F(DeviceTableTest, TheReportCarriesTheVesselTheSpanAndTheError) {
    if (!MissingPdfTools().isEmpty())
        GTEST_SKIP() << "poppler-utils missing: " << MissingPdfTools().join(u' ').toStdString();
    StartWithItem();
    forms.answers = SampleHeader();
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("device.pdf"));
    files.answer = pdf;
    ClickShape(9);
    Type({"3", "2", "0", "0"});
    std::vector<QStringList> rows;
    QString worst;
    QString equal21;
    Open([&](ui::DeviceTableDialog& d) {
        Choose(d.Source, 0);
        Choose(d.Spacing, 1);
        d.Points->setValue(32);
        Choose(d.Unit, 3);  // m
        d.SpanLow->setText(QStringLiteral("0.1"));
        d.SpanHigh->setText(QStringLiteral("1.9"));
        ASSERT_TRUE(d.Table());
        for (int r = 0; r < d.Rows->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < d.Rows->columnCount(); ++c) cells << d.Rows->item(r, c)->text();
            rows.push_back(cells);
        }
        worst = d.WorstError->text();
        equal21 = d.Equal21Error->text();
        d.ExportReportButton->click();
    });
    ASSERT_TRUE(boxes.shown.empty()) << LastBoxText(boxes.shown);
    ASSERT_EQ(forms.offered.size(), 1u);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const QString text = PdfText(pdf);
    for (const QString& expected :
         {QStringLiteral("LT-4711"), QStringLiteral("Brine tank T-12"), worst, equal21,
          QStringLiteral("Span"), QStringLiteral("0.1 m to 1.9 m"), QStringLiteral("of the span"),
          QStringLiteral("Volume (m³)"), QStringLiteral("Exact curve")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
    }
    ASSERT_EQ(rows.size(), 32u);
    for (const QStringList& row : rows) {
        EXPECT_TRUE(text.contains(row.join(u' '))) << row.join(u' ').toStdString();
    }
    // The form did not ask for a unit: the dialog names it.
    EXPECT_EQ(forms.kinds[0], ui::ReportKind::Device);

    // A drum's dimensions carry the unit chosen.
    Open([&](ui::DeviceTableDialog& d) {
        TypeDrum(d, QStringLiteral("2"), QStringLiteral("6"));
        Choose(d.Unit, 3);  // m
        ASSERT_TRUE(d.Table());
        d.ExportReportButton->click();
    });
    ASSERT_TRUE(boxes.shown.empty()) << LastBoxText(boxes.shown);
    const QString drum = PdfText(pdf);
    for (const char* expected : {"Diameter = 2 m", "Straight length = 6 m"}) {
        EXPECT_TRUE(drum.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << drum.toStdString();
    }
}

// ---------------------------------------------------------------- the transmitter

// The wet-leg worked example in the Transmitter page: a standing cylinder 2 m across and
// 6 m high, product 850 kg/m³, a wet leg of 1100 kg/m³ from 5 m, span 0 to 4.5 m, the
// range values in mbar and the content in kilograms with two decimals.
void TypeWetLeg(ui::DeviceTableDialog& d) {
    Choose(d.Source, 2);
    d.Diameter->setText(QStringLiteral("6"));
    d.Straight->setText(QStringLiteral("6"));
    Choose(d.FirstHead, 0);
    Choose(d.SecondHead, 0);
    d.Diameter->setText(QStringLiteral("2"));
    Choose(d.Unit, 3);  // m
    d.SpanLow->setText(QStringLiteral("0"));
    d.SpanHigh->setText(QStringLiteral("4.5"));
    Choose(d.Spacing, 0);
    d.Points->setValue(3);
    ui::TransmitterPart& t = *d.Transmitter;
    Choose(t.Principle, 2);
    t.Density->setText(QStringLiteral("850"));
    Choose(t.LowSide, 2);  // wet leg
    t.LowTap->setText(QStringLiteral("5"));
    t.LegDensity->setText(QStringLiteral("1100"));
    Choose(t.PressureUnit, static_cast<int>(geom::PressureUnit::mbar));
    Choose(t.ContentAxis, static_cast<int>(geom::ContentUnit::Kilogram));
    Choose(t.Decimals, 3);  // 2
}

// The set-up in the dialog and in the report, in both languages: LRV -53936.575 Pa and URV
// -16426.13875 Pa in mbar with seven digits as shown; each row's pressure and mass in two
// decimals; every value typed appears in the report with its unit.
TEST_F(DeviceTableTest, TransmitterSetUpInTheDialogAndTheReport) {
    if (!MissingPdfTools().isEmpty())
        GTEST_SKIP() << "poppler-utils missing: " << MissingPdfTools().join(u' ').toStdString();
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        WriteSettings(chinese ? "1" : "0", "9");
        StartWithItem();
        forms.answers = SampleHeader();
        const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("setup.pdf"));
        files.answer = pdf;
        std::vector<QStringList> rows;
        QString figures;
        Open([&](ui::DeviceTableDialog& d) {
            TypeWetLeg(d);
            ASSERT_TRUE(d.Instrument()) << d.SetUpFigures->text().toStdString();
            figures = d.SetUpFigures->text();
            // LRV and URV, each followed by its unit.
            QList<double> values;
            for (const auto& m :
                 QRegularExpression(QStringLiteral("(-?[0-9.]+) mbar")).globalMatch(figures)) {
                values << m.captured(1).toDouble();
            }
            ASSERT_EQ(values.size(), 2) << figures.toStdString();
            EXPECT_NEAR(values[0], -539.36575, 1e-4);
            EXPECT_NEAR(values[1], -164.2613875, 1e-4);
            EXPECT_FALSE(d.SetUpWarnings->isVisibleTo(&d)) << d.SetUpWarnings->text().toStdString();
            ASSERT_EQ(d.Rows->rowCount(), 3);
            for (int r = 0; r < 3; ++r) {
                QStringList cells;
                for (int c = 0; c < d.Rows->columnCount(); ++c) cells << d.Rows->item(r, c)->text();
                rows.push_back(cells);
            }
            // Row 2 at 2.25 m: 850 x 9.80665 x 2.25 - 1100 x 9.80665 x 5 Pa = -351.8136
            // mbar; the mass of pi x 2.25 m³ of product 6008.296 kg.
            EXPECT_EQ(rows[1].mid(rows[1].size() - 2),
                      (QStringList{QStringLiteral("-351.81"), QStringLiteral("6008.30")}));
            d.ExportReportButton->click();
        });
        ASSERT_TRUE(boxes.shown.empty()) << LastBoxText(boxes.shown);
        const QString text = PdfText(pdf);
        const QStringList expected = chinese
                                         ? QStringList{"傳送器設定",
                                                       "壓力 (靜壓、差壓)",
                                                       "液體密度: 850 kg/m³",
                                                       "低壓側: 濕腿",
                                                       "低壓側取壓口高度: 5 m",
                                                       "濕腿液體密度: 1100 kg/m³",
                                                       "重力加速度,m/s²: 9.80665",
                                                       "壓力單位: mbar",
                                                       "容量軸: kg",
                                                       "可接受小數位數: 2",
                                                       figures.section(QStringLiteral("   "), 0, 0),
                                                       figures.section(QStringLiteral("   "), 1, 1),
                                                       "壓力 (mbar)",
                                                       "容量 (kg)"}
                                         : QStringList{"Transmitter set-up",
                                                       "Measures: Pressure (hydrostatic,",
                                                       "Product density: 850 kg/m³",
                                                       "Low side: Wet leg",
                                                       "Low-side tap height: 5 m",
                                                       "Wet leg liquid density: 1100 kg/m³",
                                                       "Gravity, m/s²: 9.80665",
                                                       "Transmitter height: 0 m",
                                                       "High-side tap height: 0 m",
                                                       "Pressure unit: mbar",
                                                       "Content axis: kg",
                                                       "Decimals accepted: 2",
                                                       figures.section(QStringLiteral("   "), 0, 0),
                                                       figures.section(QStringLiteral("   "), 1, 1),
                                                       "Pressure (mbar)",
                                                       "Content (kg)"};
        EXPECT_TRUE(figures.contains(chinese ? "量程下限值 (LRV): " : "Lower range value (LRV): "))
            << figures.toStdString();
        for (const QString& e : expected) {
            EXPECT_TRUE(text.contains(e)) << e.toStdString() << "\n" << text.toStdString();
        }
        for (const QStringList& row : rows) {
            EXPECT_TRUE(text.contains(row.join(u' '))) << row.join(u' ').toStdString();
        }
        item.reset();
        menu.reset();
        form.reset();
    }
}

// What the Transmitter page still needs is said quietly and the table stays in %; a wrong
// value is said in red; a radar whose span reaches into its blocking distance is warned
// of; the choices come back when the dialog opens again.
TEST_F(DeviceTableTest, TransmitterNeedsWarningsAndRemembers) {
    StartWithItem();
    Open([](ui::DeviceTableDialog& d) {
        TypeWetLeg(d);
        ui::TransmitterPart& t = *d.Transmitter;
        t.LegDensity->clear();
        EXPECT_FALSE(d.Instrument());
        ASSERT_TRUE(d.Table());
        EXPECT_EQ(d.SetUpFigures->text(), "Still needed: the wet leg's liquid density.");
        EXPECT_EQ(d.Rows->columnCount(), 6);  // no pressure or content columns
        t.LegDensity->setText(QStringLiteral("-1"));
        EXPECT_EQ(d.SetUpWarnings->text(), "Wet leg liquid density must be above 0.");
        t.LegDensity->setText(QStringLiteral("1100"));
        Choose(d.Unit, 0);
        EXPECT_EQ(d.SetUpFigures->text(),
                  "Pressures, volumes in units and masses need the length unit named.");
        Choose(d.Unit, 3);
        ASSERT_TRUE(d.Instrument());

        // A radar 4.6 m up, blocking 0.3 m: E 4.6 m, F 4.5 m, margin 0.1 m, inside.
        Choose(t.Principle, 1);
        Choose(t.ContentAxis, 0);
        Choose(t.LevelAxis, 2);
        t.Reference->setText(QStringLiteral("4.6"));
        t.Blocking->setText(QStringLiteral("0.3"));
        ASSERT_TRUE(d.Instrument());
        EXPECT_EQ(d.SetUpFigures->text(),
                  "Empty distance E: 4.6 m   Full span F: 4.5 m   Margin to the blocking "
                  "distance: 0.1 m");
        EXPECT_TRUE(
            d.SetUpWarnings->text().startsWith("Warning: the span's 100 % level lies "
                                               "closer to the reference point"))
            << d.SetUpWarnings->text().toStdString();
        // The distance column: 4.6 m down to 0.1 m, in two decimals.
        const int last = d.Rows->columnCount() - 1;
        ASSERT_EQ(d.Rows->rowCount(), 3);
        EXPECT_EQ(d.Rows->horizontalHeaderItem(last)->text(), "Distance (m)");
        EXPECT_EQ(d.Rows->item(0, last)->text(), "4.60");
        EXPECT_EQ(d.Rows->item(1, last)->text(), "2.35");
        EXPECT_EQ(d.Rows->item(2, last)->text(), "0.10");
    });
    Open([](ui::DeviceTableDialog& d) {
        ui::TransmitterPart& t = *d.Transmitter;
        EXPECT_EQ(t.Principle->currentIndex(), 1);
        EXPECT_EQ(t.Reference->text(), "4.6");
        EXPECT_EQ(t.Density->text(), "850");
        EXPECT_EQ(t.PressureUnit->currentText(), "mbar");
        EXPECT_EQ(t.Decimals->currentText(), "2");
        EXPECT_TRUE(d.Instrument());
    });
}

// A standing vessel on a concave bottom and a drum whose two torispherical ends have radii
// of their own: the dialog's vessel is the engine's (the published concave value), each
// end's radii are typed in a pair named by its head, and both come back when the dialog
// opens again.
TEST_F(DeviceTableTest, ConcaveBottomsAndEndsOfTheirOwn) {
    StartWithItem();
    Open([](ui::DeviceTableDialog& d) {
        Choose(d.Source, 2);
        d.Diameter->setText(QStringLiteral("113"));
        d.Straight->setText(QStringLiteral("113"));
        Choose(d.FirstHead, static_cast<int>(geom::HeadKind::Conical));
        d.FirstDepth->setText(QStringLiteral("33"));
        Choose(d.SecondHead, 0);
        EXPECT_TRUE(d.ConcaveBottom->isVisibleTo(&d));
        d.ConcaveBottom->setChecked(true);
        ASSERT_TRUE(d.Vessel());
        EXPECT_EQ(d.Vessel()->Height(), 113);
        EXPECT_NEAR(d.Vessel()->VolumeAt(15) / 231, 251.15825565795188, 251.16e-9);
        ASSERT_TRUE(d.Picture->Drawing());
        EXPECT_TRUE(d.Picture->Drawing()->vessel.first.concave);

        Choose(d.Source, 1);
        EXPECT_FALSE(d.ConcaveBottom->isVisibleTo(&d));
        d.Diameter->setText(QStringLiteral("108"));
        d.Straight->setText(QStringLiteral("156"));
        const int torispherical = static_cast<int>(geom::HeadKind::Torispherical);
        Choose(d.FirstHead, torispherical);
        Choose(d.SecondHead, 0);
        EXPECT_FALSE(d.SecondDishF->isVisibleTo(&d));
        EXPECT_EQ(d.DishLabel->text(), "Dish radius f × D");
        Choose(d.SecondHead, torispherical);
        ASSERT_TRUE(d.SecondDishF->isVisibleTo(&d));
        EXPECT_EQ(d.SecondDishLabel->text(), "Dish radius f × D, Right head");
        d.DishF->setText(QStringLiteral("1"));
        d.KnuckleK->setText(QStringLiteral("0.06"));
        d.SecondDishF->setText(QStringLiteral("0.8"));
        d.SecondKnuckleK->setText(QStringLiteral("0.154"));
        ASSERT_TRUE(d.Vessel());
        // Half of the published ASME drum and half of the DIN 28013 drum.
        const geom::Built built =
            geom::LyingDrum(108, 156, {geom::HeadKind::Din28013}, {geom::HeadKind::Din28013});
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<geom::Vessel>>(built));
        const auto& din = std::get<std::unique_ptr<geom::Vessel>>(built);
        EXPECT_NEAR(d.Vessel()->VolumeAt(36), (2028.626670842139 * 231 + din->VolumeAt(36)) / 2,
                    1e-9 * din->VolumeAt(36));
    });
    Open([](ui::DeviceTableDialog& d) {
        EXPECT_EQ(d.SecondDishF->text(), "0.8");
        EXPECT_EQ(d.SecondKnuckleK->text(), "0.154");
        Choose(d.Source, 2);
        EXPECT_TRUE(d.ConcaveBottom->isChecked());
    });
}

}  // namespace
}  // namespace uitest
