#pragma once

#include <string>
#include <vector>

#include "app/GameApp.h"

// Reads the scripted player of the screenshot tool, one action per line:
//   wait FRAMES        click LABEL        hover LABEL      press X Y         press group
//   move X Y           release            key r|s|space|f|escape              screenshot NAME
//   until LABEL: A | B | C
// "click" and "hover" wait for their button to show; "hover" only puts the pointer over it.
// "press", "move" and "release" drag over island cells; "press group" presses on the group being
// placed. A press held longer than the hold threshold (9 frames) drags. "until" clicks the first of
// A, B, C on screen, again and again, until LABEL shows (a run played out to its end). "screenshot"
// saves NAME.png once the frame is drawn, with a line saying what it shows. Blank lines and '#'
// comments are skipped. False, with the line and the problem in a_Error, on a line it cannot read.
bool ReadShotScript(const std::string& a_File, std::vector<ScriptedAction>& a_Actions,
                    std::string& a_Error);
