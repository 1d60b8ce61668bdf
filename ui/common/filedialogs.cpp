// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "ui/common/usersettings.h"

namespace ui {
namespace {

const QString kFolderKey = QStringLiteral("exports/folder");

// A part of a file name: what no desktop's file name may hold becomes "_", runs of
// spaces one space, and no dot or space at either end.
QString CleanPart(const QString& part) {
    QString clean;
    for (const QChar c : part) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20 || c == QChar(0x7F)) {
            clean += u'_';
        } else {
            clean += c;
        }
    }
    clean = clean.simplified();
    while (!clean.isEmpty() && (clean.front() == u'.' || clean.front() == u' ')) clean.remove(0, 1);
    while (!clean.isEmpty() && (clean.back() == u'.' || clean.back() == u' ')) clean.chop(1);
    return clean;
}

}  // namespace

QString QtFileDialogs::SaveFileName(QWidget* parent, const SaveFileRequest& request) {
    QFileDialog dialog(parent, request.caption, request.suggestedFile, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.suffix);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

QString QtFileDialogs::OpenFileName(QWidget* parent, const OpenFileRequest& request) {
    QFileDialog dialog(parent, request.caption, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

QString ProposedFileName(const QString& tag, const QString& subject, const QDate& date,
                         const QString& suffix) {
    QStringList parts;
    for (const QString& part : {tag, subject, date.toString(Qt::ISODate)}) {
        const QString clean = CleanPart(part);
        if (!clean.isEmpty()) parts << clean;
    }
    // A file name is at most 255 bytes on the usual file systems.
    QString name = parts.join(u' ');
    while (name.toUtf8().size() > 200) name.chop(1);
    return name + u'.' + suffix;
}

QString ExportFolder(MessageBoxes& boxes, bool chinese) {
    const auto settings = OpenUserSettings(boxes, chinese);
    const QString last = SettingText(settings.get(), kFolderKey);
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

QString AskExportFile(FileDialogs& files, QWidget* parent, MessageBoxes& boxes, bool chinese,
                      const ExportFileQuestion& question) {
    const QString suggested =
        QDir(ExportFolder(boxes, chinese))
            .filePath(ProposedFileName(question.tag, question.subject, QDate::currentDate(),
                                       question.suffix));
    const QString path =
        files.SaveFileName(parent, {question.caption, suggested, question.filter, question.suffix});
    if (!path.isEmpty()) {
        if (const auto settings = OpenUserSettings(boxes, chinese)) {
            settings->setValue(kFolderKey, QFileInfo(path).absolutePath());
        }
    }
    return path;
}

}  // namespace ui
