/*
 * Deals, skips and takes the cards of the hand, and describes them for the screen. DrawHandRewards
 * fills the hand from the content manager's upcoming stack, and AdvanceRewards drops the front
 * card before refilling. Both presses begin with a refusal check that can also be asked without
 * pressing, so a front end can show beforehand what would be refused. The hand holds handles, so a
 * card destroyed elsewhere leaves a dead entry. The methods that count or index the entries prune
 * those first.
 */
#include "presentation/HandViewer.h"

#include <algorithm>

#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameManager.h"
#include "grid/Tile.h"
#include "modifiers/RewardFactory.h"
#include "platform/Localisation.h"
#include "presentation/RewardViewers.h"
#include "presentation/UiStrings.h"

HandViewer::HandViewer(platform::Object* a_Parent) : m_Parent(a_Parent) {
    m_HandCardTemplate.m_Class = Reward::Class::RewardTileGroup;
}

std::vector<Reward*> HandViewer::GetHandCards() const {
    std::vector<Reward*> cards;
    for (const HandCard& card : m_HandCards) {
        // Dead entries are skipped and not removed, as the method is const, so the result can be
        // shorter than m_HandCards.
        if (Reward* reward = card.m_Reward.Get()) {
            cards.push_back(reward);
        }
    }
    return cards;
}

Reward* HandViewer::GetFirstCard() const {
    const std::vector<Reward*> cards = GetHandCards();
    return cards.empty() ? nullptr : cards.front();
}

bool HandViewer::IsCardAvailable(const Reward& a_Card) const {
    for (const HandCard& card : m_HandCards) {
        if (card.m_Reward.Get() == &a_Card) {
            return card.m_IsAvailable;
        }
    }
    // A card that is not in the hand counts as not available.
    return false;
}

void HandViewer::PruneCards() {
    std::erase_if(m_HandCards, [](const HandCard& a_Card) { return !a_Card.m_Reward; });
}

void HandViewer::DrawHandRewards() {
    // While this is off, GetSkipRefusal answers that the hand is being dealt. OnHandRefillComplete
    // switches it on again at the end.
    m_IsRerollButtonAvailable = false;
    PruneCards();
    ContentManager& content = ContentManager::Instance();
    const int handSize = StatsManager::Instance().m_Stats.m_NumHandCards;
    // The hand is topped up, not dealt anew: with a size of 3 and one card left, two are added
    // behind it. A hand already larger than the size keeps its cards. The cast keeps the
    // comparison signed, so a negative size deals nothing.
    while (static_cast<int>(m_HandCards.size()) < handSize) {
        const TileGroup* next = content.GetNextTileGroupFromUpcomingStack(true);
        if (!next) {
            // With no further group the deal ends early, and the hand stays short or even empty.
            break;
        }
        Reward& card = CreateReward(m_HandCardTemplate, m_Parent);
        card.m_TileGroupTemplate = next;
        CreateRewardViewer(card);
        // A new card starts available, and UpdateHandDisplay below locks those that are not first.
        // A card dealt into an empty hand can therefore be taken at once.
        m_HandCards.push_back({&card, true});
    }
    UpdateHandDisplay();
    OnHandRefillComplete();
}

void HandViewer::UpdateHandDisplay() {
    PruneCards();
    // Counting from 1 leaves the first card's flag alone, so a refill does not unlock a first card
    // that SetHandRewardEnabled has locked.
    for (std::size_t i = 1; i < m_HandCards.size(); ++i) {
        m_HandCards[i].m_IsAvailable = false;
    }
}

void HandViewer::SetHandRewardEnabled(const Reward& a_Card, bool a_Enabled) {
    for (HandCard& card : m_HandCards) {
        if (card.m_Reward.Get() == &a_Card) {
            card.m_IsAvailable = a_Enabled;
        }
    }
}

void HandViewer::AdvanceRewards() {
    PruneCards();
    // A hand of one still moves on, or its single card could never be skipped.
    const bool isSingleCardHand = StatsManager::Instance().m_Stats.m_NumHandCards == 1;
    // With a hand size of 3 and one card left, that card stays and only a refill is tried. With a
    // hand size of 1 it is dropped.
    if (m_HandCards.size() > 1 || (m_HandCards.size() == 1 && isSingleCardHand)) {
        // The pointer is fetched before the erase, which takes the handle with it. The card is
        // destroyed only once it is out of the hand, so nothing that runs then finds it there.
        Reward* removed = m_HandCards.front().m_Reward.Get();
        m_HandCards.erase(m_HandCards.begin());
        if (removed) {
            removed->OnDestroyed();
        }
        if (!m_HandCards.empty()) {
            // The card that moves up was locked while it stood behind, so it has to be unlocked
            // here.
            m_HandCards.front().m_IsAvailable = true;
        }
    }
    DrawHandRewards();
    // This comes after the refill because the label depends on which card is now first.
    UpdateRerollCost();
}

int HandViewer::GetSkipCost() {
    return std::max(0, StatsManager::Instance().m_Stats.m_NextTileCost);
}

bool HandViewer::IsFreeWaterSkip() const {
    const Reward* first = GetFirstCard();
    if (!StatsManager::Instance().m_Stats.m_SkipWaterTilesForFree || !first ||
        first->m_WasCollected || !first->m_TileGroupTemplate) {
        return false;
    }
    const std::vector<TileGroup::TilePlacement>& tiles = first->m_TileGroupTemplate->m_Tiles;
    // One water tile anywhere in the group is enough. Placements without a tile are passed over,
    // and a group without placements gives false.
    return std::any_of(tiles.begin(), tiles.end(), [](const TileGroup::TilePlacement& a_Tile) {
        return a_Tile.m_Tile && a_Tile.m_Tile->m_Class == Tile::Class::TileWater;
    });
}

void HandViewer::UpdateRerollCost() {
    std::string label = platform::Localisation::Get().GetString("UI", "UI_Button_NextTile");
    const int freeSkips = ResourceManager::Instance().GetResource(Resource::FreeNextTiles);
    if (!IsFreeWaterSkip()) {
        // With 2 free skips the label ends in (2). With none and a cost of 5 it ends in the coin
        // icon and 5. A free water skip adds neither.
        label += freeSkips > 0 ? " (" + std::to_string(freeSkips) + ")"
                               : " <sprite=1>" + std::to_string(GetSkipCost());
    }
    m_RerollButtonLabel = label;
}

std::string_view HandViewer::GetSkipRefusal() const {
    if (!m_IsRerollButtonAvailable) {
        return "UI_Refusal_HandBeingDealt";
    }
    const ResourceManager& resources = ResourceManager::Instance();
    const bool isFree = resources.GetResource(Resource::FreeNextTiles) > 0 || IsFreeWaterSkip();
    // Coins equal to the cost are enough: 5 coins pay for a skip of 5, and 4 are refused.
    if (!isFree && resources.GetResource(Resource::Coins) < GetSkipCost()) {
        return Reward::kNotEnoughGoldKey;
    }
    return {};
}

PressResult HandViewer::OnRerollButtonPressed() {
    const std::string_view refusal = GetSkipRefusal();
    // Only a lack of coins is also said on screen. The other refusal just goes back to the caller.
    if (refusal == Reward::kNotEnoughGoldKey) {
        RunServices::Get().GetScreen().ShowFloatingMessage(
            platform::Localisation::Get().GetString("UI", refusal));
    }
    if (!refusal.empty()) {
        return PressResult::Refused(refusal);
    }
    ResourceManager& resources = ResourceManager::Instance();
    if (resources.GetResource(Resource::FreeNextTiles) > 0) {
        resources.AddResource(Resource::FreeNextTiles, -1, true, false);
    } else if (const int cost = IsFreeWaterSkip() ? 0 : GetSkipCost(); cost > 0) {
        // A cost of zero does not reach this line, so such a skip leaves the coins alone.
        // GetSkipRefusal has already made sure that they cover the cost.
        resources.AddResource(Resource::Coins, -cost, true, false);
    }
    AdvanceRewards();
    GameManager::Instance().m_TilesSkippedThisTurn += 1;
    RunServices::Get().m_Modifiers->OnAchievementsTileSkipped();
    return PressResult::Done();
}

std::string_view HandViewer::GetTakeRefusal() const {
    const Reward* first = GetFirstCard();
    if (!first) {
        return "UI_Refusal_HandEmpty";
    }
    // This is asked before availability, so a card that is both taken and locked is reported as
    // taken.
    if (first->m_WasCollected) {
        return "UI_Refusal_CardTaken";
    }
    return IsCardAvailable(*first) ? std::string_view() : "UI_Refusal_CardNotAvailable";
}

std::vector<HandCardView> HandViewer::GetCardViews() const {
    const std::string_view takeRefusal = GetTakeRefusal();
    std::vector<HandCardView> views;
    for (const Reward* card : GetHandCards()) {
        HandCardView view;
        const auto* viewer = dynamic_cast<const RewardViewerCard*>(card->m_RewardViewer.Get());
        if (viewer) {
            view.m_Card = viewer->GetView();
        } else {
            // Without a card viewer only the name is known, and the price, text and shape keep
            // their defaults.
            view.m_Card.m_Title = card->GetName();
        }
        view.m_Title = view.m_Card.m_Title;
        // A hand card is its group: the reward behind it carries no rarity of its own.
        if (card->m_TileGroupTemplate) {
            SetCardRarity(view.m_Card, card->m_TileGroupTemplate->m_Rarity);
        }
        view.m_IsTaken = card->m_WasCollected;
        std::string& refusal = view.m_Card.m_Refusal;
        // The list is still empty only for the first card. Later ones are shown as locked whatever
        // their own flag says, while the first gets the take refusal or, failing that, the one for
        // its price.
        if (!views.empty()) {
            refusal = UiStrings::Get("UI_Label_CardLocked");
        } else if (!takeRefusal.empty()) {
            refusal = UiStrings::Get(takeRefusal);
        } else {
            // Taking a card dearer than the coins is refused, so it is not shown as takeable.
            refusal = GetCardRefusal(view.m_Card);
        }
        view.m_IsTakeable = refusal.empty();
        views.push_back(std::move(view));
    }
    return views;
}

PressResult HandViewer::TakeFirstCard() {
    // This must come first: it refuses an empty hand, so GetFirstCard is not null when OnCollected
    // is called on it below.
    if (const std::string_view refusal = GetTakeRefusal(); !refusal.empty()) {
        return PressResult::Refused(refusal);
    }
    // A card dearer than the coins says so on screen and stays.
    if (!GetFirstCard()->OnCollected()) {
        return PressResult::Refused(Reward::kNotEnoughGoldKey);
    }
    return PressResult::Done();
}
