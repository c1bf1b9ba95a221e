#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Json.h"

// What every target shares: a scratch data folder for the process, the game's log kept quiet and
// checked, and a way to stop on a broken promise so that libFuzzer keeps the input.
namespace fuzz {

// The bytes libFuzzer hands over, as the text a file would hold.
inline std::string_view AsText(const std::uint8_t* a_Data, std::size_t a_Size) {
    return {reinterpret_cast<const char*>(a_Data), a_Size};
}

// A data folder of this process's own, made on the first call and removed at exit; it is also the
// game's data folder, so the managers read and write there.
const std::string& ScratchFolder();

// Writes a_Text as a_Name inside the scratch folder, with nothing of an earlier input left beside
// it; the path.
std::string WriteScratchFile(std::string_view a_Name, std::string_view a_Text);

// Nothing but white space: what a reset leaves, which is no damage.
bool IsBlank(std::string_view a_Text);

// Aborts, naming a_Promise, when a_Kept is false.
void Require(bool a_Kept, std::string_view a_Promise);

// A damaged file must have been moved to "<a_Path>.bad" whole, nothing left under its name.
void RequireSetAside(const std::string& a_Path, std::string_view a_Text);

// A line the player may read: not empty, and text whatever bytes the file held.
void RequireMessage(std::string_view a_Line);

// Read, written and read again, a record must come back the same.
template <class T>
void RequireRoundTrip(const T& a_Record) {
    T again{};
    const platform::JsonResult result =
        platform::FromJsonText(platform::ToJsonText(a_Record), again);
    Require(result.IsOk(), "a written record reads back");
    Require(again == a_Record, "a written record reads back the same");
}

// A record the player keeps in a file of its own: read from the text alone, then by the game's
// own start from the data folder through a_Load, which fills a_Loaded and tells whether the file
// was usable. A text that reads must load; one that does not must be set aside, the defaults kept.
template <class T, class L>
void FuzzPlayerFile(std::string_view a_Text, std::string_view a_FileName, T& a_Loaded, L a_Load) {
    T record{};
    const bool reads = platform::FromJsonText(a_Text, record).IsOk();
    if (reads) {
        RequireRoundTrip(record);
    }
    const std::string path = WriteScratchFile(a_FileName, a_Text);
    a_Loaded = T{};
    if (a_Load()) {
        Require(reads || IsBlank(a_Text), "only a text that reads, or a blank one, loads");
        return;
    }
    Require(!reads, "a text that reads loads");
    RequireSetAside(path, a_Text);
    Require(a_Loaded == T{}, "a damaged file leaves the defaults");
}

}  // namespace fuzz
