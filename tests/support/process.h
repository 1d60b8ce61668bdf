// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running another program to its end and collecting what it printed: the poppler and
// printing tools, the packaging tools and the installed programs.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

struct ProgramRun {
    bool started = false;
    int exitCode = -1;  // -1: did not start, did not end normally, or timed out
    QByteArray out;
    QByteArray err;  // the reason when it did not start or timed out
};

ProgramRun RunProgram(
    const QString& program, const QStringList& arguments, int timeoutMs = 30000,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace testsupport
