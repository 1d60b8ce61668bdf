// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/reportform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/common/bytetext.h"
#include "ui/common/plaintext.h"
#include "ui/common/tedit.h"
#include "ui/common/texts.h"
#include "ui/common/usersettings.h"

namespace ui {

namespace {

// Keys of the remembered answers, in the group "Report".
constexpr const char* kTagNumber = "Report/tagNumber";
constexpr const char* kVessel = "Report/vessel";
constexpr const char* kLocation = "Report/location";
constexpr const char* kInstrument = "Report/instrument";
constexpr const char* kPreparedBy = "Report/preparedBy";
constexpr const char* kCheckedBy = "Report/checkedBy";
constexpr const char* kUnit = "Report/unit";
constexpr const char* kExactTable = "Report/exactTable";

}  // namespace

ReportHeader LoadReportHeader(const QDate& today, MessageBoxes& boxes, bool chinese) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(boxes, chinese);
    auto text = [&](const char* key) { return SettingText(settings.get(), Q(key)); };
    ReportHeader header{.tagNumber = text(kTagNumber),
                        .vessel = text(kVessel),
                        .location = text(kLocation),
                        .instrument = text(kInstrument),
                        .preparedBy = text(kPreparedBy),
                        .date = today,
                        .checkedBy = text(kCheckedBy)};
    header.unit = geom::ParseUnit(text(kUnit).toStdString()).value_or(geom::Unit::None);
    header.exactTable = text(kExactTable) == QStringLiteral("yes");
    return header;
}

void SaveReportHeader(const ReportHeader& header, MessageBoxes& boxes, bool chinese) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(boxes, chinese);
    if (!settings) return;
    settings->setValue(Q(kTagNumber), header.tagNumber);
    settings->setValue(Q(kVessel), header.vessel);
    settings->setValue(Q(kLocation), header.location);
    settings->setValue(Q(kInstrument), header.instrument);
    settings->setValue(Q(kPreparedBy), header.preparedBy);
    settings->setValue(Q(kCheckedBy), header.checkedBy);
    settings->setValue(Q(kUnit), Q(geom::UnitSymbol(header.unit)));
    settings->setValue(Q(kExactTable),
                       header.exactTable ? QStringLiteral("yes") : QStringLiteral("no"));
    settings->sync();
}

ReportForm::ReportForm(const ReportHeader& header, bool chinese, ReportKind kind, QWidget* parent)
    : QDialog(parent) {
    const InterfaceTexts& texts = Texts(chinese);
    setObjectName(QStringLiteral("ReportForm"));
    setWindowTitle(Q(texts.reportTitle));

    auto* form = new QFormLayout;
    auto makeEdit = [&](const char* name, const char* caption, const QString& text) {
        // Huge answers are kept whole but laid out only in part, as the window's boxes do.
        auto* edit = new TEdit(this);
        edit->setText(text);
        edit->setObjectName(Q(name));
        edit->setMinimumWidth(260);
        form->addRow(PlainLabel(this, Q(caption)), edit);
        return edit;
    };
    TagNumber = makeEdit("TagNumber", texts.tagNumber, header.tagNumber);
    Vessel = makeEdit("Vessel", texts.vessel, header.vessel);
    Location = makeEdit("Location", texts.location, header.location);
    Instrument = makeEdit("Instrument", texts.instrument, header.instrument);
    PreparedBy = makeEdit("PreparedBy", texts.preparedBy, header.preparedBy);
    Date = new QDateEdit(header.date, this);
    Date->setObjectName(QStringLiteral("Date"));
    Date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    Date->setCalendarPopup(true);
    form->addRow(PlainLabel(this, Q(texts.date)), Date);
    CheckedBy = makeEdit("CheckedBy", texts.report.checkedBy, header.checkedBy);
    Unit = new QComboBox(this);
    Unit->setObjectName(QStringLiteral("Unit"));
    Unit->addItem(Q(texts.device.noUnit));
    for (const geom::LengthUnitFacts& row : geom::kLengthUnits) {
        if (row.unit != geom::Unit::None) Unit->addItem(Q(row.symbol));
    }
    Unit->setCurrentIndex(static_cast<int>(header.unit));
    ExactTable = new QCheckBox(Q(texts.report.exactTable), this);
    ExactTable->setObjectName(QStringLiteral("ExactTable"));
    ExactTable->setChecked(header.exactTable);
    if (kind == ReportKind::SetPoints) {
        form->addRow(PlainLabel(this, Q(texts.report.unit)), Unit);
        form->addRow(QString(), ExactTable);
    } else {
        Unit->hide();
        ExactTable->hide();
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

ReportHeader ReportForm::Header() const {
    ReportHeader header{.tagNumber = TagNumber->text(),
                        .vessel = Vessel->text(),
                        .location = Location->text(),
                        .instrument = Instrument->text(),
                        .preparedBy = PreparedBy->text(),
                        .date = Date->date(),
                        .checkedBy = CheckedBy->text()};
    header.unit = static_cast<geom::Unit>(
        std::clamp(Unit->currentIndex(), 0, static_cast<int>(geom::kLengthUnits.size()) - 1));
    header.exactTable = ExactTable->isChecked();
    return header;
}

bool QtReportForms::Ask(QWidget* parent, bool chinese, ReportKind kind, ReportHeader& header) {
    ReportForm form(header, chinese, kind, parent);
    form.setWindowModality(Qt::ApplicationModal);
    if (form.exec() != QDialog::Accepted) return false;
    header = form.Header();
    return true;
}

}  // namespace ui
