#include "RunSetup.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "content/ContentCatalogue.h"
#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "core/GameFlowManager.h"
#include "core/RunServices.h"
#include "grid/GridRunHooks.h"
#include "platform/Localisation.h"

bool LoadSimContent(const std::string& a_Folder) {
    auto catalogue = std::make_shared<ContentCatalogue>();
    ContentErrors errors;
    catalogue->Load(a_Folder, errors);
    if (!errors.empty()) {
        std::cerr << errors.size()
                  << " content problem(s), the first: " << errors.front().ToString() << '\n';
    }
    ContentManager::Instance().SetCatalogue(catalogue);
    // The managers that are built so far answer for themselves; the rest keep their stand-ins.
    RunServices::Get().m_Grid = std::make_shared<GridRunHooks>();
    std::vector<const DescriptionGameMode*> modes;
    for (const DescriptionGameMode* mode : catalogue->m_GameModes.GetList()) {
        modes.push_back(mode);
    }
    for (const DescriptionGameModeEndless* mode : catalogue->m_EndlessGameModes.GetList()) {
        modes.push_back(mode);
    }
    GameFlowManager::Instance().SetGameModeDescriptions(modes, catalogue);
    // The string tables live beside the content, as in data/.
    platform::Localisation::Get().Load(
        (std::filesystem::path(a_Folder) / ".." / "strings").lexically_normal().string());
    return errors.empty();
}

std::string GetDefaultContentFolder() {
    return std::string(SHOREGUARD_DATA_DIR) + "/content";
}

const Guild* FindGuildTemplate(const ContentManager& a_Content, const std::string& a_Name) {
    for (const Guild* guild : a_Content.m_GuildTemplates) {
        if (guild && guild->GetName() == a_Name) {
            return guild;
        }
    }
    const std::optional<Guild::Type> type = ParseEnumName<Guild::Type>(a_Name);
    return type ? a_Content.GetGuildTemplateByType(*type) : nullptr;
}
