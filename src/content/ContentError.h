#pragma once

#include <string>
#include <vector>

// One problem found in the content files: where it is and what is wrong.
struct ContentError {
    // The file inside the content folder, e.g. "guilds.json".
    std::string m_File;
    // The entry by name ("\"Stone Road\""), or by index ("[3]") when it has no usable name; empty
    // for a problem of the whole file.
    std::string m_Entry;
    // The field, e.g. "m_Rarity"; empty for a problem of the whole entry or file.
    std::string m_Field;
    std::string m_Problem;

    // "guilds.json: entry \"Founders\": m_StartCoins: expected an integer, found a string"
    std::string ToString() const;
};

using ContentErrors = std::vector<ContentError>;
