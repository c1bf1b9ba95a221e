/*
 * Holds the state behind the end screen. Show fills it in once; after that NextPage moves the
 * index of the first unlock shown and Update the seconds counted, and the getters turn these into
 * items and a score.
 */
#include "presentation/RunEndDisplay.h"

#include <algorithm>
#include <cmath>

#include "core/Score.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"

void RunEndDisplay::Show(GameEndState a_EndState) {
    if (m_Report) {
        return;
    }
    // The progress is read on both sides of the record, which is what changes it.
    const DescriptionGameMode::Type mode = GameFlowManager::Instance().m_GameMode;
    const ProgressSnapshot before = TakeProgressSnapshot(mode);
    m_Report = RecordRunEnd(a_EndState);
    m_Facts = CompareProgress(before, TakeProgressSnapshot(mode), m_Report->m_Wave);
    // Filled in after CompareProgress, whose result replaces the whole of m_Facts; without a score
    // both counts stay 0.
    if (const Score* score = GameManager::Instance().GetRunScore()) {
        m_Facts.m_EnemiesKilled = score->m_EnemiesKilled;
        m_Facts.m_CoinsEarned = score->m_CoinsGained;
    }
    m_FirstShown = 0;
    m_CountSeconds = 0.0f;
}

std::vector<UnlockedItem> RunEndDisplay::GetPageItems() const {
    if (!m_Report || IsPagingDone()) {
        return {};
    }
    const std::vector<UnlockedItem>& items = m_Report->m_NewlyUnlocked;
    // The last page may be short: with 3 items and m_FirstShown at 2, end is 3 and one item is
    // shown.
    const std::size_t end = std::min(items.size(), m_FirstShown + kUnlocksPerPage);
    return {items.begin() + static_cast<std::ptrdiff_t>(m_FirstShown),
            items.begin() + static_cast<std::ptrdiff_t>(end)};
}

bool RunEndDisplay::IsPagingDone() const {
    return !m_Report || m_FirstShown >= m_Report->m_NewlyUnlocked.size();
}

// Leaving the last page also returns true, and from then on IsPagingDone holds.
bool RunEndDisplay::NextPage() {
    if (IsPagingDone()) {
        return false;
    }
    m_FirstShown += kUnlocksPerPage;
    return true;
}

void RunEndDisplay::Update(float a_FrameTime) {
    if (m_Report) {
        // Capped so that the share in GetDisplayedScore cannot pass 1.
        m_CountSeconds = std::min(m_CountSeconds + a_FrameTime, kScoreCountSeconds);
    }
}

int RunEndDisplay::GetDisplayedScore() const {
    if (!m_Report) {
        return 0;
    }
    // A score of 1000 shows as 500 after 0.75 of the 1.5 seconds.
    const float share = m_CountSeconds / kScoreCountSeconds;
    return static_cast<int>(std::floor(static_cast<float>(m_Report->m_Score) * share));
}
