/*
 * Plays the clips of a gap exercise and builds the entries of its listening menu. A clip is found
 * by turning a place in the exercise, a clip kind and a part into an id, which the player takes as
 * text. A solved gap can sound twice: the answer at once, and then its context from a timer, whose
 * id waits in a member in the meantime. The menu entries play only when chosen, and their actions
 * hold a pointer to this object, so it must outlive the menus built from it.
 */
#include "exercises/gapfill/window/gap_sounds.h"

namespace orvi {

// The timer's action reads m_odottava_konteksti when it fires, so the id has to be set before the
// timer is started. The ids are tied to the exercise's number and task as they are at
// construction.
Aukkoäänet::Aukkoäänet(const mAsetukset& asetukset, mSounds& äänet, const Nykyinen_harjoitus& nykyinen, Clock& clock,
                       Aukkoharjoitus& harjoitus)
    : m_asetukset(asetukset), m_äänet(äänet), m_nykyinen(nykyinen), m_harjoitus(harjoitus),
      m_tunnukset(asetukset.tuote, harjoitus.Kuvaus().Harjoituksen_numero, harjoitus.Ajo().Tehtävä),
      TimerAukkoBgTauko(clock, [this] { m_äänet.Soita_äänileike(m_odottava_konteksti, Leikelaji::Konteksti); })
{
}

bool Aukkoäänet::Kuunneltavissa() const
{
    const Aukkosäännöt& säännöt = m_harjoitus.Ajo().Säännöt;
    // Literature exercises are ruled out whatever the settings say; the immigrant condition counts
    // only where the rules ask for it.
    return !säännöt.Kirjallisuus && m_asetukset.Ääni && m_asetukset.Valinnat().Äänet_käytössä &&
           (!säännöt.Kuuntelu_vain_maahanmuuttajille || m_nykyinen.Maahanmuuttajaharjoitus);
}

QString Aukkoäänet::Tunnus(int kohta, Leikelaji laji, int osa) const
{
    return QString::number(m_tunnukset.Hae_äänitunnus(kohta, laji, osa));
}

void Aukkoäänet::Soita_aukon_ääni(int aukko)
{
    const Aukkosäännöt& säännöt = m_harjoitus.Ajo().Säännöt;
    if (säännöt.Kirjallisuus)
        return;
    const Oppilasasetukset& valinnat = m_asetukset.Valinnat();
    // The part follows from the text standing in the gap now, so this must be called while the
    // heard answer is still there.
    const int osa = Vastauksen_osa(m_harjoitus.Kohta(aukko), m_harjoitus.Teksti().Nykyinen_teksti(aukko));
    int kesto = 0;
    if (valinnat.Kuuntele_vastaus)
        kesto = m_äänet.Soita_äänileike(Tunnus(aukko, Leikelaji::Aukko, osa), Leikelaji::Aukko, Soittovuoro::Heti);
    if (valinnat.Kuuntele_konteksti && säännöt.Konteksti_ja_sanasto) {
        m_odottava_konteksti = Tunnus(aukko, Leikelaji::Konteksti, osa);
        // The context waits as long as the answer clip lasts: a returned length of 800 starts the
        // timer with 800. If the answer is not to be heard, kesto stays 0 and the timer gets 1.
        TimerAukkoBgTauko.start(std::max(kesto, 1));
    }
}

bool Aukkoäänet::Soita(Puhuttava puhuttava)
{
    return !m_harjoitus.Ajo().Säännöt.Kirjallisuus &&
           m_äänet.Soita_äänileike(Tunnus(puhuttava.Kohta, Leikelaji::Aukko, puhuttava.Osa), Leikelaji::Aukko,
                                   Soittovuoro::Heti) > 0;
}

void Aukkoäänet::Soita_ohje(const QString& tunnus)
{
    m_äänet.Soita_äänileike(tunnus, Leikelaji::Ohje, Soittovuoro::Heti);
}

void Aukkoäänet::TutkiKlikattuSanaMenu(Valikko& valinnat, const Aukkotietue& aukko)
{
    if (aukko.Tyyppi != Aukkotyyppi::Valinta1 || aukko.Ratkaistu)
        return;
    // The first alternative, number 0, is part 1 of the gap itself; alternative 2 is part
    // Vaihtoehtojen_osat + 2.
    const Puhuttava vaihtoehto{aukko.Kohta,
                               aukko.Vaihtoehto == 0 ? 1 : Äänitunnukset::Vaihtoehtojen_osat + aukko.Vaihtoehto};
    valinnat.push_back({"Vaihtoehto", [this, vaihtoehto] { Soita(vaihtoehto); }});
}

Aukkoäänet::Valikko Aukkoäänet::Aukon_valinnat(int aukko)
{
    Valikko valinnat;
    if (!m_harjoitus.Teksti().Onko_aukko(aukko))
        return valinnat;
    TutkiKlikattuSanaMenu(valinnat, m_harjoitus.Aukko(aukko));

    // Clips and log entries go by the gap's Kohta, not by the number clicked, which may belong to
    // an alternative.
    const int kohta = m_harjoitus.Aukko(aukko).Kohta;
    const auto tarjoa = [&](const QString& otsikko, Leikelaji laji, int prosentti) {
        const QString tunnus = Tunnus(kohta, laji, 1);
        // Where the rules always offer the solution, the entry appears even without a clip;
        // otherwise it needs one.
        if (!m_harjoitus.Ajo().Säännöt.Ratkaisu_tarjotaan_aina && !m_äänet.Onko_äänileikkeitä(tunnus, laji))
            return;
        // The id, kind and percentage are copied, as these locals are gone when the pupil chooses.
        // Whether the gap is solved is asked at that moment, so listening is recorded only while
        // it is still unsolved.
        valinnat.push_back({otsikko, [=, this] {
                                m_äänet.Soita_äänileike(tunnus, laji, Soittovuoro::Heti);
                                if (!m_harjoitus.Aukko(kohta).Ratkaistu)
                                    m_harjoitus.Kirjaa(kohta, Tapahtuma::Kuuntelu, prosentti);
                            }});
    };
    tarjoa("Ratkaisu", Leikelaji::Aukko, Kuuntelukertoimet::Ratkaisu);
    if (m_harjoitus.Ajo().Säännöt.Konteksti_ja_sanasto)
        tarjoa("Konteksti", Leikelaji::Konteksti, Kuuntelukertoimet::Konteksti);
    return valinnat;
}

Aukkoäänet::Valikko Aukkoäänet::Tekstin_valinnat(int kohta)
{
    return Kappaleiden_valinnat(m_harjoitus.Teksti().Teksti(), m_harjoitus.Teksti().Segmentit(), kohta);
}

Aukkoäänet::Valikko Aukkoäänet::Kirjan_valinnat(const QString& teksti, const Äänisegmenttitietue& segmentit, int kohta)
{
    // Kuunneltavissa is not used here, because it refuses literature exercises, and this test does
    // not.
    const bool äänet = m_asetukset.Ääni && m_asetukset.Valinnat().Äänet_käytössä;
    return äänet && !segmentit.Kappaleet.empty() ? Kappaleiden_valinnat(teksti, segmentit, kohta) : Valikko();
}

Aukkoäänet::Valikko Aukkoäänet::Kappaleiden_valinnat(const QString& teksti, const Äänisegmenttitietue& segmentit,
                                                     int kohta)
{
    const Aukkoajo& ajo = m_harjoitus.Ajo();
    const auto leikkeet = m_äänet.Leiketaulu(Leikelaji::Teksti).Harjoituksen_leikkeet(ajo.Tehtävä.Leikenumero);
    const auto leike = [&](int kappale) { return m_tunnukset.Kappale(kappale, leikkeet); };

    Valikko valinnat;
    for (const Kuunteluvalinta& valinta : TutkiKuunteluMenu(teksti, segmentit.Kappaleet, kohta, leike, ajo.Säännöt)) {
        // Each action takes its own copy of the choice, since the loop variable ends with its
        // round. A choice without a last clip passes an empty end to the player.
        const auto soita = [this, valinta] {
            std::optional<QString> viimeinen;
            if (valinta.Viimeinen)
                viimeinen = QString::number(*valinta.Viimeinen);
            m_äänet.Soita_leikkeet(QString::number(valinta.Ensimmäinen), viimeinen, Leikelaji::Teksti);
            if (valinta.Virke)
                Kirjaa_virkkeen_kuuntelu(m_harjoitus, *valinta.Virke);
        };
        valinnat.push_back({valinta.Otsikko, soita});
    }
    return valinnat;
}

void Aukkoäänet::Lisää_kuuntele(Valikko& valikko, Valikko valinnat)
{
    if (valinnat.empty())
        return;
    valikko.push_back({.caption = "Kuuntele", .children = std::move(valinnat)});
    // The timer is stopped as well as the sound; otherwise a waiting context would start after the
    // silence.
    valikko.push_back({"Pysäytä", [this] {
                           SammutaAukkoTimerit();
                           m_äänet.Pysäytä_äänet();
                       }});
}

} // namespace orvi
