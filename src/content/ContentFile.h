#pragma once

#include <optional>
#include <string>

#include "content/ContentError.h"
#include "platform/Json.h"

// The parsed JSON of a_File, named from a_Folder ("guilds.json", "../strings/en/UI.json"); none,
// with an error naming a_File, when it is missing, unreadable or not JSON.
std::optional<platform::Json> ReadContentFile(const std::string& a_Folder,
                                              const std::string& a_File, ContentErrors& a_Errors);
