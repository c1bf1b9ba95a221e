#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <vector>

#include "modifiers/Reward.h"
#include "platform/Handle.h"

// The hand of tile-group cards. Only the first card can be taken; the others preview what the
// deal brings next, and a skip moves the hand on. Animations are instant here: the skip button is
// available again as soon as a refill is done.
class HandViewer {
public:
    // a_Parent holds the card clones, so they go with the screen.
    explicit HandViewer(platform::Object* a_Parent = nullptr);

    // Every card is a clone of this tile-group reward, given the next group of the deal.
    Reward m_HandCardTemplate{"HandCard"};
    bool m_IsRerollButtonAvailable = true;
    std::string m_RerollButtonLabel;

    // The live cards, first card first.
    std::vector<Reward*> GetHandCards() const;
    Reward* GetFirstCard() const;
    bool IsCardAvailable(const Reward& a_Card) const;
    // Only the first card is ever taken, and only while it is available and not taken yet: what
    // every front end shows as takeable.
    bool CanTakeFirstCard() const;
    // What a card is called in the hand: its tile group's name, or the reward's.
    static std::string GetCardTitle(const Reward& a_Card);

    void DrawHandRewards();
    void UpdateHandDisplay();
    void SetHandRewardEnabled(const Reward& a_Card, bool a_Enabled);
    void AdvanceRewards();
    void UpdateRerollCost();
    // The skip itself; the screen decides whether the button may be pressed at all.
    void OnRerollButtonPressed();
    // The first card's own button: takes it when it is available and not yet taken.
    void OnFirstCardPressed();

    // Coins a paid skip costs: a relic or reward may push the cost below zero, which never pays.
    static int GetSkipCost();
    bool IsFreeWaterSkip() const;

private:
    struct HandCard {
        platform::Handle<Reward> m_Reward;
        bool m_IsAvailable = true;
    };

    void OnHandRefillComplete() { m_IsRerollButtonAvailable = true; }
    // Drops cards whose clone is gone, so a destroyed card never stays in the hand.
    void PruneCards();

    platform::Object* m_Parent = nullptr;
    std::vector<HandCard> m_HandCards;
};
