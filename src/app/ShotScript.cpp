/*
 * Turns a text script into a list of actions, in the order of its lines. The first word of a line
 * picks the kind of action, and the rest of the line fills the fields that kind needs, with
 * helpers for label lists and picture names. Reading stops at the first line that does not fit.
 */
#include "app/ShotScript.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

// Strips spaces alone, so a tab counts as text; a string of nothing but spaces becomes empty.
std::string Trim(const std::string& a_Text) {
    const std::size_t first = a_Text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return a_Text.substr(first, a_Text.find_last_not_of(' ') - first + 1);
}

// "LABEL: A | B | C", every label non-empty.
bool ReadUntil(std::istringstream& a_Words, ScriptedAction& a_Action) {
    std::string rest;
    std::getline(a_Words >> std::ws, rest);
    // The first colon splits the line, so LABEL cannot hold a colon while the choices after it
    // can.
    const std::size_t colon = rest.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    a_Action.m_Label = Trim(rest.substr(0, colon));
    std::istringstream labels(rest.substr(colon + 1));
    // Two bars in a row give an empty piece, which refuses the whole line.
    for (std::string label; std::getline(labels, label, '|');) {
        label = Trim(label);
        if (label.empty()) {
            return false;
        }
        a_Action.m_Labels.push_back(label);
    }
    return !a_Action.m_Label.empty() && !a_Action.m_Labels.empty();
}

// A picture's name stays inside the screenshot folder.
bool IsFileName(const std::string& a_Name) {
    // Dots and slashes are outside the set, so a name can neither lead to another folder nor bring
    // its own extension.
    return !a_Name.empty() && a_Name.find_first_not_of(
                                  "abcdefghijklmnopqrstuvwxyz"
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") == std::string::npos;
}

}  // namespace

// Appends to a_Actions without clearing it; after a failure the actions read before the bad line
// are still there.
bool ReadShotScript(const std::string& a_File, std::vector<ScriptedAction>& a_Actions,
                    std::string& a_Error) {
    std::ifstream file(a_File);
    if (!file) {
        a_Error = a_File + ": cannot be read";
        return false;
    }
    static const std::map<std::string, SDL_Keycode> kKeys = {
        {"r", SDLK_r}, {"s", SDLK_s}, {"space", SDLK_SPACE},
        {"f", SDLK_f}, {"p", SDLK_p}, {"escape", SDLK_ESCAPE}};
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // A label runs to the end of its line, so a carriage return or space left here would
        // become part of it and spoil the match with a button.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        ScriptedAction action;
        // Skipped lines are counted too, so the number agrees with a text editor's.
        action.m_Line = number;
        bool ok = true;
        if (verb == "wait") {
            action.m_Kind = ScriptedAction::Kind::Wait;
            // Zero frames is accepted; a missing number, a word or a negative count is not.
            ok = static_cast<bool>(words >> action.m_Frames) && action.m_Frames >= 0;
        } else if (verb == "click" || verb == "hover") {
            action.m_Kind =
                verb == "click" ? ScriptedAction::Kind::Click : ScriptedAction::Kind::Hover;
            // Takes the rest of the line, not one word, so labels may contain spaces.
            std::getline(words >> std::ws, action.m_Label);
            ok = !action.m_Label.empty();
        } else if (verb == "until") {
            action.m_Kind = ScriptedAction::Kind::ClickUntil;
            ok = ReadUntil(words, action);
        } else if (verb == "screenshot") {
            action.m_Kind = ScriptedAction::Kind::Screenshot;
            words >> action.m_Label;
            // The end-of-line test refuses a second word, as in "screenshot my island".
            ok = IsFileName(action.m_Label) && (words >> std::ws).eof();
        } else if (verb == "press" && line == "press group") {
            // Matched on the whole line ahead of the coordinate form below, which would fail on
            // reading "group" as a number.
            action.m_Kind = ScriptedAction::Kind::PressHeldGroup;
        } else if (verb == "press" || verb == "move") {
            action.m_Kind = verb == "press" ? ScriptedAction::Kind::PressCell
                                            : ScriptedAction::Kind::MoveToCell;
            ok = static_cast<bool>(words >> action.m_X >> action.m_Y);
        } else if (verb == "release") {
            action.m_Kind = ScriptedAction::Kind::Release;
        } else if (verb == "key") {
            action.m_Kind = ScriptedAction::Kind::Key;
            std::string key;
            words >> key;
            const auto found = kKeys.find(key);
            ok = found != kKeys.end();
            if (ok) {
                action.m_Key = found->second;
            }
        } else {
            ok = false;
        }
        if (!ok) {
            a_Error = a_File + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        a_Actions.push_back(action);
    }
    return true;
}
