/*
 * Plays the matching exercise with mouse drags, reading from the window's model which word belongs
 * to which sentence. A player is built once the exercise has opened, and its constructor stores
 * the window that the later steps use.
 */
#include "support/matching_player.h"
#include "support/players.h"

namespace orvi {

MatchingPlayer::MatchingPlayer(Journey& journey) : m_journey(journey)
{
    journey.wait(1);
    // If the matching window cannot be found yet, the window in front is closed first; get() then
    // has to find it.
    if (!journey.find<frmYhdistely>())
        journey.act([&journey] { journey.window()->close(); });
    m_window = &journey.get<frmYhdistely>();
}

MatchingPlayer::Label MatchingPlayer::word(const QString& text) const
{
    // Two sentences may share an answer text. Searching open words first gives the second drag the
    // word that is still unused.
    for (const bool solved : {false, true}) {
        for (int row = 0; row < model().Yhdistelykohteiden_määrä(); ++row) {
            if (model().Sanan_teksti(row) == text && model().Sana_ratkaistu(row) == solved)
                return {true, row};
        }
    }
    throw std::runtime_error("there is no word " + text.toStdString());
}

void MatchingPlayer::solve()
{
    for (int row = 0; row < model().Yhdistelykohteiden_määrä(); ++row) {
        if (!model().Lause_ratkaistu(row))
            drag(word(model().Yhdistelykohteet()[row].Vastausteksti.trimmed()), sentence(row));
    }
}

void solve(Journey& journey, std::type_identity<frmYhdistely>)
{
    solveMatching(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmYhdistely>)
{
    MatchingPlayer player(journey);
    const QString right = player.model().Yhdistelykohteet()[0].Vastausteksti.trimmed();
    for (int row = 0; row < player.model().Yhdistelykohteiden_määrä(); ++row) {
        // Compares texts, not rows, because another row may hold the same right word.
        if (player.model().Sanan_teksti(row) != right) {
            player.drag({true, row}, MatchingPlayer::sentence(0));
            return true;
        }
    }
    throw std::runtime_error("every word fits the first sentence");
}

} // namespace orvi
