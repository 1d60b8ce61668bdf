// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A FIFO that tells whether anybody opened it for reading, and whether a reader stayed to
// wait for data. A text such as "<img src=PATH>" read as markup makes Qt open PATH;
// opening a FIFO for reading blocks until a writer comes, and reading it until the
// writer goes. The watch polls for a reader from a thread of its own; when one appears
// it records it, keeps the writing end open for half a second and looks whether a reader
// is still there (one that opens without waiting and refuses what is no regular file has
// gone by then), then closes it, so that a reader sees the end of the file and the test
// goes on to fail instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace testsupport {

class FifoWatch {
  public:
    explicit FifoWatch(const std::filesystem::path& path) : path_(path) {
        std::filesystem::remove(path_);
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        watcher_ = std::thread([this] {
            while (!stop_) {
                // Opening for writing without blocking succeeds only while a reader has
                // the FIFO open (or waits in its open).
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    const int again = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                    if (again >= 0) {
                        waited_ = true;
                        ::close(again);
                    }
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~FifoWatch() {
        stop_ = true;
        watcher_.join();
        std::filesystem::remove(path_);
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool Made() const { return made_; }
    bool Opened() const { return opened_; }
    bool Waited() const { return waited_; }
    std::string Path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::atomic<bool> waited_{false};
    std::thread watcher_;
};

}  // namespace testsupport
