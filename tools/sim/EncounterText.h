#pragma once

#include <string>
#include <vector>

struct EncounterPanelView;
struct RewardCardView;

// One card on a line: its title, rarity, kind and price, a_Refusal when it cannot be taken, its
// text and a tile group's shape as island text.
std::string DescribeCard(const RewardCardView& a_Card, const std::string& a_Refusal);

// The open encounter's panel as the headless tool prints it: its title and text, its cards
// numbered from 1 as "choose" takes them, and its buttons as "press" reads them.
std::vector<std::string> DescribeEncounterPanel(const EncounterPanelView& a_Panel);
