// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_support.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace uitest {

QString ScriptedFileDialogs::SaveFileName(QWidget*, const ui::SaveFileRequest& request) {
    requests.push_back(request);
    return answer;
}

bool ScriptedReportForms::Ask(QWidget*, bool chinese, ui::ReportKind kind,
                              ui::ReportHeader& header) {
    offered.push_back(header);
    kinds.push_back(kind);
    offeredInChinese.push_back(chinese);
    if (!accept) return false;
    header = answers;
    return true;
}

QString RecordingReportPrinter::Print(const ui::Report& report, const QPageSize& pageSize) {
    printed.push_back(report);
    pageSizes.push_back(pageSize);
    return QStringLiteral("Test printer");
}

ui::ReportHeader SampleHeader() {
    return {.tagNumber = QStringLiteral("LT-4711"),
            .vessel = QStringLiteral("Brine tank T-12"),
            .location = QStringLiteral("Pump house north"),
            .instrument = QStringLiteral("Radar LR-200"),
            .preparedBy = QStringLiteral("J. Fischer"),
            .date = QDate(2024, 3, 9),
            .checkedBy = {}};
}

void TableMenuTest::SetUp() {
    WindowTest::SetUp();
    ASSERT_TRUE(config_.isValid());
    // The remembered answers go to the test's own folder, never to the user's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
    QGuiApplication::clipboard()->clear();
}

void TableMenuTest::TearDown() {
    menu.reset();  // before the window it serves
    WindowTest::TearDown();
}

ui::TForm1& TableMenuTest::StartWithMenu(const std::string& decimalSeparator) {
    ui::TForm1& w = Start();
    menu = std::make_unique<ui::TableMenu>(w, boxes, files, forms, reportPrinter, decimalSeparator);
    return w;
}

void TableMenuTest::Compute(const QStringList& texts) {
    QLineEdit* edits[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
    for (int k = 0; k < texts.size(); ++k) edits[k]->setText(texts[k]);
    form->BitBtn1->click();
}

QString TableMenuTest::CopiedTable() {
    QGuiApplication::clipboard()->clear();
    form->CopyTable1->trigger();
    return QGuiApplication::clipboard()->text();
}

QStringList CrLfLines(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

}  // namespace uitest
