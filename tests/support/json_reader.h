// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small strict JSON reader for the tests: it reads back what the exports write, so
// that a test checks the text as any JSON consumer would see it. Numbers keep their
// text, for reading them as float or double with from_chars.
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace jsontest {

struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    std::string text;  // a number's text or a string's UTF-8 bytes
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> members;  // in order

    const Value& operator[](std::string_view key) const {
        for (const auto& [name, value] : members) {
            if (name == key) return value;
        }
        throw std::runtime_error("no member " + std::string(key));
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& member : members) keys.push_back(member.first);
        return keys;
    }
};

class Reader {
  public:
    explicit Reader(std::string_view text) : s_(text) {}

    // The one value of the text; anything else than white space around it is an error.
    Value Document() {
        Value v = Parse();
        Space();
        if (p_ != s_.size()) Fail("text after the value");
        return v;
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at byte " + std::to_string(p_));
    }
    void Space() {
        while (p_ < s_.size() &&
               (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\n' || s_[p_] == '\r')) {
            ++p_;
        }
    }
    bool Take(std::string_view word) {
        if (s_.substr(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }
    Value Parse() {
        Space();
        if (p_ >= s_.size()) Fail("end of text");
        Value v;
        const char c = s_[p_];
        if (c == '{') {
            v.kind = Value::Kind::Object;
            ++p_;
            Space();
            if (Take("}")) return v;
            do {
                Space();
                if (p_ >= s_.size() || s_[p_] != '"') Fail("member name");
                std::string name = String();
                Space();
                if (!Take(":")) Fail("':'");
                v.members.emplace_back(std::move(name), Parse());
                Space();
            } while (Take(","));
            if (!Take("}")) Fail("'}'");
        } else if (c == '[') {
            v.kind = Value::Kind::Array;
            ++p_;
            Space();
            if (Take("]")) return v;
            do {
                v.items.push_back(Parse());
                Space();
            } while (Take(","));
            if (!Take("]")) Fail("']'");
        } else if (c == '"') {
            v.kind = Value::Kind::String;
            v.text = String();
        } else if (Take("null")) {
            v.kind = Value::Kind::Null;
        } else if (Take("true")) {
            v.kind = Value::Kind::Bool;
            v.boolean = true;
        } else if (Take("false")) {
            v.kind = Value::Kind::Bool;
        } else {
            v.kind = Value::Kind::Number;
            v.text = Number();
        }
        return v;
    }
    std::string Number() {
        const std::size_t start = p_;
        auto digits = [&] {
            const std::size_t from = p_;
            while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
            return p_ - from;
        };
        Take("-");
        if (Take("0")) {
        } else if (digits() == 0) {
            Fail("number");
        }
        if (Take(".") && digits() == 0) Fail("fraction digits");
        if (p_ < s_.size() && (s_[p_] == 'e' || s_[p_] == 'E')) {
            ++p_;
            if (!Take("+")) Take("-");
            if (digits() == 0) Fail("exponent digits");
        }
        return std::string(s_.substr(start, p_ - start));
    }
    unsigned Hex4() {
        if (p_ + 4 > s_.size()) Fail("\\u escape");
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[p_++];
            v <<= 4;
            if (c >= '0' && c <= '9') {
                v |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                v |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                v |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail("hex digit");
            }
        }
        return v;
    }
    static void Utf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    std::string String() {
        ++p_;  // the opening quote
        std::string out;
        for (;;) {
            if (p_ >= s_.size()) Fail("unterminated string");
            const unsigned char c = static_cast<unsigned char>(s_[p_++]);
            if (c == '"') return out;
            if (c < 0x20) Fail("raw control character in a string");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (p_ >= s_.size()) Fail("escape");
            const char e = s_[p_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t cp = Hex4();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (!Take("\\u")) Fail("lone high surrogate");
                        const unsigned low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF) Fail("bad low surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        Fail("lone low surrogate");
                    }
                    Utf8(out, cp);
                    break;
                }
                default:
                    Fail("unknown escape");
            }
        }
    }

    std::string_view s_;
    std::size_t p_ = 0;
};

inline Value Parse(std::string_view text) { return Reader(text).Document(); }

// A number's value read exactly from its text; NaN for a value that is no number, which no
// comparison takes for one.
inline double Number(const Value& v) {
    double d = std::numeric_limits<double>::quiet_NaN();
    if (v.kind == Value::Kind::Number)
        std::from_chars(v.text.data(), v.text.data() + v.text.size(), d);
    return d;
}

}  // namespace jsontest
