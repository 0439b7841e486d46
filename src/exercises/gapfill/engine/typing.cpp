/*
 * Turns key presses into changes of the active gap and judges them later. Typing and deleting both
 * end in one replacement, which flags the gap as being edited. Confirming checks the flagged gaps
 * that are still open and clears their flags. Free answers with a book text do not wait for that:
 * their solved state follows the content after every change.
 */
#include "exercises/gapfill/engine/typing.h"

#include "platform/base/numbers.h"

namespace orvi {

namespace {

/// Replaces a part of the active gap, given by offsets, and leaves the caret after it.
void Käsittele_aukon_muutos(Aukkoharjoitus& harjoitus, int alku, int loppu, const QString& teksti)
{
    // Any mark is taken off first, so that the gap's start is read from the text as it stands
    // without it.
    harjoitus.Poista_merkki();
    const int aukko = harjoitus.Aktiivinen_aukko();
    Aukkotietue& tietue = harjoitus.Teksti().Aukko(aukko);
    tietue.Muokattu = tietue.Muokkaus_kesken = true;
    harjoitus.Teksti().Muokkaa_aukkoa(aukko, {tietue.Aukon_alku + alku, tietue.Aukon_alku + loppu}, teksti,
                                      Aukon_muotoilu(tietue, harjoitus.Ajo()));
    // The caret counts from the gap's start, not the text's: putting "x" in place of offsets 2 to
    // 4 leaves it at 3.
    const int paikka = alku + sizeOf(teksti);
    harjoitus.Aseta_kohdistin(Kohdistin{paikka, paikka});
    Päivitä_vapaa_vastaus(harjoitus, aukko);
}

/// Returns whether the gap was looked at.
bool Tarkista_muuttunut(Aukkoharjoitus& harjoitus, int aukko)
{
    Aukkotietue& tietue = harjoitus.Teksti().Aukko(aukko);
    // The flag is cleared as it is read, so a second call without a new edit does nothing. A gap
    // that is no longer open returns before that and keeps its flag.
    if (!tietue.Avoin() || !std::exchange(tietue.Muokkaus_kesken, false))
        return false;
    // Kinds with no typed answer to judge count as solved once they hold something.
    if (Kirjoitettava(tietue.Tyyppi))
        harjoitus.Tarkista_vastaus(aukko);
    else if (!Tyhjä_vastaus(harjoitus.Teksti().Nykyinen_teksti(aukko)))
        harjoitus.Merkitse_ratkaistuksi(aukko);
    return true;
}

} // namespace

bool Voi_kirjoittaa(const Aukkoharjoitus& harjoitus)
{
    if (!harjoitus.Kohdistimen_paikka())
        return false;
    const Aukkotietue& aukko = harjoitus.Aukko(harjoitus.Aktiivinen_aukko());
    const Aukkokuvaus& kuvaus = harjoitus.Kuvaus();
    // With an analysis or a composition a free gap is solved from its first character on, so being
    // solved must not lock it.
    if (aukko.Tyyppi == Aukkotyyppi::Vapaa)
        return !aukko.Ratkaistu || kuvaus.Analyysi() || kuvaus.Kirjoitelma();
    if (aukko.Tyyppi == Aukkotyyppi::Katkelmat)
        return !aukko.Ratkaistu && !kuvaus.Kirjateksti();
    return !aukko.Ratkaistu && Kirjoitettava(aukko.Tyyppi);
}

void Kirjoita_merkki(Aukkoharjoitus& harjoitus, QChar merkki)
{
    const Kohdistin kohdistin = *harjoitus.Kohdistimen_paikka();
    const QString loput = harjoitus.Teksti().Nykyinen_teksti(harjoitus.Aktiivinen_aukko()).mid(kohdistin.Alku());
    // True when nothing but filler follows the caret and more than one is left. With two fillers
    // behind it, the character takes the place of the first and the gap keeps its width; with one,
    // the character is inserted and that last filler stays as the frame.
    const bool täytteeseen =
        kohdistin.Paikka == kohdistin.Ankkuri && loput.size() > 1 && loput.count(NBSP_merkki) == loput.size();
    Käsittele_aukon_muutos(harjoitus, kohdistin.Alku(), kohdistin.Loppu() + (täytteeseen ? 1 : 0), merkki);
}

void Pyyhi_merkki(Aukkoharjoitus& harjoitus, int suunta)
{
    Kohdistin kohdistin = *harjoitus.Kohdistimen_paikka();
    if (kohdistin.Paikka == kohdistin.Ankkuri) {
        // Without a selection, moving the caret one step away from its anchor selects the
        // character to delete. The caret is read back, and if it did not move nothing is deleted.
        harjoitus.Aseta_kohdistin(Kohdistin{kohdistin.Paikka + suunta, kohdistin.Ankkuri});
        kohdistin = *harjoitus.Kohdistimen_paikka();
    }
    if (kohdistin.Paikka != kohdistin.Ankkuri)
        Käsittele_aukon_muutos(harjoitus, kohdistin.Alku(), kohdistin.Loppu(), {});
}

void Vahvista_kirjoitetut(Aukkoharjoitus& harjoitus)
{
    const int oma = harjoitus.Aktiivinen_aukko();
    // The active gap is checked first, which clears its flag, so the loop below passes it by.
    // Afterwards `viimeinen` is the last other gap checked in text order, or still the active one.
    const bool oma_ratkesi = Tarkista_muuttunut(harjoitus, oma) && harjoitus.Aukko(oma).Ratkaistu;
    int viimeinen = oma;
    for (const int aukko : harjoitus.Teksti().Aukkojärjestys())
        if (Tarkista_muuttunut(harjoitus, aukko))
            viimeinen = aukko;

    if (oma_ratkesi && viimeinen == oma)
        harjoitus.Tarkkailija().Soita_aukon_ääni(oma);
    // Moving on starts from the active gap if it was solved just now, otherwise from the last one
    // checked, provided that is solved.
    if (oma_ratkesi || harjoitus.Aukko(viimeinen).Ratkaistu)
        harjoitus.Siirry_seuraavaan(oma_ratkesi ? oma : viimeinen);
    harjoitus.Päätä_jos_valmis();
}

void Päivitä_vapaa_vastaus(Aukkoharjoitus& harjoitus, int aukko)
{
    if (!harjoitus.Kuvaus().Kirjateksti() || !Vapaamuotoinen(harjoitus.Aukko(aukko).Tyyppi))
        return;
    const bool tyhjä = Tyhjä_vastaus(harjoitus.Teksti().Nykyinen_teksti(aukko));
    // Acts just when content and state disagree: the first letter marks the gap solved, further
    // letters change nothing, and deleting the last one withdraws it.
    if (tyhjä && harjoitus.Aukko(aukko).Ratkaistu)
        harjoitus.Peru_ratkaisu(aukko);
    else if (!tyhjä && !harjoitus.Aukko(aukko).Ratkaistu)
        harjoitus.Merkitse_ratkaistuksi(aukko);
}

} // namespace orvi
