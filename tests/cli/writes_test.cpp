// SPDX-License-Identifier: GPL-3.0-or-later
// Output that cannot be written: a full disk, a closed standard output, a reader that
// went away. The companion says so on standard error and ends with status 74; a batch
// stops at the first failed write instead of computing the rest of its input.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "run_companion.h"

namespace {

using clitest::Companion;
using clitest::Sink;

std::string Expected(int error) {
    return std::string("ostrelix-table: cannot write to standard output: ") + std::strerror(error) +
           "\n";
}

TEST(CompanionWrites, FailedWritesEndWithAMessageAndStatus74) {
    // Many cases: far more output than any buffer holds.
    std::string cases;
    for (int k = 0; k < 200000; ++k) cases += "1\t2.5\t1.2\t3\t0\n";

    const struct {
        Sink sink;
        int error;
        const char* name;
    } sinks[] = {
        {Sink::Full, ENOSPC, "full disk"},
        {Sink::Closed, EBADF, "closed standard output"},
        {Sink::NoReader, EPIPE, "reader gone"},
    };
    const std::vector<std::vector<std::string>> single = {
        {"3", "2", "1.5", "3", "1"},
        {"--format=json", "3", "2", "1.5", "3", "1"},
        {"--format=csv", "3", "2", "1.5", "3", "1"},
        {"--format=tsv", "3", "2", "1.5", "3", "1"},
    };
    const std::vector<std::vector<std::string>> batch = {{"--batch"}, {"--format=json", "--batch"}};
    for (const auto& s : sinks) {
        SCOPED_TRACE(s.name);
        for (const auto& args : single) {
            const auto r = Companion(args, "", s.sink);
            EXPECT_EQ(r.signal, 0) << args[0];
            EXPECT_EQ(r.exitCode, 74) << args[0];
            EXPECT_EQ(r.err, Expected(s.error)) << args[0];
        }
        for (const auto& args : batch) {
            const auto r = Companion(args, cases, s.sink);
            EXPECT_EQ(r.signal, 0) << args[0];
            EXPECT_EQ(r.exitCode, 74) << args[0];
            EXPECT_EQ(r.err, Expected(s.error)) << args[0];
            // Stopped at the first failed write: most of the input was never read.
            EXPECT_LT(r.inputRead, static_cast<off_t>(cases.size() / 10)) << args[0];
        }
    }
}

TEST(CompanionWrites, ErrorsThatWriteNothingToStandardOutputKeepTheirStatus) {
    // Text mode reports these on standard error only, so a closed or full standard
    // output does not change them.
    for (const Sink sink : {Sink::Full, Sink::Closed, Sink::NoReader}) {
        const auto notANumber = Companion({"1", "3 m", "1", "1", "0"}, "", sink);
        EXPECT_EQ(notANumber.exitCode, 1);
        EXPECT_EQ(notANumber.err, "'3 m' is not a valid floating point value\n");
        const auto fault = Companion({"1", "1", "1", "0", "0"}, "", sink);
        EXPECT_EQ(fault.exitCode, 2);
        const auto usage = Companion({"0", "1", "1", "1", "1"}, "", sink);
        EXPECT_EQ(usage.exitCode, 64);
        // An empty batch writes nothing and succeeds.
        EXPECT_EQ(Companion({"--batch"}, "", sink).exitCode, 0);
    }
    // A complete batch into a file: every answer there, status 0.
    std::string cases;
    for (int k = 0; k < 20000; ++k) cases += "1\t2.5\t1.2\t3\t0\n";
    const auto r = Companion({"--batch"}, cases);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.inputRead, static_cast<off_t>(cases.size()));
    std::size_t lines = 0;
    for (const char c : r.out) lines += c == '\n';
    EXPECT_EQ(lines, 20000u);
}

}  // namespace
