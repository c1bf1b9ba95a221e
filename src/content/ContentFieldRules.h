#pragma once

#include "content/EntryReader.h"

// The bounds of what the game can play. Each is far past anything a balance would want, and
// each keeps a value away from what would stall, overflow or fill the memory.

// The farthest a cell of a group, range, blueprint or start island lies from its origin. The
// largest shipped range reaches 7; at 64 a group still fits an island many times over, while a
// far larger offset would wrap the cell sums and put tiles on the other end of the grid.
inline constexpr int kMaxCellReach = 64;
// The longest run a campaign or mode may be drawn for, and so the latest wave, level or path age
// a field may name. The endless modes are drawn for 1000 waves.
inline constexpr int kMaxRunWaves = 1000;
// Counts the game loops over or makes things by: copies in a bag, rewards offered, cards in the
// hand, orbs, targets, blueprints. A thousand of any of them is done in an instant; a count in the
// millions would stall a turn or fill the memory.
inline constexpr int kMaxCount = 1000;
// Coins, lives, prices, costs, weights, health and damage. A million keeps every sum and product
// a run makes of them (health grown by the endless waves, a score, a shop total) far inside the
// range of an int or a float.
inline constexpr int kMaxAmount = 1'000'000;
// An hour of combat clock: no timer of a wave needs longer.
inline constexpr int kMaxSeconds = 3600;
// World units (about a cell) a second; faster than this an enemy or a shot crosses the whole
// reach of a range in one frame and is never seen in it.
inline constexpr int kMaxSpeed = 1000;
// Multipliers and shares that may pass 1: boosts, health growth per wave, wobbles.
inline constexpr int kMaxFactor = 100;
// Heights and distances that are only drawn (fog, bars, curves), in world units.
inline constexpr int kMaxWorldLength = 1000;

// What one lane's wave may spend at the most. The wave buys up to one enemy per unit and keeps a
// preset of each, a spawn step of each and a line of each in the saved run: at 100,000 that is a
// few megabytes and a purchase of milliseconds, where a budget near the int limit asked for tens
// of gigabytes. The endless modes reach 63,096 in their thousandth wave.
inline constexpr int kMaxWaveBudget = 100'000;
// A campaign's multiplier of its sheet. Ten times the sheet is already another game.
inline constexpr int kMaxWaveBudgetMultiplier = 10;
// A budget sheet's entry: the multiplier cannot take it past the wave's cap.
inline constexpr int kMaxSheetBudget = kMaxWaveBudget / kMaxWaveBudgetMultiplier;
// An endless lane's budget is its age to this power: 1000^(5/3) is the wave's cap, so no lane
// passes it within the waves a mode is drawn for.
inline constexpr double kMaxWaveBudgetExponent = 5.0 / 3.0;

inline const FieldRule kRequired = FieldRule::Required();
inline const FieldRule kCount = FieldRule{}.AtLeast(0).AtMost(kMaxCount);
inline const FieldRule kAmount = FieldRule{}.AtLeast(0).AtMost(kMaxAmount);
// What a reward or challenge adds to or takes off a resource or a stat.
inline const FieldRule kChange = FieldRule{}.AtLeast(-kMaxAmount).AtMost(kMaxAmount);
inline const FieldRule kWave = FieldRule{}.AtLeast(0).AtMost(kMaxRunWaves);
inline const FieldRule kFraction = FieldRule{}.AtLeast(0).AtMost(1);
inline const FieldRule kFactor = FieldRule{}.AtLeast(0).AtMost(kMaxFactor);
inline const FieldRule kSignedFactor = FieldRule{}.AtLeast(-kMaxFactor).AtMost(kMaxFactor);
// Seconds and speeds: a zero would stall a timer loop or an enemy for good.
inline const FieldRule kSeconds = FieldRule{}.AtLeast(0.001).AtMost(kMaxSeconds);
inline const FieldRule kSpeed = FieldRule{}.AtLeast(0.001).AtMost(kMaxSpeed);
// Durations that may be over at once.
inline const FieldRule kDuration = FieldRule{}.AtLeast(0).AtMost(kMaxSeconds);
inline const FieldRule kLength = FieldRule{}.AtLeast(-kMaxWorldLength).AtMost(kMaxWorldLength);

// The name and description every shown template carries.
template <class T>
void ReadTexts(EntryReader& a_Reader, T& a_Item) {
    a_Reader.Field("m_LocalizedName", a_Item.m_LocalizedName);
    a_Reader.Field("m_LocalizedDescription", a_Item.m_LocalizedDescription);
}
