/*
 * Walks the list of save records in the order they were added. Saving gathers one member per
 * record into a JSON object; restoring first confirms that every member exists, then passes over
 * the list to check, to rebuild and to settle. A record whose check throws stops the restore
 * before any record rebuilds, while a throw in a later pass is not rolled back.
 */
#include "persistence/RunSaveRegistry.h"

void RunSaveRegistry::Add(RunSaveRecord a_Record) {
    m_Records.push_back(std::move(a_Record));
}

platform::Json RunSaveRegistry::SaveAll() const {
    platform::Json saved = platform::Json::object();
    for (const RunSaveRecord& record : m_Records) {
        // Names must be unique, as a second record of the same name would overwrite the first
        // one's member.
        saved[record.m_Name] = record.m_Save();
    }
    return saved;
}

void RunSaveRegistry::RestoreAll(const platform::Json& a_Saved) const {
    if (!a_Saved.is_object()) {
        throw RunSaveError("the saved run holds no records");
    }
    // Every record is there before anything is rebuilt, so a short file changes nothing.
    for (const RunSaveRecord& record : m_Records) {
        if (!a_Saved.contains(record.m_Name)) {
            throw RunSaveError("the saved run has no record \"" + record.m_Name + "\"");
        }
    }
    const auto run = [&a_Saved](const RunSaveRecord& a_Record,
                                const std::function<void(const platform::Json&)>& a_Step) {
        // A record without a settle function is registered with an empty one, and calling that
        // would throw.
        if (!a_Step) {
            return;
        }
        try {
            a_Step(a_Saved.at(a_Record.m_Name));
        } catch (const RunSaveError& a_Error) {
            throw RunSaveError(a_Record.m_Name + ": " + a_Error.what());
        } catch (const std::exception& a_Error) {
            throw RunSaveError(a_Record.m_Name + ": " + a_Error.what());
        }
    };
    for (const RunSaveStep step : {RunSaveStep::Check, RunSaveStep::Restore}) {
        for (const RunSaveRecord& record : m_Records) {
            if (record.m_Restore) {
                run(record, [&record, step](const platform::Json& a_Json) {
                    record.m_Restore(a_Json, step);
                });
            }
        }
    }
    for (const RunSaveRecord& record : m_Records) {
        run(record, record.m_Settle);
    }
}
