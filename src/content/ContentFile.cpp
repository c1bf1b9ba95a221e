/*
 * Loads one content file in two steps, reading the text and then parsing it, and stops at the
 * first that fails. Each failure adds one error and returns nothing, so callers need only test the
 * result.
 */
#include "content/ContentFile.h"

#include "platform/DataFolder.h"
#include "platform/FileSystem.h"

std::optional<platform::Json> ReadContentFile(const std::string& a_Folder,
                                              const std::string& a_File, ContentErrors& a_Errors) {
    const std::string path = platform::DataFolder::Join(a_Folder, a_File);
    const std::optional<std::string> text = platform::FileSystem::ReadFile(path);
    if (!text) {
        // The error carries a_File as the caller gave it, not the joined path.
        a_Errors.push_back({a_File, {}, {}, "the file is missing or cannot be read"});
        return std::nullopt;
    }
    platform::Json json;
    if (const platform::JsonResult result = platform::ParseJson(*text, json); !result) {
        a_Errors.push_back({a_File, {}, {}, result.m_Error});
        return std::nullopt;
    }
    return json;
}
