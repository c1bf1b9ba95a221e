#pragma once

#include <string>

#include "persistence/SaveData.h"
#include "persistence/StatsSaveData.h"

// The player's progress as the files in a data folder hold it, read without writing, creating
// or moving anything: a missing or empty file reads as a fresh profile's.
struct SavedProgress {
    SaveData m_SaveData;
    StatsSaveData m_Stats;
    // Empty when both files could be read; else which one could not, and why.
    std::string m_Problem;

    static SavedProgress Read(const std::string& a_Folder);
};
