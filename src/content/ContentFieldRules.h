#pragma once

#include "content/EntryReader.h"

// The rules most content fields are read with.
inline const FieldRule kRequired = FieldRule::Required();
inline const FieldRule kCount = FieldRule{}.AtLeast(0);
inline const FieldRule kFraction = FieldRule{}.AtLeast(0).AtMost(1);
// Seconds and speeds: a zero would stall a timer loop or an enemy for good.
inline const FieldRule kPositive = FieldRule{}.AtLeast(0.001);

// The name and description every shown template carries.
template <class T>
void ReadTexts(EntryReader& a_Reader, T& a_Item) {
    a_Reader.Field("m_LocalizedName", a_Item.m_LocalizedName);
    a_Reader.Field("m_LocalizedDescription", a_Item.m_LocalizedDescription);
}
