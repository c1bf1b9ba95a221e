#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <vector>

#include "presentation/RewardViewers.h"

// The open encounter as every front end shows it: closed while there is none, or while it is
// hidden for a tile group of its to be placed.
struct EncounterPanelView {
    struct Button {
        std::string m_Label;
        bool m_IsAvailable = true;
    };

    bool m_IsOpen = false;
    std::string m_Title;
    std::string m_Text;
    std::vector<RewardCardView> m_Cards;
    // The cards are laid out in rows of at most this many.
    int m_CardsPerRow = 3;
    std::vector<Button> m_Buttons;
};
