#pragma once

#include <string>

#include "core/ArtifactHooks.h"
#include "core/Resource.h"
#include "modifiers/Artifact.h"

class Tile;

// An equipped relic: made as the class its record names, with the record's parameters copied in.
// Every relic class derives from this and overrides only the hooks it reacts to; this base alone
// is the relic of no class, which does nothing.
class ArtifactRelic : public ArtifactHooks {
public:
    PLATFORM_OBJECT(ArtifactRelic)
    explicit ArtifactRelic(const Artifact& a_Record);

    Artifact::Class m_Class = Artifact::Class::Artifact;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    // The run's Resource.Wave when the relic was equipped; a restore sets the saved one after.
    int m_CreatedAtWave = 0;
    int m_TimesTriggeredThisTurn = 0;

    void OnCreated(bool a_FromSaveState) override;
    // What a relic counts across turns, kept with a saved run; none for most.
    virtual int GetRunCounter() const { return 0; }
    virtual void SetRunCounter(int /*a_Counter*/) {}

protected:
    // Every relic pays through the one rule-enforcing change, with sounds, never as a life lost
    // to an enemy.
    static void Gain(Resource a_Resource, int a_Amount);
    // The floating message "<name>: <icon><amount>".
    void ShowMessage(Resource a_Resource, int a_Amount) const;
    void GainWithMessage(Resource a_Resource, int a_Amount) const;
    // Exact class, as relics match tiles: a template of none matches nothing.
    static bool IsOfClass(const Tile& a_Tile, const Tile* a_Template);
    // Whether a placed tile beside a_Tile is of the template's class.
    static bool HasNeighbourOfClass(const Tile& a_Tile, const Tile* a_Template,
                                    bool a_IncludeDiagonals);
};

// A relic that pays a fixed amount of one resource when its condition is met.
class ArtifactResourceRelic : public ArtifactRelic {
public:
    explicit ArtifactResourceRelic(const Artifact& a_Record);

    Resource m_Resource;
    int m_Amount;

protected:
    void Pay() const { GainWithMessage(m_Resource, m_Amount); }
};
