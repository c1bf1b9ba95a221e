#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <string_view>
#include <vector>

#include "modifiers/Reward.h"
#include "platform/Handle.h"
#include "presentation/PressResult.h"
#include "presentation/RewardViewers.h"

// One card as the hand shows it.
struct HandCardView {
    // Its tile group's name, or the reward's.
    std::string m_Title;
    bool m_IsTakeable = false;
    bool m_IsTaken = false;
    // Rarity (the group's own), price, text and shape, as an encounter shows a card; its
    // refusal is the hand's: only the first card, untaken and paid for, can be taken.
    RewardCardView m_Card;
};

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
    // every front end shows as takeable. The refusal is a "UI" table key, empty when it can.
    std::string_view GetTakeRefusal() const;
    bool CanTakeFirstCard() const { return GetTakeRefusal().empty(); }
    // The cards as every front end shows them, first card first.
    std::vector<HandCardView> GetCardViews() const;
    // Whether a skip would go through now: the hand dealt and the skip free or paid for.
    std::string_view GetSkipRefusal() const;
    bool CanSkip() const { return GetSkipRefusal().empty(); }

    void DrawHandRewards();
    void UpdateHandDisplay();
    void SetHandRewardEnabled(const Reward& a_Card, bool a_Enabled);
    void AdvanceRewards();
    void UpdateRerollCost();
    // The skip itself; the screen decides whether the button may be pressed at all. Coins that
    // fall short are said on screen too.
    PressResult OnRerollButtonPressed();
    // The first card's own button: takes it when it can be taken and paid for.
    PressResult TakeFirstCard();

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
