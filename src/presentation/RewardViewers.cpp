/*
 * Builds the cards that stand for rewards and turns a press on one into a result.
 * CreateRewardViewer picks the viewer class, and OnCreated links it to its reward; until then a
 * press is refused as not offered. GetView reads the reward afresh on each call, lets the virtual
 * DescribeCard fill in the words, and finishes with the refusal drawn from the fields already set.
 */
#include "presentation/RewardViewers.h"

#include "content/ContentManager.h"
#include "content/DescriptionRarity.h"
#include "grid/Tile.h"
#include "modifiers/Reward.h"
#include "platform/Localisation.h"
#include "platform/Scene.h"
#include "presentation/UiStrings.h"

namespace {

// Indexed by the numeric value of Rarity, so the order here must follow that enum; a value past
// the end gets an empty name from GetRarityName.
constexpr const char* kRarityKeys[] = {"UI_Label_Rarity_Common", "UI_Label_Rarity_Uncommon",
                                       "UI_Label_Rarity_Rare", "UI_Label_Rarity_Epic",
                                       "UI_Label_Rarity_Legendary"};

std::string GetRarityName(Rarity a_Rarity) {
    const auto index = static_cast<std::size_t>(a_Rarity);
    return index < std::size(kRarityKeys) ? UiStrings::Get(kRarityKeys[index]) : std::string();
}

}  // namespace

void SetCardRarity(RewardCardView& a_View, Rarity a_Rarity) {
    a_View.m_Rarity = GetRarityName(a_Rarity);
    const DescriptionRarity* rarity = ContentManager::Instance().GetDescriptionByRarity(a_Rarity);
    a_View.m_RarityColour = rarity ? rarity->m_Color : std::string();
}

// The first reason that holds wins: a card that is taken and also too dear says only that it is
// taken.
std::string GetCardRefusal(const RewardCardView& a_View) {
    if (a_View.m_IsTaken) {
        return UiStrings::Get("UI_Label_CardTaken");
    }
    if (!a_View.m_IsAffordable) {
        return UiStrings::Format("UI_Label_CardNeedsCoins", a_View.m_Price);
    }
    if (!a_View.m_IsAvailable) {
        return UiStrings::Get("UI_Refusal_CardNotAvailable");
    }
    return {};
}

void RewardViewerCard::OnCreated(Reward& a_Reward) {
    m_Reward = &a_Reward;
    a_Reward.m_RewardViewer = this;
}

// The viewer goes with its reward even when it was given another parent.
void RewardViewerCard::OnRewardDestroyed() {
    platform::Scene::Get().Destroy(this);
}

PressResult RewardViewerCard::OnClaimButtonPressed() {
    Reward* reward = m_Reward.Get();
    if (!reward) {
        return PressResult::Refused("UI_Refusal_NotOffered");
    }
    if (reward->m_WasCollected) {
        return PressResult::Refused("UI_Refusal_CardTaken");
    }
    if (!m_IsAvailable) {
        return PressResult::Refused("UI_Refusal_CardNotAvailable");
    }
    // This comes last because OnCollected does the collecting itself; when it returns false, the
    // press is refused for too little gold.
    if (!reward->OnCollected()) {
        return PressResult::Refused(Reward::kNotEnoughGoldKey);
    }
    return PressResult::Done();
}

RewardCardView RewardViewerCard::GetView() const {
    RewardCardView view;
    view.m_Kind = GetKind();
    view.m_IsAvailable = m_IsAvailable;
    const Reward* reward = m_Reward.Get();
    // With the reward gone, the view keeps its kind and availability and the defaults for the
    // rest.
    if (!reward) {
        return view;
    }
    DescribeCard(view);
    SetCardRarity(view, reward->m_Rarity);
    view.m_Price = reward->m_IsPurchase ? reward->GetPurchasePrice() : 0;
    view.m_IsTaken = reward->m_WasCollected;
    view.m_IsAffordable = reward->IsPossiblePurchaseOrFree();
    // Must come after the price, taken and affordable fields are set, since the refusal is worked
    // out from them.
    view.m_Refusal = GetCardRefusal(view);
    return view;
}

// Relies on GetView having found the reward still there; m_Reward is not checked again here.
void RewardViewerCard::DescribeCard(RewardCardView& a_View) const {
    const Reward& reward = *m_Reward.Get();
    const platform::Localisation& strings = platform::Localisation::Get();
    a_View.m_Title = strings.GetString("Other", reward.GetRewardTitle());
    a_View.m_Description = strings.GetString("Other", reward.GetRewardDescription());
}

void RewardViewerTileGroup::DescribeCard(RewardCardView& a_View) const {
    const Reward& reward = *m_Reward.Get();
    const TileGroup* group = reward.m_TileGroupTemplate;
    // A reward of class RewardTileGroup gets this viewer even without a template, and then shows
    // its own title and text with no shape.
    if (!group) {
        RewardViewerCard::DescribeCard(a_View);
        return;
    }
    // A copy of a tile is named for the tile, not for the empty card it is put on.
    a_View.m_Title =
        reward.m_Class == Reward::Class::RewardTileGroupFromTile && reward.m_TileTemplate
            ? reward.m_TileTemplate->GetName()
            : group->GetName();
    a_View.m_Description =
        group->m_Tiles.size() == 1
            ? UiStrings::Get("UI_Label_CardOneTile")
            : UiStrings::Format("UI_Label_CardTiles", static_cast<int>(group->m_Tiles.size()));
    a_View.m_Shape = MakeTileGroupShape(*group);
}

RewardViewerCard& CreateRewardViewer(Reward& a_Reward, platform::Object* a_Parent) {
    platform::Scene& scene = platform::Scene::Get();
    platform::Object* parent = a_Parent ? a_Parent : &a_Reward;
    RewardViewerCard* viewer = nullptr;
    // Tested first, so a relic that also has a tile group template still gets the relic viewer.
    if (a_Reward.m_IsRelic) {
        viewer = &scene.Create<RewardViewerRelic>("RewardViewerRelic");
    } else if (a_Reward.m_TileGroupTemplate || a_Reward.m_Class == Reward::Class::RewardTileGroup) {
        viewer = &scene.Create<RewardViewerTileGroup>("RewardViewerTileGroup");
    } else {
        viewer = &scene.Create<RewardViewerAction>("RewardViewerAction");
    }
    viewer->SetParent(parent);
    viewer->OnCreated(a_Reward);
    return *viewer;
}
