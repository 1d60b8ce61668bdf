// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own settings (~/.config/Kestrom/Ostrelix.ini): what the report form and the
// dialogs remember between runs, never in INF/. The file is read and written only while
// it is a regular file (or a link to one) or missing: a FIFO there would make reading it
// wait forever, and writing through a link to a device would replace the device. With
// any other file there the program goes on with its defaults and keeps nothing.
#include <QSettings>
#include <QString>
#include <memory>

namespace ui {

class MessageBoxes;

// The settings file's path, found without reading any settings file of the program.
QString UserSettingsPath();

// The settings, or nothing when the file is there but is no regular file. The first
// time in a run that they cannot be kept, `boxes` says so (in Chinese when `chinese`).
std::unique_ptr<QSettings> OpenUserSettings(MessageBoxes& boxes, bool chinese);

// A remembered text, held to the length of the texts the window lays out: a text grown
// huge in the file never reaches a form whole.
QString SettingText(const QSettings* settings, const QString& key);

}  // namespace ui
