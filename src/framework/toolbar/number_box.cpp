/*
 * Edits a short exercise number one key at a time. The optional cursor position doubles as the
 * sign that typing is on: Tyhjennä sets it, Lopeta_kirjoitus resets it, and Näppäile ignores keys
 * without it.
 */
#include "framework/toolbar/number_box.h"

#include <algorithm>

namespace orvi {

namespace {
constexpr int Numeroita_enintään = 4;
}

void Numerolaatikko::Tyhjennä()
{
    *this = {.Harjoitusnumero = {}, .Kohdistimen_paikka = 0, .Kohdistin_näkyvissä = true};
}

void Numerolaatikko::Lopeta_kirjoitus()
{
    Kohdistimen_paikka.reset();
    Kohdistin_näkyvissä = false;
}

void Numerolaatikko::Näppäile(int näppäin)
{
    if (!Kohdistimen_paikka)
        return;
    if (näppäin == Qt::Key_Escape || näppäin == Qt::Key_Return || näppäin == Qt::Key_Enter) {
        Lopeta_kirjoitus();
        return;
    }
    const int pituus = int(Harjoitusnumero.size());
    // Aseta_harjoitusnumero can swap the number and leave the cursor, so the old position is first
    // cut to the present length.
    int paikka = std::min(*Kohdistimen_paikka, pituus);
    if (näppäin == Qt::Key_Left)
        paikka = std::max(paikka - 1, 0);
    else if (näppäin == Qt::Key_Right)
        paikka = std::min(paikka + 1, pituus);
    else if (näppäin == Qt::Key_Delete)
        Harjoitusnumero.remove(paikka, 1);
    else if (näppäin == Qt::Key_Backspace && paikka > 0)
        Harjoitusnumero.remove(--paikka, 1);
    else if (näppäin >= Qt::Key_0 && näppäin <= Qt::Key_9 && pituus < Numeroita_enintään)
        Harjoitusnumero.insert(paikka++, QChar(näppäin));
    // In "12" with the cursor at 1, the key 3 gives "132" and moves the cursor to 2.
    Kohdistimen_paikka = paikka;
    Kohdistin_näkyvissä = true;
}

} // namespace orvi
