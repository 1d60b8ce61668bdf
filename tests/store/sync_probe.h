// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches the syncs of this process. The test program that links sync_probe.cpp puts
// its own fsync and fdatasync in front of the C library's: each call is noted, with
// what it synced and what a watched file held at that moment, and then passed on.
#include <filesystem>
#include <string>
#include <vector>

namespace storetest {

struct SyncCall {
    std::string path;          // what the descriptor named when it was synced
    bool folder = false;       // a folder, not a file
    std::string watchedBytes;  // the watched file's bytes at that moment ("" if none)
};

// Notes the syncs while it lives (one at a time).
class SyncWatch {
  public:
    explicit SyncWatch(std::filesystem::path watched);
    ~SyncWatch();
    SyncWatch(const SyncWatch&) = delete;
    SyncWatch& operator=(const SyncWatch&) = delete;
    std::vector<SyncCall> Calls() const;
};

// From now on the process stops itself (SIGSTOP) when it syncs a regular file, before
// the sync: a child that saves is held there, its temporary written and not yet renamed.
void StopBeforeFileSync();

}  // namespace storetest
