/*
 * Picks a daily run's guild, campaign and modifiers from one shared seed, so equal seeds over
 * equal content lists give equal picks. Guild and campaign each pass the seed to a seeded pick.
 * The modifiers instead reseed the global generator and draw from it, which also changes what
 * later draws from that generator give.
 */
#include "content/ContentCatalogue.h"
#include "content/ContentManager.h"
#include "content/IEnumerableExtensions.h"
#include "generation/GenerationManager.h"
#include "platform/Random.h"

namespace {

int DailySeed() {
    return GenerationManager::Instance().ForceGetDailySeed();
}

}  // namespace

const Guild* ContentManager::GetGuildTemplateByType(Guild::Type a_Type) const {
    for (const Guild* guild : m_GuildTemplates) {
        if (guild->m_GuildType == a_Type) {
            return guild;
        }
    }
    return nullptr;
}

const Guild* ContentManager::GetDailyGuild() const {
    std::vector<const Guild*> selectable;
    for (const Guild* guild : m_GuildTemplates) {
        if (guild->m_CanBeSelectedByPlayer) {
            selectable.push_back(guild);
        }
    }
    return IEnumerableExtensions::GetRandomElementSeeded(selectable, DailySeed());
}

const Campaign* ContentManager::GetDailyCampaign() const {
    return IEnumerableExtensions::GetRandomElementSeeded(GetAllCampaigns(false), DailySeed());
}

std::vector<const Challenge*> ContentManager::GetDailyModifierChallenges() const {
    // One seeding serves both picks, so the order positive, then negative is part of the result. A
    // type without modifiers adds nothing, and the list then holds fewer than two entries.
    platform::Random::Global().SetSeed(DailySeed());
    std::vector<const Challenge*> pair;
    for (Challenge::Type type : {Challenge::Type::Positive, Challenge::Type::Negative}) {
        if (const Challenge* picked =
                IEnumerableExtensions::GetRandomElement(GetAllDailyModifiersOfType(type))) {
            pair.push_back(picked);
        }
    }
    return pair;
}

std::vector<const Challenge*> ContentManager::GetAllDailyModifiersOfType(
    Challenge::Type a_Type) const {
    static const std::vector<const Challenge*> kNone;
    // A list set in the run context wins even when it is empty. Only a null pointer leads on to
    // the catalogue, and without a catalogue to the empty static list.
    const std::vector<const Challenge*>* pool = m_RunContext.m_DailyModeModifierChallengeTemplates;
    if (!pool) {
        pool =
            m_Catalogue ? &m_Catalogue->m_Settings.m_DailyModeModifierChallengeTemplates : &kNone;
    }
    std::vector<const Challenge*> modifiers;
    for (const Challenge* challenge : *pool) {
        if (challenge->m_Type == a_Type) {
            modifiers.push_back(challenge);
        }
    }
    return modifiers;
}
