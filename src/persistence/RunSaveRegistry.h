#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Json.h"

// Why a saved run cannot be played on: a damaged member, or a name the content no longer has.
// The message is for the player and names what was wrong.
class RunSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How far a restore goes: only reading and looking every name up, or rebuilding.
enum class RunSaveStep { Check, Restore };

// One part of the run as the save keeps it: what it writes of the live run, and how it puts that
// back. A restore asked only to check reads everything and looks every name up, and changes
// nothing. Settle runs once every record is back, for what the others' restores may have moved.
struct RunSaveRecord {
    std::string m_Name;
    std::function<platform::Json()> m_Save;
    std::function<void(const platform::Json&, RunSaveStep)> m_Restore;
    std::function<void(const platform::Json&)> m_Settle;
};

// Every record of the run save, in the order a restore must take them. A new part of the run
// (a building, a relic, a trap) adds its own record here and nowhere else.
class RunSaveRegistry {
public:
    void Add(RunSaveRecord a_Record);
    const std::vector<RunSaveRecord>& GetRecords() const { return m_Records; }

    // One member per record, in the registry's order.
    platform::Json SaveAll() const;
    // Checks every record, then restores and settles them, in order; a record missing from
    // a_Saved, or one that cannot be read, throws RunSaveError naming it before anything of the
    // run has changed.
    void RestoreAll(const platform::Json& a_Saved) const;

private:
    std::vector<RunSaveRecord> m_Records;
};

// a_Json read as a T; a fault throws RunSaveError naming a_What and the member.
template <class T>
T ReadRunSaveValue(const platform::Json& a_Json, const std::string& a_What) {
    T value{};
    if (const platform::JsonResult result = platform::FromJson(a_Json, value); !result) {
        throw RunSaveError(a_What + ": " + result.m_Error);
    }
    return value;
}

// The restore of a record that is one value set as a whole: checked by reading it as a T.
template <class T>
std::function<void(const platform::Json&, RunSaveStep)> SetWhole(
    void (*a_Set)(const platform::Json&), const char* a_What) {
    return [a_Set, a_What](const platform::Json& a_Json, RunSaveStep a_Step) {
        if (a_Step == RunSaveStep::Check) {
            ReadRunSaveValue<T>(a_Json, a_What);
        } else {
            a_Set(a_Json);
        }
    };
}

// The template of a saved name, or RunSaveError: a run missing a piece would not play on as it
// was left.
template <class T>
const T& RequireTemplate(const T* a_Template, const std::string& a_Kind,
                         const std::string& a_Name) {
    if (!a_Template) {
        throw RunSaveError("the saved run names a " + a_Kind + " \"" + a_Name +
                           "\" the game no longer has");
    }
    return *a_Template;
}
