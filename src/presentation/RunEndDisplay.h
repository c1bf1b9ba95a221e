#pragma once

#include "core/flow/LayerGuard.h"

#include <optional>
#include <vector>

#include "core/flow/RunEndRecord.h"
#include "presentation/RunEndFacts.h"

// The end-of-run display: records the run's end once when it opens, pages through what the run
// unlocked two items at a time, and counts the score up. Continue and Play again wait until
// every page has been seen.
class RunEndDisplay {
public:
    static constexpr std::size_t kUnlocksPerPage = 2;
    static constexpr float kScoreCountSeconds = 1.5f;

    // Records the run's end; a second call while shown changes nothing.
    void Show(GameEndState a_EndState);
    bool IsShown() const { return m_Report.has_value(); }
    // Valid while shown.
    const RunEndReport& GetReport() const { return *m_Report; }
    // The run's kills, coins, best wave and openings, as they stood when it ended.
    const RunEndFacts& GetFacts() const { return m_Facts; }

    // The unlocked items on the page shown; empty once they have all been seen.
    std::vector<UnlockedItem> GetPageItems() const;
    bool IsPagingDone() const;
    // Shows the next page; false when there is none.
    bool NextPage();

    void Update(float a_FrameTime);
    // The score as it counts up; the whole score once the count is done.
    int GetDisplayedScore() const;

private:
    std::optional<RunEndReport> m_Report;
    RunEndFacts m_Facts;
    std::size_t m_FirstShown = 0;
    float m_CountSeconds = 0.0f;
};
