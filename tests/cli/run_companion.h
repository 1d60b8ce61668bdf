// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the ostrelix-table companion as a program, with its standard input from a file
// and its standard output captured, full, closed or a pipe nobody reads.
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace clitest {

enum class Sink {
    Capture,   // a file, read back afterwards
    Full,      // /dev/full: every write fails with ENOSPC
    Closed,    // no standard output at all (>&-)
    NoReader,  // a pipe whose reading end is already closed: EPIPE
};

struct Run {
    int exitCode = -1;  // -1 when the program did not exit by itself
    int signal = 0;     // the signal that ended it, if one did
    std::string out, err;
    off_t inputRead = 0;  // how far the program read into its standard input
};

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The companion with `args` under the locale LC_ALL=`locale`. The child's SIGPIPE is
// reset to the default, so a program that did not handle it would die of it.
inline Run Companion(const std::vector<std::string>& args, const std::string& input = "",
                     Sink sink = Sink::Capture, const char* locale = "C") {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ostrelix-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    const int in = ::open((dir / "in").c_str(), O_RDONLY);
    const int out = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int pipeEnds[2] = {-1, -1};
    if (sink == Sink::NoReader && ::pipe(pipeEnds) == 0) ::close(pipeEnds[0]);

    std::vector<char*> argv{const_cast<char*>(OSTRELIX_TABLE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in, STDIN_FILENO);
        switch (sink) {
            case Sink::Capture:
                ::dup2(out, STDOUT_FILENO);
                break;
            case Sink::Full:
                ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
                break;
            case Sink::Closed:
                ::close(STDOUT_FILENO);
                break;
            case Sink::NoReader:
                ::dup2(pipeEnds[1], STDOUT_FILENO);
                break;
        }
        ::dup2(err, STDERR_FILENO);
        std::signal(SIGPIPE, SIG_DFL);
        ::setenv("LC_ALL", locale, 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Run r;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    r.inputRead = ::lseek(in, 0, SEEK_CUR);
    ::close(in);
    ::close(out);
    ::close(err);
    r.out = ReadAll(dir / "out");
    r.err = ReadAll(dir / "err");
    fs::remove_all(dir);
    return r;
}

}  // namespace clitest
