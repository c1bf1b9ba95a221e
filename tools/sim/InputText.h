#pragma once

#include <cstddef>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

// What sim reads from one file at most. Past these it refuses the file: a damaged or endless
// input must not take the memory or the time of a run.
struct InputLimits {
    std::size_t m_MaxBytes = std::size_t{1} << 20;
    std::size_t m_MaxLineLength = 4096;

    // "at most 1 MiB, lines of at most 4096 bytes", for --help and messages.
    std::string Describe() const;
};

// What is wrong with an input and where; line 0 is the input as a whole.
struct InputFailure {
    int m_Line = 0;
    std::string m_Message;
};

// Reads text line by line within its limits, holding one line at a time. A line too long, an
// input too large or bytes that are no UTF-8 text end the reading with a failure at once.
class TextLineReader {
public:
    TextLineReader(std::istream& a_Input, const InputLimits& a_Limits)
        : m_Input(a_Input), m_Limits(a_Limits) {}

    // The next line without its "\n" or "\r\n"; false at the end or on a failure.
    bool Next(std::string& a_Line);
    // The line last read, counting from 1.
    int GetLineNumber() const { return m_LineNumber; }
    const std::optional<InputFailure>& GetFailure() const { return m_Failure; }
    // Ends the reading with a failure on the line last read; false, to return at once.
    bool Fail(std::string a_Message);

private:
    std::istream& m_Input;
    InputLimits m_Limits;
    std::size_t m_Bytes = 0;
    int m_LineNumber = 0;
    bool m_Ended = false;
    std::optional<InputFailure> m_Failure;
};

// Opens a file to read as text: none when it opens, else why not ("... is a directory").
std::optional<std::string> OpenTextFile(const std::string& a_Path, std::ifstream& a_File);

// Opens the file, or says why not on stderr and ends the command with a_ExitCode.
void OpenInputFile(const std::string& a_Path, std::ifstream& a_File, int a_ExitCode);

// "path:line: message", or "path: message" for the input as a whole.
std::string FormatInputFailure(const std::string& a_Path, const InputFailure& a_Failure);

// Prints the failure on stderr and ends the command with a_ExitCode.
[[noreturn]] void RefuseInput(const std::string& a_Path, const InputFailure& a_Failure,
                              int a_ExitCode);

// The next word of a_Rest, split off at blanks (spaces, tabs, a line end's \r); empty when none
// is left.
std::string_view TakeWord(std::string_view& a_Rest);
// a_Text without the blanks around it.
std::string_view TrimBlanks(std::string_view a_Text);

// A value read from an input, for a message: a long one is cut, so a damaged file or argument
// cannot flood the terminal. Quoted, or as it is.
std::string QuoteInput(std::string_view a_Value);
std::string CutInput(std::string_view a_Value);
