#include "core/RunHooks.h"

#include <algorithm>

#include "content/ContentManager.h"

std::vector<const Guild*> RunContentHooks::GetGuildTemplates() const {
    return ContentManager::Instance().m_GuildTemplates;
}

const Campaign* RunContentHooks::GetActiveCampaign() const {
    const ContentManager& content = ContentManager::Instance();
    if (content.m_BaseGameTemplate && content.m_BaseGameTemplate->m_Type == m_ActiveCampaign) {
        return content.m_BaseGameTemplate;
    }
    const auto found = std::find_if(
        content.m_CampaignTemplates.begin(), content.m_CampaignTemplates.end(),
        [this](const Campaign* a_Campaign) { return a_Campaign->m_Type == m_ActiveCampaign; });
    return found == content.m_CampaignTemplates.end() ? content.m_BaseGameTemplate : *found;
}

void RunContentHooks::SetActiveCampaign(Campaign::Type a_Type) {
    m_ActiveCampaign = a_Type;
}
