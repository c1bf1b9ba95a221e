#pragma once

#include <map>
#include <string>

// Where a button was drawn on screen, in pixels.
struct ButtonRect {
    float m_MinX = 0.0f;
    float m_MinY = 0.0f;
    float m_MaxX = 0.0f;
    float m_MaxY = 0.0f;

    friend bool operator==(const ButtonRect&, const ButtonRect&) = default;
};

// The buttons that stood still: drawn at the same place this frame and the one before. A panel
// lays itself out again on the frame after it opens, so a press aimed at its first frame would
// land where the button no longer is.
class SettledButtons {
public:
    using Rects = std::map<std::string, ButtonRect>;

    // Takes the buttons drawn this frame.
    void Follow(const Rects& a_Drawn) {
        m_Settled.clear();
        for (const auto& [name, rect] : a_Drawn) {
            if (const auto last = m_Last.find(name); last != m_Last.end() && last->second == rect) {
                m_Settled.emplace(name, rect);
            }
        }
        m_Last = a_Drawn;
    }
    // Nothing drawn (a fade, the logo): every button starts over.
    void Clear() {
        m_Last.clear();
        m_Settled.clear();
    }
    const Rects& Get() const { return m_Settled; }

private:
    Rects m_Last;
    Rects m_Settled;
};
