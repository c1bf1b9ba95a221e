/*
 * Turns the view of an encounter panel and its cards into plain text lines for the terminal.
 * DescribeEncounterPanel lays out the panel and calls DescribeCard for each card, passing the
 * refusal word that GetRefusalWord picks from the card's flags. It only reads the views and
 * changes nothing.
 */
#include "EncounterText.h"

#include "presentation/CardShape.h"
#include "presentation/EncounterPanel.h"
#include "presentation/RichText.h"

namespace {

const char* GetKindName(RewardCardView::Kind a_Kind) {
    switch (a_Kind) {
        case RewardCardView::Kind::TileGroup:
            return "tile group";
        case RewardCardView::Kind::Relic:
            return "relic";
        case RewardCardView::Kind::Action:
            break;
    }
    return "card";
}

// The encounter's own short words for a card it will not give.
std::string GetRefusalWord(const RewardCardView& a_Card) {
    // The order decides which reason is shown when several apply: a card that is taken and also
    // costs too much reads "taken". An empty word means that the card can be had.
    if (a_Card.m_IsTaken) {
        return "taken";
    }
    if (!a_Card.m_IsAffordable) {
        return "too dear";
    }
    return a_Card.m_IsAvailable ? "" : "not available";
}

}  // namespace

std::string DescribeCard(const RewardCardView& a_Card, const std::string& a_Refusal) {
    // A relic of rarity "Rare" titled "Lamp" at price 30 starts as "Lamp (Rare relic, 30 coins)";
    // at price 0 the last part reads "free". A refusal follows the bracket, before the colon.
    std::string line =
        a_Card.m_Title + " (" + a_Card.m_Rarity + " " + GetKindName(a_Card.m_Kind) + ", " +
        (a_Card.m_Price > 0 ? std::to_string(a_Card.m_Price) + " coins" : "free") + ")";
    if (!a_Refusal.empty()) {
        line += " " + a_Refusal;
    }
    line += ": " + RichText::ToPlainText(a_Card.m_Description);
    // A tile group without cells gets no shape part, so the line never ends in an empty drawing.
    if (a_Card.m_Kind == RewardCardView::Kind::TileGroup && !a_Card.m_Shape.m_Cells.empty()) {
        line += ", shape " + DrawTileGroupShape(a_Card.m_Shape);
    }
    return line;
}

std::vector<std::string> DescribeEncounterPanel(const EncounterPanelView& a_Panel) {
    if (!a_Panel.m_IsOpen) {
        return {"no encounter is open"};
    }
    std::vector<std::string> lines{"encounter " + RichText::ToPlainText(a_Panel.m_Title) + ": " +
                                   RichText::ToPlainText(a_Panel.m_Text)};
    for (std::size_t i = 0; i < a_Panel.m_Cards.size(); ++i) {
        lines.push_back("  " + std::to_string(i + 1) + ". " +
                        DescribeCard(a_Panel.m_Cards[i], GetRefusalWord(a_Panel.m_Cards[i])));
    }
    if (a_Panel.m_Cards.empty()) {
        lines.push_back("  no card is on offer");
    }
    std::string buttons;
    // Buttons that cannot be pressed stay in the list with a mark, as in "Leave, Reroll (not
    // available)".
    for (const EncounterPanelView::Button& button : a_Panel.m_Buttons) {
        buttons += (buttons.empty() ? "" : ", ") + button.m_Label +
                   (button.m_IsAvailable ? "" : " (not available)");
    }
    lines.push_back("  buttons: " + (buttons.empty() ? std::string("none") : buttons));
    return lines;
}
