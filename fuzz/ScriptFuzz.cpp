/*
 * Reads each input as a script under small limits, then checks the refusal or the lines that were
 * kept.
 */
#include "ScriptFile.h"
#include "SimReadersFuzz.h"

// A script of player actions for `sim play --script`.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    const std::string_view text = fuzz::AsText(a_Data, a_Size);
    std::istringstream input{std::string(text)};
    const InputLimits limits = fuzz::SmallLimits();
    const ScriptRead read = ReadScript(input, limits);
    fuzz::RequireFailure(read.m_Failure, fuzz::CountLines(text));
    fuzz::Require(read.m_Failure || !read.m_Lines.empty(), "a script that reads has an action");
    for (const std::string& line : read.m_Lines) {
        // The limit is 256 here: a kept line of 256 characters passes, one of 257 stops the run.
        fuzz::Require(line.size() <= limits.m_MaxLineLength, "no line past the limit is kept");
    }
    return 0;
}
