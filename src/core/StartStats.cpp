/*
 * Chooses the record a run starts from: the first loaded run-stats template, or the built-in
 * record when that file gave an error or no template. The built-in record is built first on either
 * path, since the template path still takes its tower list from it.
 */
#include "core/StartStats.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/ContentCatalogue.h"
#include "core/StatsManager.h"
#include "platform/Log.h"

Stats StartStats::FromContent(const ContentCatalogue& a_Catalogue, const ContentErrors& a_Errors) {
    Stats defaults = StatsManager::GetDefaultStartStats();
    const auto& family = a_Catalogue.m_RunStats;
    const auto isOwn = [&](const ContentError& a_Error) {
        return a_Error.m_File == family.GetFile();
    };
    const auto count = std::count_if(a_Errors.begin(), a_Errors.end(), isOwn);
    if (count > 0 || family.GetTemplates().empty()) {
        const auto first = std::find_if(a_Errors.begin(), a_Errors.end(), isOwn);
        const std::string why = first != a_Errors.end()
                                    ? first->ToString()
                                    : family.GetFile() + ": no entry was loaded";
        // Only the first error is spelled out: with three, the warning ends its reason with " (and
        // 2 more)".
        const std::string more = count > 1 ? " (and " + std::to_string(count - 1) + " more)" : "";
        platform::Log::Warning(why + more + "; runs start from the built-in values");
        return defaults;
    }
    Stats stats = family.GetTemplates().front()->m_Stats;
    stats.m_TowerStats = std::move(defaults.m_TowerStats);
    return stats;
}
