// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync_probe.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace storetest {

namespace {

struct Probe {
    bool watching = false;
    std::filesystem::path watched;
    std::vector<SyncCall> calls;
    bool stopBeforeFileSync = false;
};

Probe& TheProbe() {
    static Probe probe;
    return probe;
}

using SyncFunction = int (*)(int);

SyncFunction Next(const char* name) {
    auto next = reinterpret_cast<SyncFunction>(dlsym(RTLD_NEXT, name));
    if (next == nullptr) abort();
    return next;
}

void Note(int fd) {
    Probe& probe = TheProbe();
    struct stat info {};
    const bool file = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (file && probe.stopBeforeFileSync) raise(SIGSTOP);
    if (!probe.watching) return;
    SyncCall call;
    char path[4096];
    const ssize_t length =
        readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    if (length > 0) call.path.assign(path, static_cast<std::size_t>(length));
    call.folder = S_ISDIR(info.st_mode);
    std::ifstream in(probe.watched, std::ios::binary);
    call.watchedBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    probe.calls.push_back(call);
}

}  // namespace

SyncWatch::SyncWatch(std::filesystem::path watched) {
    Probe& probe = TheProbe();
    if (probe.watching) throw std::logic_error("one SyncWatch at a time");
    probe.watched = std::move(watched);
    probe.calls.clear();
    probe.watching = true;
}

SyncWatch::~SyncWatch() { TheProbe().watching = false; }

std::vector<SyncCall> SyncWatch::Calls() const { return TheProbe().calls; }

void StopBeforeFileSync() { TheProbe().stopBeforeFileSync = true; }

}  // namespace storetest

extern "C" int fsync(int fd) {
    static const auto next = storetest::Next("fsync");
    storetest::Note(fd);
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto next = storetest::Next("fdatasync");
    storetest::Note(fd);
    return next(fd);
}
