#pragma once

#include <string>

// What every headless run of the game needs first: the content of a_Folder in the catalogue.
// Problems are summed up on stderr (`sim content check` lists them); the run goes on with what
// loaded. False when there were any.
bool LoadSimContent(const std::string& a_Folder);

// The content folder of the source tree.
std::string GetDefaultContentFolder();
