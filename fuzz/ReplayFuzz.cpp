#include "ReplayFile.h"
#include "SimReadersFuzz.h"

// A recording of `sim play --record` for `sim replay`: its header names the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    const std::string_view text = fuzz::AsText(a_Data, a_Size);
    std::istringstream input{std::string(text)};
    const ReplayRead read = ReadReplay(input, fuzz::SmallLimits(), NamedRunChoice{});
    fuzz::RequireFailure(read.m_Failure, fuzz::CountLines(text));
    if (!read.m_Failure) {
        // What the header names reads back from the header the game would write for it.
        NamedRunChoice again;
        std::string error;
        fuzz::Require(ParseReplayHeader(read.m_Header, again, error),
                      "a header that was read reads again");
        fuzz::Require(again.m_Seed == read.m_Choice.m_Seed, "the seed reads back the same");
    }
    return 0;
}
