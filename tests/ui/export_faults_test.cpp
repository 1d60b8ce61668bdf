// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program exports, written as a careful user would meet it: a disk that
// fills while the file is written, a target that is a FIFO, a device node or a link to
// one, and a settings file that is no regular file or holds a huge answer. An export is
// written whole or not at all, says why when it is not, and never replaces what is no
// regular file.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "fifo_watch.h"
#include "table_support.h"
#include "test_support.h"
#include "ui/common/tedit.h"
#include "ui/common/usersettings.h"
#include "ui/dialogs/checkdialog.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/report/reportform.h"
#include "ui/window/tablemenu.h"

namespace uitest {
namespace {

namespace fs = std::filesystem;

// Larger than any export's first bytes, smaller than every export.
constexpr rlim_t kRoomForAFewBytes = 200;

class ExportFaultTest : public TableMenuTest {
  protected:
    void TearDown() override {
        item.reset();
        TableMenuTest::TearDown();
    }

    // The window on shape 10, computed, with its Table menu and the Device table item.
    void StartOnShape10() {
        WriteSettings("0", "10");
        ui::TForm1& w = StartWithMenu();
        item = std::make_unique<ui::DeviceTableItem>(w, boxes, files, forms, ".",
                                                     [this](ui::DeviceTableDialog& dialog) {
                                                         if (onDevice) onDevice(dialog);
                                                         dialog.CloseButton->click();
                                                     });
        Compute({"5", "2.5", "1.5", "0"});
        forms.answers = SampleHeader();
    }

    struct Export {
        const char* name;
        std::function<void()> run;
    };
    // The five exports, each of them into files.answer.
    std::vector<Export> Exports() {
        return {
            {"table CSV", [this] { form->ExportCsv1->trigger(); }},
            {"report PDF", [this] { form->ExportPdf1->trigger(); }},
            {"check CSV",
             [this] {
                 form->CheckExact1->trigger();
                 auto dialogs = form->findChildren<ui::CheckDialog*>();
                 ASSERT_EQ(dialogs.size(), 1);
                 dialogs.front()->ExportCsvButton->click();
                 delete dialogs.front();
             }},
            {"device CSV", [this] { Device([](auto& d) { d.ExportCsvButton->click(); }); }},
            {"device PDF", [this] { Device([](auto& d) { d.ExportReportButton->click(); }); }},
        };
    }
    void Device(const std::function<void(ui::DeviceTableDialog&)>& body) {
        onDevice = body;
        form->DeviceTable1->trigger();
        onDevice = nullptr;
    }

    std::unique_ptr<ui::DeviceTableItem> item;
    std::function<void(ui::DeviceTableDialog&)> onDevice;
};

// The files of the folder with their bytes: nothing added, nothing changed.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().filename()] = ReadBytes(entry.path());
    }
    return files;
}

// The disk fills midway through the write: the error box says so, the file that was
// there keeps its bytes, and no temporary or empty file is left beside it.
TEST_F(ExportFaultTest, AWriteThatFailsMidwayKeepsTheOldFileWhole) {
    StartOnShape10();
    const fs::path folder = fs::current_path() / "exports";
    fs::create_directory(folder);
    const fs::path target = folder / "table.csv";
    for (const Export& e : Exports()) {
        SCOPED_TRACE(e.name);
        WriteLines(target.string(), std::vector<std::string>(10, "the old table, line by line"));
        const auto before = FolderBytes(folder);
        files.answer = QString::fromStdString(target.string());
        boxes.shown.clear();
        {
            const storetest::FileSizeLimit limit(kRoomForAFewBytes);
            e.run();
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        ExpectErrorBox(boxes.shown[0], QStringLiteral("Stream write error."));
        EXPECT_EQ(FolderBytes(folder), before) << "a file changed, or a temporary was left";

        // With room again the same export replaces the file whole.
        boxes.shown.clear();
        e.run();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_GT(fs::file_size(target), kRoomForAFewBytes);
        EXPECT_EQ(FolderBytes(folder).size(), 1u);
    }
}

// A FIFO, a link to one and (for root) a device node as the export's target: refused
// with the reason, and left what they were.
TEST_F(ExportFaultTest, TargetsThatAreNoRegularFileAreRefusedAndLeftAsTheyAre) {
    StartOnShape10();
    const fs::path fifo = fs::current_path() / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = fs::current_path() / "link.csv";
    fs::create_symlink(fifo, link);
    std::vector<fs::path> targets{fifo, link};
    const fs::path node = fs::current_path() / "null.csv";
    if (::geteuid() == 0) {
        ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
        targets.push_back(node);
    }
    for (const Export& e : Exports()) {
        for (const fs::path& target : targets) {
            SCOPED_TRACE(std::string(e.name) + " onto " + target.filename().string());
            files.answer = QString::fromStdString(target.string());
            boxes.shown.clear();
            e.run();
            ASSERT_EQ(boxes.shown.size(), 1u);
            ExpectErrorBox(boxes.shown[0],
                           "Cannot create file " + files.answer +
                               ": it is no regular file (a folder, a device or a pipe), and is "
                               "left as it is.");
        }
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        if (::geteuid() == 0) {
            EXPECT_TRUE(fs::is_character_file(fs::symlink_status(node)));
        }
    }
}

// A settings file that is a FIFO (or a link to a device): the dialogs open at once on
// their defaults, nothing reads or replaces it, and the user is told once.
TEST_F(ExportFaultTest, ASettingsFileThatIsNoRegularFileIsNeitherReadNorReplaced) {
    const QString path = ui::UserSettingsPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    testsupport::FifoWatch fifo(path.toStdString());
    ASSERT_TRUE(fifo.Made());
    StartOnShape10();
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("report.pdf"));
    bool opened = false;
    Device([&](ui::DeviceTableDialog& d) {
        opened = true;
        EXPECT_TRUE(d.Table());
        d.ExportReportButton->click();
    });
    EXPECT_TRUE(opened);
    form->ExportPdf1->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u) << "said more than once, or an export failed";
    EXPECT_EQ(boxes.shown[0].text,
              "Your settings cannot be kept: " + QDir::toNativeSeparators(path) +
                  " is no regular file. The program goes on with its defaults.");
    EXPECT_TRUE(QFile::exists(files.answer));
    EXPECT_FALSE(fifo.Opened()) << "the settings file was read";
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path.toStdString())));
}

// A tag of 10 MB stored in the settings reaches the form held to the length the window
// lays out.
TEST_F(ExportFaultTest, AHugeRememberedAnswerIsShortened) {
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kestrom"),
                           QStringLiteral("Ostrelix"));
        settings.setValue(QStringLiteral("Report/tagNumber"), QString(10'000'000, u'7'));
        settings.setValue(QStringLiteral("Report/location"), QStringLiteral("Pump house"));
    }
    StartOnShape10();
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("report.pdf"));
    form->ExportPdf1->trigger();
    ASSERT_EQ(forms.offered.size(), 1u);
    EXPECT_EQ(forms.offered[0].tagNumber, QString(ui::kShownLength, u'7'));
    EXPECT_EQ(forms.offered[0].location, QStringLiteral("Pump house"));
}

// An answer pasted megabytes long into the report form is kept whole but laid out only in
// part, as the window's boxes do.
TEST_F(ExportFaultTest, TheReportFormKeepsAHugeAnswerWholeAndShowsItsBeginning) {
    ui::ReportHeader header = SampleHeader();
    header.vessel = QString(2'000'000, u'7');
    ui::ReportForm form(header, false, ui::ReportKind::SetPoints);
    form.grab();
    EXPECT_LE(form.Vessel->displayText().size(), ui::kShownLength);
    EXPECT_EQ(form.Header().vessel, header.vessel);
    EXPECT_EQ(form.Header().tagNumber, header.tagNumber);
}

}  // namespace
}  // namespace uitest
