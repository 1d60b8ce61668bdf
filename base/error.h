// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's error: the text the user is shown, and what kind of failure it was.
// Every failure the program reports (a text that is no number, a missing file, a
// missing line, ...) is one of these. Callers decide by kind(), never by the text.
#include <stdexcept>
#include <string>

namespace ostrelix {

enum class ErrorKind {
    NotANumber,    // "'<text>' is not a valid floating point value"
    Overflow,      // "Floating point overflow"
    NotAnInteger,  // "'<text>' is not a valid integer value"
    CannotOpen,    // "Cannot open file <path>"
    CannotCreate,  // "Cannot create file <path>"
    StreamWrite,   // "Stream write error"
    ListIndex,     // "List index out of bounds (<k>)"
    Bitmap,        // "Bitmap image is not valid"
    Printer,       // the printer's failures
    OutOfMemory,   // "Out of memory"
    Other,
};

// text() is the whole text, also where it holds a NUL byte (a text typed or loaded
// may), which what() would cut short.
class Error : public std::runtime_error {
  public:
    Error(ErrorKind kind, const std::string& text)
        : std::runtime_error(text), kind_(kind), text_(text) {}
    ErrorKind kind() const { return kind_; }
    const std::string& text() const { return text_; }

  private:
    ErrorKind kind_;
    std::string text_;
};

}  // namespace ostrelix
