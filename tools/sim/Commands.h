#pragma once

namespace CLI {
class App;
}

// Each subcommand of sim adds itself to the app; a new one is one file and one line in main.
void AddDailySeedCommand(CLI::App& a_App);
void AddRngCommand(CLI::App& a_App);
void AddContentCommand(CLI::App& a_App);
void AddDealCommand(CLI::App& a_App);
void AddRunCommand(CLI::App& a_App);
void AddStartCommand(CLI::App& a_App);
void AddMapCommand(CLI::App& a_App);
void AddPlayCommand(CLI::App& a_App);
void AddWaveCommand(CLI::App& a_App);
void AddEncounterCommand(CLI::App& a_App);
void AddBotCommand(CLI::App& a_App);
void AddReplayCommand(CLI::App& a_App);
void AddProgressCommand(CLI::App& a_App);
