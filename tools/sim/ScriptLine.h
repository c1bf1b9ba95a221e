#pragma once

#include <string>
#include <string_view>

#include "grid/GridPosition.h"

// One line of a script of player actions, as `sim play` and `sim replay` read it and the
// terminal takes it: an action word, for "move" a cell, for "choose" a card, for "press" a
// button's label, and "wave" may be followed by "ability".
struct ScriptLine {
    enum class Kind {
        // Blank, or a '#' comment.
        Nothing,
        Action,
        // A word that is no action: the game answers it, as it answers a player typing it.
        Unknown,
        // An action with arguments it does not take: a cell out of reach, a word after "take".
        Malformed,
    };

    Kind m_Kind = Kind::Nothing;
    std::string m_Action;
    // Where "move" goes.
    GridPosition m_Cell;
    // The card "choose" takes, from 1.
    int m_Card = 0;
    // The encounter button "press" presses, as it reads.
    std::string m_Label;
    // "wave ability": the ability is pressed once the wave's enemies have all come.
    bool m_WithAbility = false;
    // Why a malformed line is refused.
    std::string m_Error;
};

ScriptLine ParseScriptLine(std::string_view a_Line);

// Whether the action is one of the end display's.
bool IsRunEndAction(std::string_view a_Action);

// What the game answers a word that is no action.
std::string DescribeUnknownAction(std::string_view a_Word);

// "take, skip, move X Y, ..., map; at the end: next, continue, again".
std::string DescribeScriptActions();
