/*
 * Turns a recording into a run choice and the action lines to apply. The first line is parsed as a
 * header of key and value pairs, and the rest goes through the script reader. Failures are
 * returned as data with a line number and a reason, so the caller must look at m_Failure before
 * using the choice or the lines.
 */
#include "ReplayFile.h"

#include <sstream>

#include "NumberRange.h"
#include "PlaySession.h"
#include "ScriptFile.h"
#include "platform/WallClock.h"

bool ParseReplayHeader(std::string_view a_Line, NamedRunChoice& a_Choice, std::string& a_Error) {
    std::istringstream words{std::string(a_Line)};
    std::string hash;
    std::string kind;
    words >> hash >> kind;
    if (hash != "#" || kind != "replay") {
        a_Error = "it does not start with \"# replay\"";
        return false;
    }
    // Work is done on a copy, so a_Choice is untouched when the header is refused. Keys the header
    // leaves out keep the caller's values; only the seed is required.
    NamedRunChoice choice = a_Choice;
    bool hasSeed = false;
    // Pairs may come in any order, and a repeated key takes its last value: "seed 7 seed 9" gives
    // 9.
    for (std::string key; words >> key;) {
        std::string value;
        if (!(words >> value)) {
            a_Error = QuoteInput(key) + " has no value";
            return false;
        }
        if (key == "mode") {
            choice.m_Mode = value;
        } else if (key == "guild") {
            choice.m_Guild = value;
        } else if (key == "campaign") {
            choice.m_Campaign = value;
        } else if (key == "date") {
            if (!platform::WallClock::ParseDate(value)) {
                a_Error = "the date " + QuoteInput(value) + " is no day written as YYYY-MM-DD";
                return false;
            }
            choice.m_Date = value;
        } else if (key == "seed") {
            std::string error;
            const std::optional<std::int64_t> seed = kSeedRange.Parse(value, error);
            if (!seed) {
                a_Error = "the seed " + error;
                return false;
            }
            choice.m_Seed = static_cast<int>(*seed);
            hasSeed = true;
        } else {
            a_Error = QuoteInput(key) + " is none of mode, guild, campaign, seed and date";
            return false;
        }
    }
    if (!hasSeed) {
        a_Error = "it names no seed";
        return false;
    }
    a_Choice = choice;
    return true;
}

ReplayRead ReadReplay(std::istream& a_Input, const InputLimits& a_Limits, NamedRunChoice a_Choice) {
    ReplayRead replay;
    const auto notARecording = [](int a_Line, const std::string& a_Reason) {
        return InputFailure{a_Line, "this is not a recording: " + a_Reason +
                                        "; its first line must be \"" +
                                        PlaySession::FormatReplayHeader(NamedRunChoice{}) + "\""};
    };
    TextLineReader reader(a_Input, a_Limits);
    if (!reader.Next(replay.m_Header)) {
        replay.m_Failure =
            reader.GetFailure() ? *reader.GetFailure() : notARecording(0, "the file is empty");
        return replay;
    }
    std::string error;
    if (!ParseReplayHeader(replay.m_Header, a_Choice, error)) {
        replay.m_Failure = notARecording(1, error);
        return replay;
    }
    replay.m_Choice = a_Choice;
    // The same reader goes on after the header, so the header is not taken for an action.
    ScriptRead actions = ReadRecordedActions(reader);
    replay.m_Failure = actions.m_Failure;
    replay.m_Lines = std::move(actions.m_Lines);
    return replay;
}
