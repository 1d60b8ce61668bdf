// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace storetest {

namespace {

void WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n <= 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

ChildResult RunInChild(const std::function<std::string()>& action, unsigned watchdogSeconds,
                       const Identity* identity, mode_t mask) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(channel[0]);
        alarm(watchdogSeconds);
        std::string report;
        if (identity != nullptr &&
            (setgroups(identity->groups.size(), identity->groups.data()) != 0 ||
             setresgid(identity->gid, identity->gid, identity->gid) != 0 ||
             setresuid(identity->uid, identity->uid, identity->uid) != 0)) {
            report = std::string("cannot take on the identity: ") + std::strerror(errno);
        } else {
            umask(mask);
            try {
                report = action();
            } catch (const std::exception& e) {
                report = std::string("exception: ") + e.what();
            }
        }
        WriteAll(channel[1], report);
        _exit(0);
    }
    close(channel[1]);
    ChildResult result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(channel[0], buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        result.report.append(buffer, static_cast<std::size_t>(n));
    }
    close(channel[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    result.exited = WIFEXITED(status);
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

}  // namespace storetest
