#pragma once

#include "core/flow/LayerGuard.h"

#include <cstddef>
#include <string>

#include "core/InGameHooks.h"

// The texts of the tutorial pages, from the "Tutorial" string table: every front end shows the
// same words for a page.
namespace TutorialPages {

// "Objective", "Build", …: the part of the page's keys between "Tutorial_" and "_Title".
const char* GetPageKey(TutorialPage a_Page);
std::string GetTitle(TutorialPage a_Page);
std::string GetText(TutorialPage a_Page);
// "Page 2 of 3" for the page at a_Index (from 0) of a_Count.
std::string FormatPageCounter(std::size_t a_Index, std::size_t a_Count);

}  // namespace TutorialPages
