#include "app/ShotScript.h"

#include <fstream>
#include <map>
#include <sstream>

bool ReadShotScript(const std::string& a_File, std::vector<ScriptedAction>& a_Actions,
                    std::string& a_Error) {
    std::ifstream file(a_File);
    if (!file) {
        a_Error = a_File + ": cannot be read";
        return false;
    }
    static const std::map<std::string, SDL_Keycode> kKeys = {{"r", SDLK_r},
                                                             {"s", SDLK_s},
                                                             {"space", SDLK_SPACE},
                                                             {"f", SDLK_f},
                                                             {"escape", SDLK_ESCAPE}};
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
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
        action.m_Line = number;
        bool ok = true;
        if (verb == "wait") {
            action.m_Kind = ScriptedAction::Kind::Wait;
            ok = static_cast<bool>(words >> action.m_Frames) && action.m_Frames >= 0;
        } else if (verb == "click") {
            action.m_Kind = ScriptedAction::Kind::Click;
            std::getline(words >> std::ws, action.m_Label);
            ok = !action.m_Label.empty();
        } else if (verb == "press" && line == "press group") {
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
