// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's standard output: one reused buffer written with plain writes, every
// write checked. Output that cannot be written (a full disk, a closed standard output, a
// reader that went away) ends the companion with a message and status 74.
#include <string>
#include <string_view>

namespace cli {

inline constexpr int kWriteFailedExit = 74;

// Writes a text to standard error as it is.
void Complain(std::string_view text);

// Standard output through one reused buffer and plain writes. Every write is checked:
// the first that fails is kept, and nothing more is written after it.
class Output {
  public:
    static constexpr std::size_t kFlushAt = 1 << 16;

    Output() { buffer_.reserve(2 * kFlushAt); }

    std::string& Buffer() { return buffer_; }

    // Writes the buffer once it holds enough; false once a write has failed.
    bool Pass() { return buffer_.size() < kFlushAt ? error_ == 0 : Flush(); }

    // Writes all the buffer holds; false once a write has failed.
    bool Flush();

    // The message for a failed write on standard error, and its exit status.
    int Failed() const;

  private:
    std::string buffer_;
    int error_ = 0;
};

// A standard output closed by the caller (>&-) must fail every write, not be taken over
// by whatever the program opens next: /dev/null opened for reading stands in for it.
void HoldClosedStandardOutput();

}  // namespace cli
