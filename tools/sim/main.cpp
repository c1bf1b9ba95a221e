#include <CLI/CLI.hpp>

#include "Commands.h"
#include "SignalCleanup.h"
#include "platform/DataFolder.h"

int main(int argc, char** argv) {
    // First, before any thread: every thread after it keeps the stop signals blocked.
    SignalCleanup::Start();
    // What a sim killed outright (SIGKILL, a power cut) could not remove.
    platform::ScopedDataFolder::RemoveStale();
    CLI::App app{"Shoreguard headless tool: runs, waves, bots, replays, content and progress."};
    app.require_subcommand(1);
    AddDailySeedCommand(app);
    AddRngCommand(app);
    AddContentCommand(app);
    AddDealCommand(app);
    AddRunCommand(app);
    AddStartCommand(app);
    AddMapCommand(app);
    AddPlayCommand(app);
    AddWaveCommand(app);
    AddEncounterCommand(app);
    AddBotCommand(app);
    AddReplayCommand(app);
    AddProgressCommand(app);
    CLI11_PARSE(app, argc, argv);
    return 0;
}
