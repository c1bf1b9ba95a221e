#pragma once

#include <string>

// Exit code of a command whose argument names nothing the content has.
inline constexpr int kUnknownNameExitCode = 2;

class ContentManager;
class Guild;

// What every headless run of the game needs first: the content of a_Folder in the catalogue, and
// the run's managers in their places.
// Problems are summed up on stderr (`sim content check` lists them); the run goes on with what
// loaded. False when there were any.
bool LoadSimContent(const std::string& a_Folder);

// The content folder of the source tree.
std::string GetDefaultContentFolder();

// A guild template by its name or by its type ("Founders"); null when none matches.
const Guild* FindGuildTemplate(const ContentManager& a_Content, const std::string& a_Name);
