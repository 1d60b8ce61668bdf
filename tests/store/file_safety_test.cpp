// SPDX-License-Identifier: GPL-3.0-or-later
// The state files against what a folder can hold and what can happen to a save:
// things that are no regular file, saves killed midway or still running in another
// copy of the program, power cuts, and folders shared by a group of users.
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/error.h"
#include "calc/catalogue.h"
#include "child_process.h"
#include "error_text.h"
#include "store/statefiles.h"
#include "sync_probe.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using storetest::CrLf;
using storetest::ReadBytes;
using storetest::RunInChild;
using storetest::WriteBytes;
using testutil::ErrorText;

// Each test runs in a fresh working folder that holds an INF folder.
class FileSafety : public storetest::InfFolderTest<> {
  protected:
    // The names in INF.
    static std::set<std::string> Names() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Inf())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

// Lines that make a file of about `bytes` bytes, all tagged with `tag`.
store::LineBuffer Lines(char tag, std::size_t bytes = 2000) {
    store::LineBuffer buffer;
    for (std::size_t size = 0; size < bytes; size += 42) {
        buffer.Add(std::string(1, tag) + " line " + std::string(32, tag));
    }
    return buffer;
}

std::string Bytes(const store::LineBuffer& buffer) { return CrLf(buffer.Lines()); }

// ---------------------------------------------------------------- no regular file

void MakeFifo(const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }

void MakeSocket(const fs::path& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    ASSERT_LT(name.size(), sizeof address.sun_path);
    name.copy(address.sun_path, name.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd);  // the socket file stays
}

struct SpecialFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const SpecialFile kSpecialFiles[] = {
    {"FIFO", MakeFifo},
    {"link to a FIFO",
     [](const fs::path& path) {
         MakeFifo(path.string() + ".fifo");
         fs::create_symlink(path.filename().string() + ".fifo", path);
     }},
    {"link to /dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    {"link to /dev/null", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
    {"socket", MakeSocket},
    {"folder", [](const fs::path& path) { fs::create_directory(path); }},
};

// Every access of the program to a state file meets one that is no regular file: each is
// refused at once with the program's text, in a child that a watchdog ends should the
// access block or read without end.
TEST_F(FileSafety, WhatIsNoRegularFileIsRefusedAtOnce) {
    struct Access {
        const char* name;
        const char* file;
        std::function<void()> run;
        std::string error;
    };
    const std::string tankData = store::TankDataPath();
    const std::string settings = store::SettingsPath();
    const Access accesses[] = {
        {"LoadTankData", "TankData.txt",
         [] {
             store::LineBuffer buffer;
             calc::TankArray tanks;
             store::LoadTankData(buffer, tanks);
         },
         "Cannot open file " + tankData},
        {"SaveTankData", "TankData.txt",
         [] {
             store::LineBuffer buffer;
             store::SaveTankData(buffer, calc::TankArray{});
         },
         "Cannot create file " + tankData},
        {"ReadLanguageFlag", "INF.TXT",
         [] {
             store::LineBuffer buffer;
             bool chinese = false;
             store::ReadLanguageFlag(buffer, chinese);
         },
         "Cannot open file " + settings},
        {"ReadLastShape", "INF.TXT",
         [] {
             store::LineBuffer buffer;
             std::uint16_t shape = 0;
             store::ReadLastShape(buffer, shape);
         },
         "Cannot open file " + settings},
        {"WriteLanguageFlag", "INF.TXT",
         [] {
             store::LineBuffer buffer;
             store::WriteLanguageFlag(buffer, true);
         },
         "Cannot open file " + settings},
    };
    for (const SpecialFile& special : kSpecialFiles) {
        for (const Access& access : accesses) {
            SCOPED_TRACE(std::string(special.name) + " at " + access.file + ", " + access.name);
            fs::remove_all(Inf());
            fs::create_directory(Inf());
            special.make(Inf() / access.file);
            const auto result = RunInChild([&] { return ErrorText(access.run); }, 10);
            ASSERT_TRUE(result.exited)
                << "ended by signal " << result.signal << " (blocked or read without end)";
            EXPECT_EQ(result.report, access.error);
        }
    }
}

TEST_F(FileSafety, LinkToARegularFileIsReadAndItsTargetReplaced) {
    WriteBytes(Inf() / "real.txt", "1\r\n3\r\n");
    fs::create_symlink("real.txt", Inf() / "INF.TXT");
    store::LineBuffer buffer;
    std::uint16_t shape = 0;
    store::ReadLastShape(buffer, shape);
    EXPECT_EQ(shape, 3);
    store::WriteLastShape(buffer, 7);
    EXPECT_TRUE(fs::is_symlink(Inf() / "INF.TXT"));
    EXPECT_EQ(ReadBytes(Inf() / "real.txt"), "1\r\n7\r\n");
}

TEST_F(FileSafety, ReadingStopsAtTheFirstNul) {
    // A long file of NUL bytes (sparse, no room taken) loads as empty at once.
    WriteBytes(TankFile(), "");
    fs::resize_file(TankFile(), std::uintmax_t{64} << 30);
    store::LineBuffer buffer;
    buffer.Add("before");
    buffer.LoadFromFile(store::TankDataPath());
    EXPECT_EQ(buffer.Count(), 0);
}

// ---------------------------------------------------------------- interrupted saves

// Saves `buffer` in a child that the kernel kills midway: a file-size limit whose
// signal ends the process once the save has written 4 kB.
void SaveKilledMidway(const store::LineBuffer& buffer, const std::string& path) {
    const auto result = RunInChild([&]() -> std::string {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        return ErrorText([&] { buffer.SaveToFile(path); });
    });
    ASSERT_EQ(result.signal, SIGXFSZ) << "the save was not killed: " << result.report;
}

TEST_F(FileSafety, TemporariesOfKilledSavesGoWithTheNextSave) {
    const std::string path = store::TankDataPath();
    Lines('a').SaveToFile(path);
    for (int i = 0; i < 3; ++i) SaveKilledMidway(Lines('b', 50000), path);
    EXPECT_EQ(Bytes(Lines('a')), ReadBytes(TankFile())) << "a killed save changed the file";
    ASSERT_GT(Names().size(), 1u) << "the killed saves left no temporary behind";

    // Files that are no temporaries of this file's saves stay.
    const std::set<std::string> others = {"TankData.txt.bak", "TankData.txt.save-12-abcdefg",
                                          "TankData.txt.save-x-abcdef", "INF.TXT",
                                          "TankData.txt.orig.save-12-abcdef"};
    for (const std::string& name : others) WriteBytes(Inf() / name, "kept " + name);

    Lines('c').SaveToFile(path);
    std::set<std::string> expected = others;
    expected.insert("TankData.txt");
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(ReadBytes(TankFile()), Bytes(Lines('c')));
    for (const std::string& name : others) EXPECT_EQ(ReadBytes(Inf() / name), "kept " + name);
}

// Another copy of the program is in the middle of a save (its temporary written, not
// yet renamed) when this one saves: its temporary is left alone, and its save then
// completes.
TEST_F(FileSafety, ASaveInProgressElsewhereIsNeverTouched) {
    const std::string path = store::TankDataPath();
    Lines('a').SaveToFile(path);
    SaveKilledMidway(Lines('k', 50000), path);  // one stale temporary as well
    const std::set<std::string> withStale = Names();

    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        storetest::StopBeforeFileSync();
        const std::string error = ErrorText([&] { Lines('b').SaveToFile(path); });
        _exit(error == "(no error)" ? 0 : 1);
    }
    // Should the test stop early, the other save goes too.
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            if (pid <= 0) return;
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reaper{other};
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, WUNTRACED), other);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the other save did not get to its sync";
    std::set<std::string> held = Names();
    for (const std::string& name : withStale) held.erase(name);
    ASSERT_EQ(held.size(), 1u) << "the other save has no temporary";
    const std::string heldName = *held.begin();
    const std::string heldBytes = ReadBytes(Inf() / heldName);

    Lines('c').SaveToFile(path);
    EXPECT_EQ(ReadBytes(TankFile()), Bytes(Lines('c')));
    EXPECT_EQ(Names(), (std::set<std::string>{"TankData.txt", heldName}))
        << "the stale temporary stayed, or the running save's went";
    EXPECT_EQ(ReadBytes(Inf() / heldName), heldBytes);

    kill(other, SIGCONT);
    ASSERT_EQ(waitpid(other, &status, 0), other);
    reaper.pid = 0;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other save failed";
    EXPECT_EQ(ReadBytes(TankFile()), Bytes(Lines('b')));
    EXPECT_EQ(Names(), std::set<std::string>{"TankData.txt"});
}

// After a power cut the file is the old one or the new one: the new contents are on the
// disk before the rename puts them in place, and the rename itself is on the disk (the
// folder synced) before the save reports success.
TEST_F(FileSafety, SaveSyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    const std::string oldBytes = Bytes(Lines('a'));
    WriteBytes(TankFile(), oldBytes);
    const store::LineBuffer next = Lines('b');
    std::vector<storetest::SyncCall> calls;
    {
        storetest::SyncWatch watch(TankFile());
        next.SaveToFile(store::TankDataPath());
        calls = watch.Calls();
    }
    ASSERT_EQ(ReadBytes(TankFile()), Bytes(next));
    const std::string folder = fs::canonical(Inf()).string();
    const auto fileSynced = std::find_if(calls.begin(), calls.end(), [&](const auto& call) {
        return !call.folder && call.watchedBytes == oldBytes &&
               call.path.rfind(folder + "/TankData.txt", 0) == 0;
    });
    ASSERT_NE(fileSynced, calls.end()) << "no sync of the new contents before the rename";
    const auto folderSynced = std::find_if(fileSynced, calls.end(), [&](const auto& call) {
        return call.folder && call.path == folder && call.watchedBytes == Bytes(next);
    });
    EXPECT_NE(folderSynced, calls.end()) << "the folder was not synced after the rename";
}

// ---------------------------------------------------------------- a folder shared by a group

// Users without accounts: numeric ids that the test takes on in child processes.
constexpr gid_t kTeam = 61000;   // the group the folder is shared through
constexpr gid_t kOther = 61003;  // a second group both users are in
const storetest::Identity kAnna{61001, 61011, {kTeam, kOther}};
const storetest::Identity kBen{61002, 61012, {kTeam, kOther}};

struct Ownership {
    uid_t owner;
    gid_t group;
    mode_t mode;  // permission bits
};

Ownership OwnershipOf(const fs::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return {0, 0, 0};
    return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

bool operator==(const Ownership& a, const Ownership& b) {
    return a.owner == b.owner && a.group == b.group && a.mode == b.mode;
}

void PrintTo(const Ownership& o, std::ostream* out) {
    *out << "owner " << o.owner << ", group " << o.group << ", mode 0" << std::oct << o.mode
         << std::dec;
}

struct SharedRow {
    const char* name;
    mode_t folderMode;                 // the folder belongs to root and kTeam
    Ownership before;                  // the file as the first user left it
    const storetest::Identity* saver;  // nullptr: root saves
    Ownership after;                   // the file after the save
};

class SharedGroupSave : public FileSafety, public ::testing::WithParamInterface<SharedRow> {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "taking on other users needs root";
        FileSafety::SetUp();
        // The users must be able to reach the folder.
        fs::permissions(scratch_.Path(), fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read |
                                             fs::perms::others_exec);
        ASSERT_EQ(chown(Inf().c_str(), 0, kTeam), 0);
        ASSERT_EQ(chmod(Inf().c_str(), GetParam().folderMode), 0);
    }

    // Saves `tag`'s lines as `who` (root when nullptr) with the group-friendly mask 002;
    // the error text, or "(no error)".
    static std::string SaveAs(const storetest::Identity* who, char tag) {
        const std::string path = store::TankDataPath();
        const auto result = RunInChild(
            [&] { return ErrorText([&] { Lines(tag).SaveToFile(path); }); }, 60, who, 002);
        return result.exited ? result.report : "killed by signal " + std::to_string(result.signal);
    }
};

TEST_P(SharedGroupSave, KeepsGroupAndBitsSoTheNextUserCanSaveToo) {
    const SharedRow& row = GetParam();
    WriteBytes(TankFile(), Bytes(Lines('a')));
    ASSERT_EQ(chown(TankFile().c_str(), row.before.owner, row.before.group), 0);
    ASSERT_EQ(chmod(TankFile().c_str(), row.before.mode), 0);

    EXPECT_EQ(SaveAs(row.saver, 'b'), "(no error)");
    EXPECT_EQ(ReadBytes(TankFile()), Bytes(Lines('b')));
    EXPECT_EQ(OwnershipOf(TankFile()), row.after);

    // Both users go on saving in turn; the file keeps its group and bits throughout.
    for (const storetest::Identity* next : {&kAnna, &kBen, &kAnna}) {
        if ((row.after.mode & 0020) == 0 && next->uid != row.after.owner) continue;
        SCOPED_TRACE("user " + std::to_string(next->uid));
        EXPECT_EQ(SaveAs(next, 'c'), "(no error)");
        EXPECT_EQ(ReadBytes(TankFile()), Bytes(Lines('c')));
        EXPECT_EQ(OwnershipOf(TankFile()).group, row.after.group);
        EXPECT_EQ(OwnershipOf(TankFile()).mode, row.after.mode);
    }
    EXPECT_EQ(Names(), std::set<std::string>{"TankData.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SharedGroupSave,
    ::testing::Values(
        // Without the set-group-id bit a new file would take the saver's own group.
        SharedRow{
            "PlainGroupFolder", 0775, {kAnna.uid, kTeam, 0664}, &kBen, {kBen.uid, kTeam, 0664}},
        // With it, a new file would take the folder's group instead of the file's.
        SharedRow{"FileInASecondGroup",
                  02775,
                  {kAnna.uid, kOther, 0660},
                  &kBen,
                  {kBen.uid, kOther, 0660}},
        SharedRow{"OwnerSavesAGroupReadableFile",
                  02775,
                  {kAnna.uid, kTeam, 0640},
                  &kAnna,
                  {kAnna.uid, kTeam, 0640}},
        // Root may keep the owner as well.
        SharedRow{"RootKeepsTheOwner",
                  02775,
                  {kAnna.uid, kOther, 0664},
                  nullptr,
                  {kAnna.uid, kOther, 0664}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
