/*
 * Finds a guild's entry in the save, or a campaign's entry within a guild, by a linear search that
 * returns the first match. The const and mutable overloads share one template, whose return type
 * follows the constness of the vector.
 */
#include "persistence/SaveData.h"

#include <algorithm>

namespace {

// The first element of a_Items whose a_Key equals a_Value, or null.
template <class Items, class Key, class Value>
auto FindFirst(Items& a_Items, Key a_Key, Value a_Value) -> decltype(a_Items.data()) {
    const auto found = std::find_if(a_Items.begin(), a_Items.end(),
                                    [&](const auto& a_Item) { return a_Item.*a_Key == a_Value; });
    // The pointer leads into the vector itself, so it dangles once the vector reallocates or the
    // entry is erased.
    return found == a_Items.end() ? nullptr : &*found;
}

}  // namespace

const SaveDataGuildCampaign* SaveDataGuild::FindCampaign(Campaign::Type a_Campaign) const {
    return FindFirst(m_CampaignData, &SaveDataGuildCampaign::m_CampaignType, a_Campaign);
}

SaveDataGuildCampaign* SaveDataGuild::FindCampaign(Campaign::Type a_Campaign) {
    return FindFirst(m_CampaignData, &SaveDataGuildCampaign::m_CampaignType, a_Campaign);
}

const SaveDataGuild* SaveData::FindGuild(Guild::Type a_Guild) const {
    return FindFirst(m_GuildSaveData, &SaveDataGuild::m_GuildType, a_Guild);
}

SaveDataGuild* SaveData::FindGuild(Guild::Type a_Guild) {
    return FindFirst(m_GuildSaveData, &SaveDataGuild::m_GuildType, a_Guild);
}
