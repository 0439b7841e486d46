/*
 * Builds the listening choices for a position in a text and books the cost of hearing a sentence
 * that holds open gaps. TutkiKuunteluMenu finds the segment at the position, widens it to its clip
 * and its paragraph through Kappaletaulu, and turns segment numbers into clip ids with `leike`.
 * Segment numbers start at 1, and 0 means no segment or no clip.
 */
#include "exercises/gapfill/engine/listening.h"

#include "platform/base/numbers.h"

namespace orvi {

namespace {

/// Segments by their numbers, from 1.
class Kappaletaulu {
public:
    Kappaletaulu(const QString& teksti, const std::vector<Tekstisegmentti>& kappaleet)
        : m_teksti(teksti), m_kappaleet(kappaleet)
    {
    }

    // The number is not range-checked; callers keep it between 1 and Määrä().
    const Tekstisegmentti& operator[](int numero) const { return m_kappaleet[numero - 1]; }
    int Määrä() const { return sizeOf(m_kappaleet); }

    /// The segment whose clip also speaks this one.
    int Äänen_alku(int numero) const { return orvi::Äänen_alku(m_kappaleet, numero); }

    int Äänen_loppu(int numero) const
    {
        while (numero < Määrä() && (*this)[numero + 1].Jatkuu)
            ++numero;
        return numero;
    }

    /// The outermost segment, backwards (-1) or forwards (1), with no line break in between.
    int Kappaleen_reuna(int numero, int suunta) const
    {
        for (int seuraava = numero + suunta; seuraava >= 1 && seuraava <= Määrä(); seuraava += suunta) {
            // The text between the two segments decides: a line break there ends the paragraph.
            // min and max put the pair in text order for either direction.
            const int alku = (*this)[std::min(numero, seuraava)].Loppu;
            if (m_teksti.mid(alku, (*this)[std::max(numero, seuraava)].Alku - alku).contains('\n'))
                break;
            numero = seuraava;
        }
        return numero;
    }

private:
    // References only: the text and the segments must outlive the table.
    const QString& m_teksti;
    const std::vector<Tekstisegmentti>& m_kappaleet;
};

} // namespace

std::vector<Kuunteluvalinta> TutkiKuunteluMenu(const QString& teksti, const std::vector<Tekstisegmentti>& kappaleet,
                                               int kohta, const Kappaleen_leike& leike, const Aukkosäännöt& säännöt)
{
    std::vector<Kuunteluvalinta> valinnat;
    const auto tarjoa = [&](const Kuunteluvalinta& valinta) {
        // A choice whose first clip is missing is dropped here, so the calls below need not check
        // for it.
        if (valinta.Ensimmäinen != 0)
            valinnat.push_back(valinta);
    };
    const Kappaletaulu taulu(teksti, kappaleet);

    if (const int osuma = Hae_segmentti_kohdasta(kappaleet, kohta); osuma != 0) {
        const int oma = taulu.Äänen_alku(osuma);
        const int ensimmäinen = taulu.Kappaleen_reuna(oma, -1);
        const int viimeinen = taulu.Äänen_alku(taulu.Kappaleen_reuna(oma, 1));
        int tästä = 0;
        // Takes the first clip at or after this segment, so that playing on can skip segments
        // without one.
        for (int numero = oma; numero <= taulu.Määrä() && tästä == 0; ++numero)
            tästä = leike(numero);

        if (!säännöt.Kirjallisuus) {
            const Tekstiväli virke{taulu[oma].Alku, taulu[taulu.Äänen_loppu(oma)].Loppu + 1};
            tarjoa({säännöt.Virkevalinta, leike(oma), leike(oma), virke});
            // At the start of a paragraph this would repeat the whole-paragraph choice. With five
            // segments, a clip for each and a line break only after the second, a position in
            // segment 4 offers 4 alone, 4 to 5, 3 to 5, 4 onwards and the whole text.
            if (oma != ensimmäinen && leike(viimeinen) != tästä)
                tarjoa({"Kappaleen loppuun", tästä, leike(viimeinen)});
            if (leike(ensimmäinen) != leike(viimeinen))
                tarjoa({"Koko kappale", leike(ensimmäinen), leike(viimeinen)});
        }
        if (säännöt.Kirjallisuus || ensimmäinen != 1)
            tarjoa({"Tekstin loppuun", tästä});
    }
    // Offered even when the position hits no segment; the check keeps `leike` from being asked
    // about a segment that does not exist.
    if (!kappaleet.empty())
        tarjoa({"Koko teksti", leike(1)});
    return valinnat;
}

void Kirjaa_virkkeen_kuuntelu(Aukkoharjoitus& harjoitus, Tekstiväli virke)
{
    for (const int numero : harjoitus.Teksti().Aukkojärjestys()) {
        const Aukkotietue& aukko = harjoitus.Aukko(numero);
        // Both ends are inclusive, and only the gap's start counts: a gap that begins before the
        // range is not booked.
        if (aukko.Avoin() && aukko.Aukon_alku >= virke.Alku && aukko.Aukon_alku <= virke.Loppu)
            harjoitus.Kirjaa(numero, Tapahtuma::Kuuntelu, Kuuntelukertoimet::Virke);
    }
}

} // namespace orvi
