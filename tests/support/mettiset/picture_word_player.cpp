/*
 * Plays the picture-word window in whichever phase its model reports. Solving first works through
 * the listening phase, then handles the phase that follows with what is left of the allowance. The
 * wrong-answer helper makes one mistake suited to the current phase, or reports that none is
 * possible.
 */
#include "support/mettiset/picture_word_player.h"
#include "support/players.h"

namespace orvi {

namespace {

// Drags each visible word onto a free picture that takes the same text. Matching by text and
// skipping filled pictures lets two equal words go to two different pictures. Only a drag uses up
// the allowance.
void Yhdistä(Journey& journey, frmKuvasana& window, int atMost)
{
    const Kuvasana& model = window.Harjoitus();
    for (int sana = 0; sana < model.Kohtia() && atMost > 0; ++sana) {
        if (!model.Sana_näkyy(sana))
            continue;
        for (int kuva = 0; kuva < model.Kohtia(); ++kuva) {
            if (!model.Sijoitettu(kuva) && model.Kohta(kuva).Sijoitettava == model.Sanan_teksti(sana)) {
                journey.drag(window.Sana(sana), window.Sana(sana).rect().center(), window.Kuva(kuva),
                             window.Kuva(kuva).rect().center());
                --atMost;
                // The word is now used, so the search moves on to the next one.
                break;
            }
        }
    }
}

} // namespace

void solvePictureWords(Journey& journey, int atMost)
{
    frmKuvasana& window = journey.get<frmKuvasana>();
    const Kuvasana& model = window.Harjoitus();
    // Ends when the phase changes; the limit of 100 rounds keeps a stuck exercise from hanging the
    // test.
    for (int kierros = 0; model.Nykyinen_vaihe() == Kuvasana::Vaihe::Kuuntelu && kierros < 100; ++kierros) {
        const int kysytty = model.Nykyinen_kohta();
        if (!model.Sana_löydetty(kysytty)) {
            // Reached only for a word not yet found. With atMost 2, two words are clicked and the
            // third unfound one returns here, leaving the window in the listening phase.
            if (atMost-- <= 0)
                return;
            journey.click(window.Sana(kysytty));
        }
        // The next word comes with the clock.
        journey.wait(3100);
    }
    // The phase is read again here, because the loop above may have moved the exercise on.
    switch (model.Nykyinen_vaihe()) {
    case Kuvasana::Vaihe::Yhdistely:
        return Yhdistä(journey, window, atMost);
    case Kuvasana::Vaihe::Paljastus:
        for (int kuva = 0; kuva < model.Kohtia() && atMost-- > 0; ++kuva)
            journey.click(window.Kuva(kuva));
        return;
    case Kuvasana::Vaihe::Kirjoitus:
        for (int kuva = 0; kuva < model.Kohtia() && atMost-- > 0; ++kuva) {
            journey.click(window.Kuva(kuva));
            // Erases what a wrong answer left in the box.
            journey.key(Qt::Key_End);
            // The length is read once, before the Backspaces begin to shorten the text.
            for (auto left = window.Kirjoituslaatikko().toPlainText().size(); left > 0; --left)
                journey.key(Qt::Key_Backspace);
            journey.type(model.Kohta(kuva).Sijoitettava);
            journey.key(Qt::Key_Return);
        }
        return;
    // Still listening after the round limit: there is nothing further to play.
    case Kuvasana::Vaihe::Kuuntelu:
        return;
    }
}

bool tryWrongPictureWord(Journey& journey)
{
    frmKuvasana& window = journey.get<frmKuvasana>();
    const Kuvasana& model = window.Harjoitus();
    switch (model.Nykyinen_vaihe()) {
    case Kuvasana::Vaihe::Kuuntelu:
        // Picks the next word, wrapping at the end: with 5 words and word 4 asked, (4 + 1) % 5
        // gives word 0. It takes at least two words for this to be another one.
        journey.click(window.Sana((model.Nykyinen_kohta() + 1) % model.Kohtia()));
        journey.wait(0);
        return true;
    case Kuvasana::Vaihe::Yhdistely:
        // Compares texts, since a picture at another index may take the same word and would then
        // be a right answer.
        for (int kuva = 0; kuva < model.Kohtia(); ++kuva)
            if (model.Kohta(kuva).Sijoitettava != model.Sanan_teksti(0)) {
                journey.drag(window.Sana(0), window.Sana(0).rect().center(), window.Kuva(kuva),
                             window.Kuva(kuva).rect().center());
                return true;
            }
        throw std::runtime_error("every picture takes the first word");
    case Kuvasana::Vaihe::Kirjoitus:
        journey.click(window.Kuva(0));
        journey.type("qqqq");
        journey.key(Qt::Key_Return);
        return true;
    case Kuvasana::Vaihe::Paljastus:
        return false;
    }
    return false;
}

void solve(Journey& journey, std::type_identity<frmKuvasana>)
{
    solvePictureWords(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmKuvasana>)
{
    return tryWrongPictureWord(journey);
}

} // namespace orvi
