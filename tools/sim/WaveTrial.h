#pragma once

#include <functional>
#include <optional>

// Tries a move and the wave after it on a copy of the whole run, a forked process, and hears
// how it went; the run itself goes on untouched. The copy writes no file and prints nothing.
namespace WaveTrial {

struct Outcome {
    int m_LivesLost = 0;
    int m_Kills = 0;
    // Ground left to build on once the move was made.
    int m_FreeCells = 0;
    // The wave ended the run: a defeat, or the last wave won.
    bool m_IsRunOver = false;
    // The wave did not end: the trial is worth nothing.
    bool m_IsStuck = false;
};

// a_Play runs in the copy and says how the trial went; none when no copy could be made.
std::optional<Outcome> Run(const std::function<Outcome()>& a_Play);

}  // namespace WaveTrial
