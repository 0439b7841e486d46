#include "support/mettiset/word_games_player.h"
#include "support/players.h"

#include "programs/mettiset/games/conversation_window.h"
#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/games/memory_window.h"
#include "programs/mettiset/games/which_one_window.h"

namespace orvi {

void solveHiddenWords(Journey& journey)
{
    auto& window = journey.get<frmPiilosana>();
    const Piilosana& puzzle = window.Peli();
    for (int k = 0; k < puzzle.Sanojen_määrä(); ++k) {
        if (puzzle.Löydetty(k))
            continue;
        const auto& word = puzzle.Sanat()[static_cast<size_t>(k)];
        journey.click(window, window.Ruudun_alue(word.Alkuruutu()).center());
        journey.click(window, window.Ruudun_alue(word.Loppuruutu()).center());
    }
    journey.wait(0);
}

void solveWhichOne(Journey& journey)
{
    using Puoli = Kumman_kuulet::Puoli;
    auto& window = journey.get<frmKummankuulet>();
    const Kumman_kuulet& game = window.Peli();
    // Each task wakes 2 s after it appears; bounded, so that a stuck exercise fails rather than hangs.
    for (int step = 0; step < 2000 && game.Nykyinen_vaihe() != Kumman_kuulet::Vaihe::Valmis; ++step) {
        if (!game.Vaihtoehdot_käytössä()) {
            journey.wait(100);
            continue;
        }
        const Puoli right = game.Teksti(Puoli::Vasen) == game.Nykyinen_tehtävä().Sana1 ? Puoli::Vasen : Puoli::Oikea;
        journey.click(window.Vaihtoehto(right));
        journey.wait(100);
    }
    // The feedback comes 3 s after the last answer.
    journey.wait(3100);
}

void solveConversation(Journey& journey)
{
    auto& window = journey.get<frmTokaDialogi>();
    const Keskustelun_kulku& run = window.Kulku();
    // Bounded, so that a stuck conversation fails rather than hangs.
    for (int step = 0; step < 2000 && !run.Valmis(); ++step) {
        if (run.Vuoroajastin().käy || run.Nykyinen().Puhuja == 0) {
            journey.wait(100);
            continue;
        }
        if (run.Muoto() == Keskustelun_kulku::Muunnelma::Kirjoita) {
            journey.type(run.Nykyinen().Repliikki);
            journey.key(Qt::Key_Return);
            continue;
        }
        const auto& options = run.Vaihtoehdot();
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i].Teksti == run.Nykyinen().Repliikki)
                journey.doubleClick(window, window.Vaihtoehdon_alue(static_cast<int>(i)).center());
    }
    // The feedback comes once the last sounds are over.
    journey.wait(3100);
}

void solveMemoryGame(Journey& journey)
{
    auto& window = journey.get<frmMuistipeli>();
    const int half = window.Peli().Korttien_määrä() / 2;
    for (int k = 0; k < half; ++k) {
        for (const int card : {k, half + k}) {
            journey.click(window, window.Kortin_alue(card).center());
            journey.wait(500);
        }
        // A found pair stays framed a while before the next click counts.
        journey.wait(Muistipeli::Tauko);
    }
    journey.key(Qt::Key_Return);
}

void markHiddenWordShort(Journey& journey)
{
    auto& window = journey.get<frmPiilosana>();
    const Piilosana& puzzle = window.Peli();
    const auto oneShort = [](const auto& word) {
        const QPoint start = word.Alkuruutu(), end = word.Loppuruutu();
        return end -
               QPoint((end.x() > start.x()) - (end.x() < start.x()), (end.y() > start.y()) - (end.y() < start.y()));
    };
    // A word of two letters marked one short is a single letter, which marks nothing; and a cell where another word
    // begins starts a new mark there, as the pupil would mean it.
    const auto& words = puzzle.Sanat();
    const auto found = std::ranges::find_if(
        words, [&](const auto& w) { return w.Sana.size() > 2 && puzzle.Ruutu(oneShort(w)).Alkubitit == 0; });
    if (found == words.end())
        throw std::runtime_error("no word to mark one short");
    const QPoint start = found->Alkuruutu(), shorter = oneShort(*found);
    journey.click(window, window.Ruudun_alue(start).center());
    journey.click(window, window.Ruudun_alue(shorter).center());
    journey.wait(0);
}

Kumman_kuulet::Puoli pickOtherWord(Journey& journey)
{
    using enum Kumman_kuulet::Puoli;
    auto& window = journey.get<frmKummankuulet>();
    const Kumman_kuulet& game = window.Peli();
    for (int step = 0; step < 100 && !game.Vaihtoehdot_käytössä(); ++step)
        journey.wait(100);
    if (!game.Vaihtoehdot_käytössä())
        throw std::runtime_error("the alternatives never came");
    const auto other = game.Teksti(Vasen) == game.Nykyinen_tehtävä().Sana1 ? Oikea : Vasen;
    journey.click(window.Vaihtoehto(other));
    journey.wait(0);
    return other;
}

void answerConversationWrong(Journey& journey, const QString& typed)
{
    auto& window = journey.get<frmTokaDialogi>();
    const Keskustelun_kulku& run = window.Kulku();
    for (int step = 0; step < 200 && (run.Vuoroajastin().käy || run.Nykyinen().Puhuja == 0); ++step)
        journey.wait(100);
    if (run.Muoto() == Keskustelun_kulku::Muunnelma::Kirjoita) {
        journey.type(typed);
        journey.key(Qt::Key_Return);
        journey.mistakeMade();
        // The reply stays, marked, to be mended; the pupil selects it to write it again.
        journey.key(Qt::Key_A, Qt::ControlModifier);
        return;
    }
    const auto& options = run.Vaihtoehdot();
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].Teksti != run.Nykyinen().Repliikki) {
            journey.doubleClick(window, window.Vaihtoehdon_alue(static_cast<int>(i)).center());
            return;
        }
}

void solve(Journey& journey, std::type_identity<frmPiilosana>)
{
    solveHiddenWords(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmPiilosana>)
{
    // The puzzle takes its first marks once it has been shown a while.
    journey.wait(1000);
    markHiddenWordShort(journey);
    return true;
}

void solve(Journey& journey, std::type_identity<frmKummankuulet>)
{
    solveWhichOne(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmKummankuulet>)
{
    pickOtherWord(journey);
    return true;
}

void solve(Journey& journey, std::type_identity<frmTokaDialogi>)
{
    solveConversation(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmTokaDialogi>)
{
    answerConversationWrong(journey, "Qqqq qqqq.");
    return true;
}

} // namespace orvi
