/*
 * Reads text input under size limits and prepares pieces of it for parsing and for messages.
 * TextLineReader pulls bytes from the stream buffer, refuses control bytes and oversized input
 * while a line is still coming in, and checks the finished line as UTF-8. The first failure is
 * kept and ends the reading for good. The file helpers either return an error text or print it and
 * throw the exit code, and the word and quoting helpers work on views into the caller's text.
 */
#include "InputText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Longer values are cut in messages.
constexpr std::size_t kQuotedLength = 60;
// Holds "\r" but no "\n", as the reader hands out lines with their line end already removed.
constexpr std::string_view kBlanks = " \t\r";

// Continuation bytes have the top bits 10, which is the range 0x80 to 0xBF.
bool IsContinuationByte(unsigned char a_Byte) {
    return (a_Byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence a_Text starts with; 0 when it is none.
std::size_t Utf8SequenceLength(std::string_view a_Text) {
    // Reads the first byte without a size check, so a_Text must not be empty; FindNonText calls it
    // only while bytes are left.
    const auto lead = static_cast<unsigned char>(a_Text[0]);
    std::size_t length = 0;
    // The lowest code point that needs this many bytes. A smaller result means the sequence is
    // longer than it had to be.
    unsigned int smallest = 0;
    unsigned int code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        smallest = 0x80;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        smallest = 0x800;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        smallest = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (a_Text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(a_Text[i]);
        if (!IsContinuationByte(byte)) {
            return 0;
        }
        // Each continuation byte adds six bits. For 0xC3 0xA9 the lead gives 0x03, and (0x03 << 6)
        // | 0x29 is 0xE9.
        code = (code << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are no text either.
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // 0xC0 0x80 decodes to 0, which is below the smallest value 0x80 for two bytes, so it is
    // refused although its bit patterns fit.
    return code < smallest || isSurrogate || code > 0x10FFFF ? 0 : length;
}

bool IsControlByte(unsigned char a_Byte) {
    return (a_Byte < 0x20 && a_Byte != '\t') || a_Byte == 0x7F;
}

// Where a line stops being text: a control byte or a broken UTF-8 sequence.
std::optional<std::size_t> FindNonText(std::string_view a_Line) {
    for (std::size_t at = 0; at < a_Line.size();) {
        if (IsControlByte(static_cast<unsigned char>(a_Line[at]))) {
            return at;
        }
        const std::size_t length = Utf8SequenceLength(a_Line.substr(at));
        if (length == 0) {
            return at;
        }
        // Steps over the whole character, so its continuation bytes are not mistaken for the start
        // of a new one.
        at += length;
    }
    return std::nullopt;
}

std::string DescribeByte(unsigned char a_Byte) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", a_Byte);
    return hex;
}

std::string DescribeSize(std::size_t a_Bytes) {
    // A larger unit is used only when it divides evenly, so the limit shown is exact: 1048576
    // gives "1 MiB", 4096 gives "4 KiB" and 1500 stays "1500 bytes".
    if (a_Bytes >= (std::size_t{1} << 20) && a_Bytes % (std::size_t{1} << 20) == 0) {
        return std::to_string(a_Bytes >> 20) + " MiB";
    }
    if (a_Bytes >= 1024 && a_Bytes % 1024 == 0) {
        return std::to_string(a_Bytes >> 10) + " KiB";
    }
    return std::to_string(a_Bytes) + " bytes";
}

}  // namespace

std::string InputLimits::Describe() const {
    return "at most " + DescribeSize(m_MaxBytes) + ", lines of at most " +
           std::to_string(m_MaxLineLength) + " bytes";
}

bool TextLineReader::Fail(std::string a_Message) {
    m_Failure = InputFailure{m_LineNumber, std::move(a_Message)};
    return false;
}

bool TextLineReader::Next(std::string& a_Line) {
    // Both states are final: after a failure or the end of the input, further calls return false
    // and leave a_Line as it is.
    if (m_Failure || m_Ended) {
        return false;
    }
    a_Line.clear();
    ++m_LineNumber;
    std::streambuf& buffer = *m_Input.rdbuf();
    bool readAny = false;
    for (;;) {
        const int next = buffer.sbumpc();
        if (next == std::char_traits<char>::eof()) {
            m_Ended = true;
            if (!readAny) {
                // Nothing followed the last line end, so there is no further line and the count
                // goes back to the line last read. A last line without a "\n" does have bytes and
                // is still returned.
                --m_LineNumber;
                return false;
            }
            break;
        }
        readAny = true;
        // Line ends count as well. An input of exactly m_MaxBytes passes and the next byte fails.
        if (++m_Bytes > m_Limits.m_MaxBytes) {
            return Fail("the input is larger than " + DescribeSize(m_Limits.m_MaxBytes));
        }
        if (next == '\n') {
            break;
        }
        const auto byte = static_cast<unsigned char>(next);
        // Checked as they come: a binary file is refused at its first such byte, not after a
        // line's worth of it.
        if (IsControlByte(byte) && byte != '\r') {
            return Fail("byte " + std::to_string(a_Line.size() + 1) + " is no text (" +
                        DescribeByte(byte) + "): is this a text file?");
        }
        if (a_Line.size() >= m_Limits.m_MaxLineLength) {
            return Fail("the line is longer than " + std::to_string(m_Limits.m_MaxLineLength) +
                        " bytes");
        }
        a_Line.push_back(static_cast<char>(byte));
    }
    // Only one "\r" right before the line end is dropped. A "\r" elsewhere passed the check in the
    // loop and is caught by FindNonText below, which counts it as a control byte.
    if (!a_Line.empty() && a_Line.back() == '\r') {
        a_Line.pop_back();
    }
    if (const std::optional<std::size_t> at = FindNonText(a_Line)) {
        return Fail("byte " + std::to_string(*at + 1) + " is no text (" +
                    DescribeByte(static_cast<unsigned char>(a_Line[*at])) +
                    "): is this a UTF-8 text file?");
    }
    return true;
}

std::optional<std::string> OpenTextFile(const std::string& a_Path, std::ifstream& a_File) {
    std::error_code error;
    // The overload with an error code does not throw. Other trouble, such as a missing permission,
    // is left for the open below to report.
    const std::filesystem::file_status status = std::filesystem::status(a_Path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return "cannot read " + a_Path + ": there is no such file";
    }
    if (status.type() == std::filesystem::file_type::directory) {
        return a_Path + " is a directory, not a file";
    }
    // Binary mode keeps the platform from translating line ends, so the reader counts the bytes
    // that are really in the file.
    a_File.open(a_Path, std::ios::binary);
    if (!a_File) {
        return "cannot read " + a_Path + ": " + std::strerror(errno);
    }
    return std::nullopt;
}

void OpenInputFile(const std::string& a_Path, std::ifstream& a_File, int a_ExitCode) {
    if (const std::optional<std::string> error = OpenTextFile(a_Path, a_File)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        throw CLI::RuntimeError(a_ExitCode);
    }
}

std::string FormatInputFailure(const std::string& a_Path, const InputFailure& a_Failure) {
    return a_Path + (a_Failure.m_Line > 0 ? ":" + std::to_string(a_Failure.m_Line) : "") + ": " +
           a_Failure.m_Message;
}

void RefuseInput(const std::string& a_Path, const InputFailure& a_Failure, int a_ExitCode) {
    std::fprintf(stderr, "%s\n", FormatInputFailure(a_Path, a_Failure).c_str());
    throw CLI::RuntimeError(a_ExitCode);
}

std::string_view TrimBlanks(std::string_view a_Text) {
    const std::size_t first = a_Text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return a_Text.substr(first, a_Text.find_last_not_of(kBlanks) + 1 - first);
}

std::string_view TakeWord(std::string_view& a_Rest) {
    a_Rest = TrimBlanks(a_Rest);
    // With no blank left, find_first_of gives npos and the size is taken instead, so the last word
    // runs to the end. For "  roll 3" the word is "roll" and a_Rest keeps " 3"; an empty rest
    // gives an empty word.
    const std::size_t end = std::min(a_Rest.find_first_of(kBlanks), a_Rest.size());
    const std::string_view word = a_Rest.substr(0, end);
    a_Rest.remove_prefix(end);
    return word;
}

namespace {

// The part of a_Value a message shows, and what it leaves out.
std::pair<std::string_view, std::string> SplitForMessage(std::string_view a_Value) {
    if (a_Value.size() <= kQuotedLength) {
        return {a_Value, ""};
    }
    std::size_t cut = kQuotedLength;
    // Never inside a character.
    while (cut > 0 && IsContinuationByte(static_cast<unsigned char>(a_Value[cut]))) {
        --cut;
    }
    return {a_Value.substr(0, cut), "... (" + std::to_string(a_Value.size()) + " bytes)"};
}

}  // namespace

std::string QuoteInput(std::string_view a_Value) {
    const auto [shown, rest] = SplitForMessage(a_Value);
    // The note about the cut goes after the closing quote, so it cannot be read as part of the
    // value.
    return "\"" + std::string(shown) + (rest.empty() ? "\"" : "\"" + rest);
}

std::string CutInput(std::string_view a_Value) {
    const auto [shown, rest] = SplitForMessage(a_Value);
    return std::string(shown) + rest;
}
