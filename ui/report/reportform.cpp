// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/reportform.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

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

}  // namespace

ReportHeader LoadReportHeader(const QDate& today, MessageBoxes& boxes, bool chinese) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(boxes, chinese);
    auto text = [&](const char* key) { return SettingText(settings.get(), Q(key)); };
    return {text(kTagNumber),  text(kVessel),     text(kLocation),
            text(kInstrument), text(kPreparedBy), today};
}

void SaveReportHeader(const ReportHeader& header, MessageBoxes& boxes, bool chinese) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(boxes, chinese);
    if (!settings) return;
    settings->setValue(Q(kTagNumber), header.tagNumber);
    settings->setValue(Q(kVessel), header.vessel);
    settings->setValue(Q(kLocation), header.location);
    settings->setValue(Q(kInstrument), header.instrument);
    settings->setValue(Q(kPreparedBy), header.preparedBy);
    settings->sync();
}

ReportForm::ReportForm(const ReportHeader& header, bool chinese, QWidget* parent)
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

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

ReportHeader ReportForm::Header() const {
    return {TagNumber->text(),  Vessel->text(),     Location->text(),
            Instrument->text(), PreparedBy->text(), Date->date()};
}

bool QtReportForms::Ask(QWidget* parent, bool chinese, ReportHeader& header) {
    ReportForm form(header, chinese, parent);
    form.setWindowModality(Qt::ApplicationModal);
    if (form.exec() != QDialog::Accepted) return false;
    header = form.Header();
    return true;
}

}  // namespace ui
