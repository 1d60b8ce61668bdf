// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/statefiles.h"

#include <iterator>

#include "base/error.h"
#include "calc/text.h"
#include "store/files.h"

namespace store {

namespace {

// The text split at CR LF, LF or CR. A final line without a line end is a line; a
// line end at the very end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < size) {
        std::size_t end = pos;
        while (end < size && data[end] != '\r' && data[end] != '\n') ++end;
        lines.emplace_back(data + pos, end - pos);
        pos = end;
        if (pos < size && data[pos] == '\r') ++pos;
        if (pos < size && data[pos] == '\n') ++pos;
    }
    return lines;
}

// The fields of a shape's record in file order: line k holds field k mod 5 of
// record k div 5.
constexpr std::string calc::Tank::*kFields[] = {
    &calc::Tank::Input1, &calc::Tank::Input2,     &calc::Tank::Input3,
    &calc::Tank::Input4, &calc::Tank::VolumeText,
};

constexpr int kFieldsPerTank = static_cast<int>(std::size(kFields));
static_assert(kFieldsPerTank == calc::kTankFields);
using calc::kTankDataLines;

constexpr int kFlagLine = 0;
constexpr int kShapeLine = 1;

}  // namespace

void LineBuffer::LoadFromFile(const std::string& path) {
    // The text ends at the first NUL byte: what follows it is not even read.
    lines_ = SplitLines(ReadRegularFile(path, /*untilNul=*/true));
}

void LineBuffer::SaveToFile(const std::string& path) const {
    std::string contents;
    std::size_t total = 0;
    for (const std::string& line : lines_) total += line.size() + 2;
    contents.reserve(total);
    for (const std::string& line : lines_) {
        contents += line;
        contents += "\r\n";
    }
    ReplaceRegularFile(path, contents);
}

const std::string& LineBuffer::Get(int k) const {
    if (k < 0 || k >= Count()) {
        throw ostrelix::Error(ostrelix::ErrorKind::ListIndex,
                              "List index out of bounds (" + std::to_string(k) + ")");
    }
    return lines_[static_cast<std::size_t>(k)];
}

// Replacing a line that does not exist is an error like reading it; the buffer and
// the file it came from stay as they were.
void LineBuffer::Put(int k, std::string text) {
    if (k < 0 || k >= Count()) {
        throw ostrelix::Error(ostrelix::ErrorKind::ListIndex,
                              "List index out of bounds (" + std::to_string(k) + ")");
    }
    lines_[static_cast<std::size_t>(k)] = std::move(text);
}

void LineBuffer::Add(std::string text) { lines_.push_back(std::move(text)); }

void LineBuffer::Clear() { lines_.clear(); }

int LineBuffer::Count() const { return static_cast<int>(lines_.size()); }

const std::vector<std::string>& LineBuffer::Lines() const { return lines_; }

std::string TankDataPath() { return calc::NativePath("INF", "TankData.txt"); }

std::string SettingsPath() { return calc::NativePath("INF", "INF.TXT"); }

void LoadTankData(LineBuffer& buffer, calc::TankArray& tanks) {
    buffer.LoadFromFile(TankDataPath());
    for (int k = 0; k < kTankDataLines; ++k) {
        tanks[static_cast<std::size_t>(k / kFieldsPerTank)].*kFields[k % kFieldsPerTank] =
            buffer.Get(k);
    }
}

void SaveTankData(LineBuffer& buffer, const calc::TankArray& tanks) {
    buffer.Clear();
    for (int k = 0; k < kTankDataLines; ++k) {
        buffer.Add(tanks[static_cast<std::size_t>(k / kFieldsPerTank)].*
                   kFields[k % kFieldsPerTank]);
    }
    buffer.SaveToFile(TankDataPath());
}

std::string FlagToText(std::uint8_t flag) { return std::to_string(static_cast<unsigned>(flag)); }

void ReadLanguageFlag(LineBuffer& buffer, bool& chineseMode) {
    buffer.LoadFromFile(SettingsPath());
    chineseMode = calc::TextToInteger(buffer.Get(kFlagLine)) != 0;
    buffer.Clear();
}

void WriteLanguageFlag(LineBuffer& buffer, bool chineseMode) {
    buffer.LoadFromFile(SettingsPath());
    buffer.Put(kFlagLine, FlagToText(chineseMode ? 1 : 0));
    buffer.SaveToFile(SettingsPath());
    buffer.Clear();
}

void ReadLastShape(LineBuffer& buffer, std::uint16_t& tankType) {
    buffer.LoadFromFile(SettingsPath());
    const std::int32_t number = calc::TextToInteger(buffer.Get(kShapeLine));
    tankType = static_cast<std::uint16_t>(static_cast<std::uint32_t>(number) & 0xFFFFu);
    buffer.Clear();
}

void WriteLastShape(LineBuffer& buffer, std::uint16_t tankType) {
    buffer.LoadFromFile(SettingsPath());
    buffer.Put(kShapeLine, std::to_string(static_cast<unsigned>(tankType)));
    buffer.SaveToFile(SettingsPath());
}

}  // namespace store
