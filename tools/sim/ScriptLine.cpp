/*
 * Splits a line into words, looks the first one up among the known actions and checks the
 * arguments that action takes. The outcome is told by the kind of the ScriptLine returned, with an
 * error text for malformed lines. The same word lists feed the help and error texts.
 */
#include "ScriptLine.h"

#include <algorithm>
#include <array>
#include <vector>

#include "InputText.h"
#include "NumberRange.h"
#include "RunEndText.h"

namespace {

// The size must match the number of words: a missing one would leave an empty entry, which
// DescribeScriptActions would list. A word added here takes no arguments until ParseScriptLine and
// DescribeScriptActions are told otherwise.
constexpr std::array<std::string_view, 22> kTurnActions = {
    "take",      "skip",    "move",      "rotate", "place",  "cancel", "choose",  "press",
    "encounter", "wave",    "ability",   "fast",   "pause",  "resume", "options", "close",
    "abandon",   "restart", "save-quit", "howto",  "escape", "map"};
constexpr std::array<std::string_view, 3> kRunEndActions = {"next", "continue", "again"};

// TakeWord cuts each word off the front of a_Line, and an empty word marks the end. The views
// point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitWords(std::string_view a_Line) {
    std::vector<std::string_view> words;
    for (std::string_view word = TakeWord(a_Line); !word.empty(); word = TakeWord(a_Line)) {
        words.push_back(word);
    }
    return words;
}

// Starts from a fresh line, so a malformed result carries the error but no action word.
ScriptLine Malformed(std::string a_Error) {
    ScriptLine line;
    line.m_Kind = ScriptLine::Kind::Malformed;
    line.m_Error = std::move(a_Error);
    return line;
}

}  // namespace

bool IsRunEndAction(std::string_view a_Action) {
    return std::find(kRunEndActions.begin(), kRunEndActions.end(), a_Action) !=
           kRunEndActions.end();
}

ScriptLine ParseScriptLine(std::string_view a_Line) {
    const std::vector<std::string_view> words = SplitWords(a_Line);
    ScriptLine line;
    // Only a '#' that begins the first word makes a comment: "#take" is skipped, while "take #
    // now" is malformed. The words are never empty, so reading the first character is valid.
    if (words.empty() || words.front().front() == '#') {
        return line;
    }
    line.m_Action = std::string(words.front());
    const bool isKnown =
        IsRunEndAction(line.m_Action) ||
        std::find(kTurnActions.begin(), kTurnActions.end(), line.m_Action) != kTurnActions.end();
    if (!isKnown) {
        line.m_Kind = ScriptLine::Kind::Unknown;
        return line;
    }
    if (line.m_Action == "move") {
        if (words.size() != 3) {
            return Malformed("move needs a cell: move X Y");
        }
        std::string error;
        const std::optional<std::int64_t> x = kCellRange.Parse(words[1], error);
        // Y is parsed only when X was good, so the error tells of the first bad number and testing
        // y alone covers both.
        const std::optional<std::int64_t> y = x ? kCellRange.Parse(words[2], error) : std::nullopt;
        if (!y) {
            return Malformed("move needs a cell " + kCellRange.Describe() +
                             " on each axis: " + error);
        }
        line.m_Cell = {static_cast<int>(*x), static_cast<int>(*y)};
    } else if (line.m_Action == "choose") {
        std::string error;
        // With a wrong number of words nothing is parsed and the error stays empty, which is why
        // the message below adds its colon only if there is one.
        const std::optional<std::int64_t> card =
            words.size() == 2 ? kCardRange.Parse(words[1], error) : std::nullopt;
        if (!card) {
            return Malformed("choose needs a card of the encounter " + kCardRange.Describe() +
                             (error.empty() ? std::string() : ": " + error));
        }
        line.m_Card = static_cast<int>(*card);
    } else if (line.m_Action == "press") {
        // The label is the rest of the line: a button may read more than one word.
        std::string_view rest = TrimBlanks(a_Line);
        // Drops the word "press" itself, so "press Take gold" leaves the label "Take gold".
        TakeWord(rest);
        line.m_Label = std::string(TrimBlanks(rest));
        if (line.m_Label.empty()) {
            return Malformed("press needs the label of an encounter's button: press LABEL");
        }
    } else if (line.m_Action == "wave" && words.size() > 1) {
        // The message quotes the first word out of place: "3" for "wave 3", "now" for "wave
        // ability now". When words[1] is "ability" here, there are at least three words, so
        // words[2] exists.
        if (words.size() != 2 || words[1] != "ability") {
            return Malformed("wave takes nothing or \"ability\" after it, found " +
                             QuoteInput(words[1] == "ability" ? words[2] : words[1]));
        }
        line.m_WithAbility = true;
    } else if (words.size() > 1) {
        return Malformed(line.m_Action + " takes nothing after it, found " + QuoteInput(words[1]));
    }
    // Set only after the arguments have passed, so an Action line can be played without checking
    // their form again.
    line.m_Kind = ScriptLine::Kind::Action;
    return line;
}

std::string DescribeScriptActions() {
    std::string list;
    for (const std::string_view action : kTurnActions) {
        // These hints repeat by hand what ParseScriptLine accepts and have to change along with
        // it.
        const std::string_view argument = action == "move"     ? " X Y"
                                          : action == "choose" ? " N"
                                          : action == "press"  ? " LABEL"
                                          : action == "wave"   ? " [ability]"
                                                               : "";
        list += (list.empty() ? "" : ", ") + std::string(action) + std::string(argument);
    }
    return list + "; at the end: " + RunEndText::GetActionList();
}

std::string DescribeUnknownAction(std::string_view a_Word) {
    return "unknown action " + QuoteInput(a_Word) + ": expected one of " + DescribeScriptActions();
}
