/*
 * Plays the open crossword by keyboard, reading the right words from the window's own model. The
 * constructor finds the window, and `solve` then types word after word until the model says it is
 * complete. The two free functions at the end give the same player to callers that choose by
 * window type.
 */
#include "support/crossword_player.h"
#include "support/players.h"

#include "platform/base/text.h"

namespace orvi {

CrosswordPlayer::CrosswordPlayer(Journey& journey) : m_journey(journey)
{
    journey.wait(1);
    if (!journey.find<frmIsoristikko>())
        journey.act([&journey] { journey.window()->close(); });
    m_window = &journey.get<frmIsoristikko>();
}

void CrosswordPlayer::solveWord()
{
    typeWord(lower(model().Sana(model().Nykyinen_sana()).Teksti));
}

void CrosswordPlayer::typeWord(const QString& text)
{
    // Home takes the typing to the word's first letter wherever the cursor stood, and the line
    // break at the end has the word checked.
    m_journey.key(Qt::Key_Home);
    m_journey.type(text + u'\n');
}

void CrosswordPlayer::solve()
{
    // The check moves on by itself; Tab is needed only from a word that had nothing left to type.
    for (int round = 0; round <= model().Sanoja() && !model().Valmis(); ++round) {
        // Crossing words may have filled every cell of this one. The loop allows one round more
        // than there are words, 11 for 10, so a stuck crossword ends in the exception below.
        if (!model().Ruudukko().Ensimmäinen_avoin(model().Nykyinen_sana()))
            m_journey.key(Qt::Key_Tab);
        solveWord();
    }
    if (!model().Valmis())
        throw std::runtime_error("the crossword did not get solved");
}

void solve(Journey& journey, std::type_identity<frmIsoristikko>)
{
    solveCrossword(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmIsoristikko>)
{
    CrosswordPlayer player(journey);
    // One q for each letter, so a five-letter word gets "qqqqq" and is full when it is checked.
    player.typeWord(QString(player.model().Sana(player.model().Nykyinen_sana()).Teksti.size(), u'q'));
    return true;
}

} // namespace orvi
