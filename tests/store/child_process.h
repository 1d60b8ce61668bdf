// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a piece of a test in a child process: as another user, or under a watchdog that
// ends it should it hang.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace storetest {

struct ChildResult {
    bool exited = false;  // ended by returning, not by a signal
    int signal = 0;       // the signal that ended it
    std::string report;   // what the child's action returned
};

// A user to run as: numeric ids, no account needed.
struct Identity {
    uid_t uid;
    gid_t gid;                  // primary group
    std::vector<gid_t> groups;  // supplementary groups
};

// Forks; the child takes on `identity` (when given; needs root), sets the file-creation
// mask `umask`, and runs `action`, whose returned text it reports. A child still running
// after `watchdogSeconds` is ended by SIGALRM.
ChildResult RunInChild(const std::function<std::string()>& action, unsigned watchdogSeconds = 60,
                       const Identity* identity = nullptr, mode_t umask = 022);

}  // namespace storetest
