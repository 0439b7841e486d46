/*
 * Answers reading comprehension questions by double-clicking options. The model lists the right
 * answer first, while the window may show the options in another order, so both functions find the
 * place to click by comparing texts. Each answer is followed by a wait, since the next question
 * opens only after a lock.
 */
#include "support/mettiset/comprehension_player.h"
#include "support/players.h"

namespace orvi {

void solveComprehension(Journey& journey, int atMost)
{
    frmYmmärtäminen& window = journey.get<frmYmmärtäminen>();
    const Ymmärtäminen& model = window.Harjoitus();
    // Bounded by the number of questions, so an answer that fails to register ends the loop
    // instead of repeating it forever.
    for (int kierros = 0; kierros < model.Kysymysten_määrä() && !model.Valmis() && kierros < atMost; ++kierros) {
        const Ymmärtämiskysymys& kysymys = model.Nykyinen();
        // Hidden places are passed over, as only a visible option can be clicked. The search stops
        // at the first match, so each round gives at most one answer.
        for (int j = 0; j < model.Vaihtoehtopaikkoja(); ++j)
            if (window.Vaihtoehto(j).isVisible() && model.Vaihtoehdon_teksti(j) == kysymys.Vaihtoehdot.front()) {
                journey.doubleClick(window.Vaihtoehto(j), window.Vaihtoehto(j).rect().center());
                break;
            }
        // The next open question comes after the lock.
        journey.wait(1600);
    }
}

void chooseWrongAnswer(Journey& journey)
{
    frmYmmärtäminen& window = journey.get<frmYmmärtäminen>();
    const Ymmärtäminen& model = window.Harjoitus();
    for (int j = 0; j < model.Vaihtoehtopaikkoja(); ++j)
        if (window.Vaihtoehto(j).isVisible() && model.Vaihtoehdon_teksti(j) != model.Nykyinen().Vaihtoehdot.front()) {
            journey.doubleClick(window.Vaihtoehto(j), window.Vaihtoehto(j).rect().center());
            break;
        }
    // Waits out the lock, so that the caller can answer again at once.
    journey.wait(1600);
}

void solve(Journey& journey, std::type_identity<frmYmmärtäminen>)
{
    solveComprehension(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmYmmärtäminen>)
{
    chooseWrongAnswer(journey);
    return true;
}

} // namespace orvi
