#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <vector>

class Enemy;
class Path;

// What a lane's preview panel shows of its coming wave: its enemies grouped by kind in order of
// first appearance, each with its count and the health it will spawn with.
namespace WavePreview {

struct Entry {
    const Enemy* m_Template = nullptr;
    int m_Count = 0;
    float m_Health = 0.0f;
};

std::vector<Entry> GetEntries(const Path& a_Path);
// "2 Mudcrab (health 3)".
std::string DescribeEntry(const Entry& a_Entry);
// "2 Mudcrab (health 3), 1 Shoal Scout (health 4.5)", or "nothing".
std::string Describe(const Path& a_Path);

}  // namespace WavePreview
