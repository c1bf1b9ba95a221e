#pragma once

#include "core/flow/LayerGuard.h"

#include <string>

#include "content/Rarity.h"
#include "modifiers/RewardViewer.h"
#include "platform/Handle.h"
#include "presentation/CardShape.h"
#include "presentation/PressResult.h"

class Reward;

// One card as every front end shows it, in the player's language.
struct RewardCardView {
    enum class Kind { TileGroup, Action, Relic };

    Kind m_Kind = Kind::Action;
    std::string m_Title;
    std::string m_Description;
    std::string m_Rarity;
    // "#RRGGBB", empty when the rarity has none.
    std::string m_RarityColour;
    // Coins the card costs; 0 for a free one.
    int m_Price = 0;
    bool m_IsTaken = false;
    // Free, or the coins are there.
    bool m_IsAffordable = true;
    bool m_IsAvailable = true;
    // Tile groups: the cells the card lays; empty for other kinds.
    TileGroupShapeView m_Shape;
    // Why the card cannot be taken, in words; empty while it can.
    std::string m_Refusal;
};

// The rarity's name and colour on a card.
void SetCardRarity(RewardCardView& a_View, Rarity a_Rarity);
// What the card says when it cannot be taken: taken, short of coins or not available.
std::string GetCardRefusal(const RewardCardView& a_View);

// Shows one reward and forwards a press on it to the reward. The kinds differ in what the card
// says; CreateRewardViewer picks the kind.
class RewardViewerCard : public RewardViewer {
public:
    PLATFORM_OBJECT(RewardViewerCard)
    using RewardViewer::RewardViewer;

    platform::Handle<Reward> m_Reward;
    bool m_IsAvailable = true;

    // Links viewer and reward both ways.
    virtual void OnCreated(Reward& a_Reward);
    void OnRewardDestroyed() override;
    // Collects a free or affordable card; a dearer one says the gold is short.
    PressResult OnClaimButtonPressed();
    void SetAvailable(bool a_Available) { m_IsAvailable = a_Available; }
    RewardCardView GetView() const;

protected:
    virtual RewardCardView::Kind GetKind() const { return RewardCardView::Kind::Action; }
    // The card's title and text; the base resolves the reward's own in the "Other" table.
    virtual void DescribeCard(RewardCardView& a_View) const;
};

// An action, a resource or an artifact: the reward's own title and text.
class RewardViewerAction : public RewardViewerCard {
public:
    PLATFORM_OBJECT(RewardViewerAction)
    using RewardViewerCard::RewardViewerCard;
};

// A tile group: its name, how many tiles it lays and their shape.
class RewardViewerTileGroup : public RewardViewerCard {
public:
    PLATFORM_OBJECT(RewardViewerTileGroup)
    using RewardViewerCard::RewardViewerCard;

protected:
    RewardCardView::Kind GetKind() const override { return RewardCardView::Kind::TileGroup; }
    void DescribeCard(RewardCardView& a_View) const override;
};

class RewardViewerRelic : public RewardViewerCard {
public:
    PLATFORM_OBJECT(RewardViewerRelic)
    using RewardViewerCard::RewardViewerCard;

protected:
    RewardCardView::Kind GetKind() const override { return RewardCardView::Kind::Relic; }
};

// The viewer of the reward's kind, made under a_Parent (the reward itself when none, so it goes
// with it).
RewardViewerCard& CreateRewardViewer(Reward& a_Reward, platform::Object* a_Parent = nullptr);
