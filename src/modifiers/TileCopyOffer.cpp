/*
 * Offers the player a copy of a given tile as an encounter reward. A temporary encounter is
 * stored, a tile and a reward card are made under it in the scene, and the encounter is then
 * requested with that card among its possible rewards.
 */
#include "modifiers/TileCopyOffer.h"

#include "content/ContentManager.h"
#include "core/RunGameHooks.h"
#include "core/RunServices.h"
#include "grid/GridClasses.h"
#include "grid/TilePath.h"
#include "modifiers/EncounterManager.h"
#include "modifiers/Reward.h"
#include "modifiers/RewardFactory.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void OfferTileCopy(const Tile& a_Tile, const Encounter* a_Encounter, const Reward* a_Reward) {
    if (!a_Encounter || !a_Reward) {
        return;
    }
    const Tile* tileTemplate = ContentManager::Instance().GetTileTemplateByName(a_Tile.GetName());
    if (!tileTemplate) {
        platform::Log::Warning("No tile template is named '" + a_Tile.GetName() +
                               "': no copy of it is offered.");
        return;
    }
    platform::Scene& scene = platform::Scene::Get();
    Encounter& offer = EncounterManager::Instance().StoreTempEncounterTemplate(*a_Encounter);
    // Built from the template, not from a_Tile, so state the placed tile has gained is not carried
    // over except for what is set below.
    Tile& copy = static_cast<Tile&>(scene.Adopt(MakeTileOfClass(*tileTemplate), &offer));
    copy.SetName(a_Tile.GetName());
    copy.SetPosition({0.0f, -500.0f, 0.0f});
    // A road is copied with the sides the original had opened, not its template's.
    if (auto* road = dynamic_cast<TilePath*>(&copy)) {
        road->SetOpenSides(a_Tile.m_ConnectorTop, a_Tile.m_ConnectorRight, a_Tile.m_ConnectorBottom,
                           a_Tile.m_ConnectorLeft);
    }
    // OnCreated is not run on this card, so its name is set by hand.
    Reward& card = static_cast<Reward&>(scene.Adopt(MakeRewardOfClass(*a_Reward), &offer));
    card.SetName(a_Reward->GetName());
    card.m_TileTemplate = &copy;
    offer.m_PossibleRewards.push_back(&card);
    RunServices::Get().GetGame().RequestEncounters(offer, 1);
}
