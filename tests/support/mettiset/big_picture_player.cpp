/*
 * Answers the big picture spot by spot, taking the right word or card from the model and acting on
 * the window. Variant 1 is typed into a box; in the others a card is dragged onto the spot's
 * number. Spots count from 1.
 */
#include "support/mettiset/big_picture_player.h"
#include "support/players.h"

namespace orvi {

void solveBigPicture(Journey& journey, int atMost)
{
    frmIsokuva& window = journey.get<frmIsokuva>();
    const Isokuva& model = window.Harjoitus();
    for (int kohde = 1; kohde <= model.Kohtia() && atMost > 0; ++kohde) {
        if (model.Kohde_vastattu(kohde))
            continue;
        // Only open spots use up the allowance: with atMost 2 and spot 1 already answered, spots 2
        // and 3 are tried.
        --atMost;
        if (model.Sovellus() == 1) {
            journey.click(window.Numero(kohde));
            // Erases what a wrong answer left in the box.
            journey.key(Qt::Key_End);
            // The length is read once, before the first Backspace, because the text shrinks with
            // each key press.
            for (auto left = window.Kirjoituslaatikko().toPlainText().size(); left > 0; --left)
                journey.key(Qt::Key_Backspace);
            journey.type(model.Kohde(kohde).Sana);
            journey.key(Qt::Key_Return);
            continue;
        }
        // The card's place need not equal the spot's number, so the model is asked for it. Variant
        // 3 keeps its draggable labels in a different set from the other card variants.
        const int kortti = model.Vihjeen_paikka(kohde);
        QLabel& vedettävä = model.Sovellus() == 3 ? window.Ruutu(kortti) : window.Kortti(kortti);
        journey.drag(vedettävä, vedettävä.rect().center(), window.Numero(kohde), window.Numero(kohde).rect().center());
        // The clip, and in variant 3 the second before the next card.
        journey.wait(3000);
    }
}

void tryWrongBigPicture(Journey& journey, const QString& typed)
{
    frmIsokuva& window = journey.get<frmIsokuva>();
    const Isokuva& model = window.Harjoitus();
    if (model.Sovellus() == 1) {
        journey.click(window.Numero(1));
        // The newline sends the answer, as Return does when solving.
        journey.type(typed + '\n');
        return;
    }
    // Takes the card of spot 2, so the exercise must have at least two spots.
    const int kortti = model.Vihjeen_paikka(2);
    QLabel& vedettävä = model.Sovellus() == 3 ? window.Ruutu(kortti) : window.Kortti(kortti);
    journey.drag(vedettävä, vedettävä.rect().center(), window.Numero(1), window.Numero(1).rect().center());
    journey.wait(3000);
}

void solve(Journey& journey, std::type_identity<frmIsokuva>)
{
    solveBigPicture(journey);
}

bool tryWrong(Journey& journey, std::type_identity<frmIsokuva>)
{
    tryWrongBigPicture(journey, "qqqq");
    return true;
}

} // namespace orvi
