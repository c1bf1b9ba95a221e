/*
 * Writes each input as the UI table beside a fixed second table, loads the language folder and
 * checks what can be looked up. A damaged UI table must cost neither the language nor the other
 * table, and a readable one must give back each of its texts.
 */
#include "FuzzSupport.h"
#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Localisation.h"

// A string table, read with the other tables of its language as the game's start reads them.
namespace {

constexpr std::string_view kOtherTable = R"({"Key": "text"})";

std::string Strings() {
    const std::string strings = platform::DataFolder::Join(fuzz::ScratchFolder(), "strings");
    fuzz::Require(platform::FileSystem::CreateFolders(platform::DataFolder::Join(strings, "en")),
                  "the language's folder is made");
    fuzz::Require(
        platform::FileSystem::WriteFileAtomic(strings + "/en/Other.json", std::string(kOtherTable)),
        "the other table is written");
    return strings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    // The folder and the second table are made once; later inputs replace only UI.json.
    static const std::string s_Strings = Strings();
    const std::string_view text = fuzz::AsText(a_Data, a_Size);
    fuzz::Require(platform::FileSystem::WriteFileAtomic(s_Strings + "/en/UI.json", text),
                  "the table is written");

    platform::Localisation& localisation = platform::Localisation::Get();
    localisation.Load(s_Strings);
    fuzz::Require(localisation.HasLanguage("en"), "a damaged table leaves its language");
    fuzz::Require(localisation.GetString("Other", "Key") == "text", "the other tables load");
    platform::Json json;
    // Only a JSON object has keys to look up, so for other input the checks above are all there
    // is.
    if (platform::ParseJson(text, json).IsOk() && json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            const std::string read = localisation.GetString("UI", key);
            // A value that is not a string is still looked up, but its result is left open.
            fuzz::Require(!value.is_string() || read == value.get<std::string>(),
                          "every text of the table is read");
        }
    }
    return 0;
}
