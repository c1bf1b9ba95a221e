#pragma once

#include <string>
#include <vector>

struct EncounterPanelView;

// The open encounter's panel as the headless tool prints it: its title and text, its cards
// numbered from 1 as "choose" takes them, and its buttons as "press" reads them.
std::vector<std::string> DescribeEncounterPanel(const EncounterPanelView& a_Panel);
