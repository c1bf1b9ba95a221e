#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "combat/Enemy.h"
#include "content/Campaign.h"
#include "content/DescriptionRarity.h"
#include "grid/Slot.h"
#include "modifiers/Encounter.h"
#include "modifiers/Guild.h"
#include "platform/Singleton.h"

// The catalogue of templates a run clones from. The lists only point at templates; the templates
// themselves live in the owned storage, shared by every instance made from the authored manager.
// The catalogue loader comes next and fills both from data/.
class ContentManager : public platform::Singleton<ContentManager> {
public:
    PLATFORM_OBJECT(ContentManager)

    std::vector<const Guild*> m_GuildTemplates;
    // Every campaign but the base game, training grounds included.
    std::vector<const Campaign*> m_CampaignTemplates;
    const Campaign* m_BaseGameTemplate = nullptr;
    // In data order; the order matters for the rarity bags.
    std::vector<const DescriptionRarity*> m_Rarities;
    std::vector<const Encounter*> m_EncounterTemplates;
    std::vector<const Enemy*> m_EnemyTemplates;
    std::vector<const Slot*> m_SlotTemplates;

    // Keeps a template alive for as long as any catalogue list may point at it.
    template <class T>
    const T& Own(std::unique_ptr<T> a_Template) {
        std::shared_ptr<const T> owned(std::move(a_Template));
        const T& result = *owned;
        m_OwnedTemplates.push_back(std::move(owned));
        return result;
    }

private:
    std::vector<std::shared_ptr<const platform::Object>> m_OwnedTemplates;
};
