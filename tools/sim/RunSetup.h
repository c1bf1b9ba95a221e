#pragma once

#include <string>

// Exit code of a command whose argument names nothing the content has.
inline constexpr int kUnknownNameExitCode = 2;

// A run that has not reached its next build phase after this many frames is stuck.
inline constexpr int kMaxFramesPerTurn = 10000;

namespace CLI {
class App;
}
class ContentManager;
class Guild;
struct RunChoice;

// What every headless run of the game needs first: the content of a_Folder in the catalogue, and
// the run's managers in their places.
// Problems are summed up on stderr (`sim content check` lists them); the run goes on with what
// loaded. False when there were any.
bool LoadSimContent(const std::string& a_Folder);

// The content folder of the source tree.
std::string GetDefaultContentFolder();

// A guild template by its name or by its type ("Founders"); null when none matches.
const Guild* FindGuildTemplate(const ContentManager& a_Content, const std::string& a_Name);

// The run a command plays, by name as the command line gives it: mode, guild, campaign and seed,
// and the day it is played on. ChooseRun makes the game's RunChoice of it.
struct NamedRunChoice {
    std::string m_Mode = "Campaign";
    std::string m_Guild = "Founders";
    std::string m_Campaign = "BaseGame";
    int m_Seed = 1;
    // The UTC day the run is played on, YYYY-MM-DD; empty: today. Picks the daily island.
    std::string m_Date;
};

void AddRunChoiceOptions(CLI::App& a_Command, NamedRunChoice& a_Choice);
// --date, refusing anything but an existing day written YYYY-MM-DD.
void AddDateOption(CLI::App& a_Command, std::string& a_Date, const std::string& a_Help);
// Today stands still at noon UTC of a_Date; an empty date leaves the clock alone.
void SetSimDate(const std::string& a_Date);
// The game's choice of the names; refuses an unknown name.
RunChoice ToRunChoice(const NamedRunChoice& a_Choice);
// Sets the game flow up for the run as the menus' play buttons do, on the choice's day; refuses an
// unknown name.
void ChooseRun(const NamedRunChoice& a_Choice);
