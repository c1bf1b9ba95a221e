/*
 * Holds the checks and the scratch folder the fuzz targets share. LLVMFuzzerInitialize routes the
 * game's log into CheckLogLine before the first input, so each logged line passes through
 * RequireMessage. Failed checks end in Require, which prints the promise and aborts the process.
 */
#include "FuzzSupport.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace fuzz {

namespace {

void CheckLogLine(platform::Log::Level, std::string_view a_Line) {
    RequireMessage(a_Line);
}

}  // namespace

void RequireMessage(std::string_view a_Line) {
    Require(!a_Line.empty(), "a message says something");
    try {
        // The library refuses to write a string that is not UTF-8.
        (void)platform::Json(std::string(a_Line)).dump();
    } catch (const platform::Json::exception&) {
        // A string_view has no closing zero, so the length goes along as the precision.
        std::fprintf(stderr, "message: %.*s\n", static_cast<int>(a_Line.size()), a_Line.data());
        Require(false, "a message is UTF-8");
    }
}

bool IsBlank(std::string_view a_Text) {
    // The unsigned char keeps bytes from 128 up from reaching isspace as negative values. An empty
    // text counts as blank.
    return std::all_of(a_Text.begin(), a_Text.end(),
                       [](unsigned char a_Char) { return std::isspace(a_Char); });
}

const std::string& ScratchFolder() {
    // Held to the end of the process, so the folder goes when libFuzzer exits normally.
    static const auto s_Folder = std::make_unique<platform::ScopedDataFolder>();
    return s_Folder->GetPath();
}

std::string WriteScratchFile(std::string_view a_Name, std::string_view a_Text) {
    const std::string path = platform::DataFolder::Join(ScratchFolder(), a_Name);
    const std::string aside = path + ".bad";
    // A .bad file of an earlier input would otherwise satisfy or spoil RequireSetAside for this
    // one.
    Require(platform::FileSystem::RemoveFile(aside), "an earlier copy set aside is removed");
    Require(platform::FileSystem::WriteFileAtomic(path, a_Text), "the scratch file is written");
    return path;
}

void Require(bool a_Kept, std::string_view a_Promise) {
    if (!a_Kept) {
        std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(a_Promise.size()),
                     a_Promise.data());
        std::abort();
    }
}

void RequireSetAside(const std::string& a_Path, std::string_view a_Text) {
    Require(!platform::FileSystem::Exists(a_Path), "a damaged file leaves its place");
    // ReadFile gives an optional: a missing .bad file compares unequal to any text, even an empty
    // one, and so fails here too.
    Require(platform::FileSystem::ReadFile(a_Path + ".bad") == a_Text,
            "a damaged file is kept whole as .bad");
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The sink goes in first, so that lines logged while the folder is made are checked as well.
    platform::Log::SetSink(fuzz::CheckLogLine);
    fuzz::ScratchFolder();
    return 0;
}
