#pragma once

#include "core/flow/LayerGuard.h"

#include <cstddef>
#include <string>

// What every front end of the game does first: the content of a folder into the catalogue, the
// string tables beside it, the game modes and run start values it describes, and the run's
// managers in their places.
namespace GameSetup {

struct ContentProblems {
    std::size_t m_Count = 0;
    std::string m_First;
};

// Loads what it can and reports the rest; the game goes on with what loaded.
ContentProblems LoadGameContent(const std::string& a_ContentFolder);

// The content folder of the source tree.
std::string GetDefaultContentFolder();

}  // namespace GameSetup
