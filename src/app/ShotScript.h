#pragma once

#include <string>
#include <vector>

#include "app/GameApp.h"

// Reads the scripted player of the screenshot tool, one action per line:
//   wait FRAMES        click LABEL        press X Y        press group       move X Y
//   release            key r|s|space|f|escape
// "press", "move" and "release" drag over island cells; "press group" presses on the group
// being placed. A press held longer than the hold threshold (9 frames) drags. Blank lines and '#'
// comments are skipped. False, with the line and the problem in a_Error, on a line it cannot read.
bool ReadShotScript(const std::string& a_File, std::vector<ScriptedAction>& a_Actions,
                    std::string& a_Error);
