/*
 * Keeps the running score of one exercise and carries it into the pupil's record when the run
 * ends. A run opens with Alusta_pisteytys or Alusta_sanoittain, events arrive through
 * Kirjaa_tapahtuma or Kirjaa_sanalle, and Tallenna_tulos closes it. Each event is counted, priced
 * from m_taulukko at that moment and then announced, so a table set later does not reprice what
 * was booked before. Record 0 of m_kohdat sums up the run, while answers by topic and group wait
 * in m_ajon_vastaukset until a finished run is stored.
 */
#include "framework/scoring/scoring.h"

#include "framework/content/program_file.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

namespace {

// A share of the full value, not a percentage as in the table.
constexpr double Toistetun_avun_hinta = 0.1;
constexpr int Jakson_harjoituksia = 20;
constexpr double Muistipelin_raja = 70;
constexpr int Muistipelejä_palkinnoksi = 3;

// Group numbers start at 1. Both writers of group figures ask here first, so an exercise with
// another number leaves the pupil's group figures untouched.
bool Onko_ryhmä(int ryhmä)
{
    return ryhmä >= 1 && ryhmä <= Ryhmien_määrä;
}

} // namespace

mPisteytys::Säännöt mPisteytys::Ohjelman_säännöt(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
    case Ohjelma::Tarinvo:
        return {};
    case Ohjelma::Mettiset:
        return {.Aiheet_ja_ryhmät = false};
    }
    // A new program needs a case of its own above: reaching this point is undefined behaviour, not
    // an error that is reported.
    Q_UNREACHABLE();
}

// The exercise, the topic index and the pupil's record are held by reference. They must outlive
// this object, and a change of the current exercise is seen at once, without a new run being
// started.
mPisteytys::mPisteytys(Ohjelma ohjelma, const Nykyinen_harjoitus& harjoitus, const Aiheindeksi& aiheet,
                       Oppilastiedosto& oppilas, double arvostelutiukkuus)
    : m_säännöt(Ohjelman_säännöt(ohjelma)), m_harjoitus(harjoitus), m_aiheet(aiheet), m_oppilas(oppilas),
      m_tiukkuus(arvostelutiukkuus)
{
}

void mPisteytys::Lue_pisteytystaulukko(const QString& polku)
{
    // Reading and parsing come before the assignment, so if they throw, the table in use stays as
    // it was.
    m_taulukko = Lue_taulukko(polku);
}

Pisteytystaulukko mPisteytys::Lue_taulukko(const QString& polku)
{
    return Pisteytystaulukko::Jäsennä(Lue_ohjelmatiedosto(polku), polku);
}

void mPisteytys::Alusta_pisteytys(int kohtia, const QStringList& aiheet)
{
    m_käynnissä = kohtia > 0;
    // Four items give five records of 25 each, record 0 included, as its value is the base for
    // prices. With no items record 0 still remains, which the calls of front() elsewhere rely on.
    m_kohdat.assign(std::max(kohtia, 0) + 1, {.Arvo = m_käynnissä ? 100.0f / kohtia : 0});
    for (int kohta = 1; kohta <= kohtia; ++kohta)
        Aseta_kohdan_aihe(kohta, aiheet.value(kohta - 1));
    m_sanat.clear();
    // Only the exercise's own counters start again; the totals go on from run to run.
    for (auto& [aihe, laskuri] : m_aihelaskurit)
        laskuri.Oikeat_harjoituksessa = laskuri.Väärät_harjoituksessa = 0;
    m_ajon_vastaukset = {};
    Loppupalaute_annettu = false;
    m_vähennys_ratkaistusta = false;
    m_valmis = false;
    // From here Aiemmat reads the pupil's record again, not the values kept from the run before.
    m_aiemmat.reset();
}

void mPisteytys::Alusta_sanoittain(const QStringList& aiheet)
{
    // Five words give one item worth 100, and an empty list gives no item and so no run. This call
    // also empties m_sanat, so it has to come before the words are added.
    Alusta_pisteytys(std::min(sizeOf(aiheet), 1), aiheet);
    for (const QString& aihe : aiheet)
        m_sanat.push_back({.Aihe = aihe});
}

Kohtatulos* mPisteytys::Kohta(int kohta)
{
    // Number 0 is refused, so no caller can book an item's event straight on the whole. The
    // pointer goes stale when a new run refills m_kohdat.
    return kohta >= 1 && kohta < sizeOf(m_kohdat) ? &m_kohdat[kohta] : nullptr;
}

void mPisteytys::Aseta_kohdan_aihe(int kohta, const QString& aihe)
{
    if (Kohtatulos* tulos = Kohta(kohta))
        tulos->Aihe = aihe;
}

void mPisteytys::Jätä_opettajalle(const std::vector<int>& kohdat)
{
    for (const int kohta : kohdat)
        if (Kohtatulos* tulos = Kohta(kohta))
            tulos->Opettajalle = true;
    const int arvioitavia = Arvioitavia_kohtia();
    if (arvioitavia <= 0 || arvioitavia == sizeOf(m_kohdat) - 1)
        return;
    // Of five items with two for the teacher, the other three get 33.3 each. Record 0 is never the
    // teacher's and gets 33.3 too, so prices follow the new full value. Values are written afresh,
    // which would undo deductions: call this before the first event.
    for (Kohtatulos& tulos : m_kohdat)
        tulos.Arvo = tulos.Opettajalle ? 0 : 100.0f / static_cast<float>(arvioitavia);
}

int mPisteytys::Opettajan_kohtia() const
{
    return static_cast<int>(std::ranges::count(m_kohdat, true, &Kohtatulos::Opettajalle));
}

namespace {

bool Vastattu(const Kohtatulos& kohta)
{
    // A wrong answer raises Virheet without setting the flag, so the flag alone would miss an item
    // that has only mistakes.
    return kohta.Vastattu || kohta.Ansaittu > 0 || kohta.Virheet > 0;
}

} // namespace

std::span<const Kohtatulos> mPisteytys::Vastattavat() const
{
    return m_sanat.empty() ? std::span(m_kohdat).subspan(1) : std::span(m_sanat);
}

int mPisteytys::Vastaamatta(std::optional<int> aihe) const
{
    return static_cast<int>(std::ranges::count_if(Vastattavat(), [&](const Kohtatulos& kohta) {
        // The key goes through the same parser as in Laske_vastaus, so both speak of the same
        // topic numbers.
        return !Vastattu(kohta) && (!aihe || (!kohta.Opettajalle && m_aiheet.Jäsennä_vihjeavain(kohta.Aihe) == *aihe));
    }));
}

void mPisteytys::Kirjaa_tapahtuma(int kohta, Tapahtuma tapahtuma, bool vähennä, double prosentti, const QString& aihe)
{
    Kohtatulos* tulos = Kohta(kohta);
    Kirjaa(tulos, tapahtuma, vähennä, prosentti);
    // Where the words are answered one by one, each has counted in its topic: the whole's end is no answer more.
    if (m_sanat.empty() || kohta != 1)
        Laske_vastaus(tulos, tapahtuma, aihe);
    // Sent last, so that listeners get the value with the deduction already taken. A number
    // outside 1 to n sends nothing.
    Näytä_kohdan_arvo(kohta);
}

void mPisteytys::Kirjaa_sanalle(int sana, Tapahtuma tapahtuma, double prosentti, const QString& aihe)
{
    Kohtatulos* oma = sana >= 1 && sana <= sizeOf(m_sanat) ? &m_sanat[sana - 1] : nullptr;
    // A right word earns by the window's running result, not by the whole's value.
    if (tapahtuma != Tapahtuma::Oikein)
        Kirjaa(Kohta(1), tapahtuma, true, prosentti);
    // The word's record holds mistakes and the answered flag but no points. A word first wrong,
    // then right, then undone has Virheet 1 and stays answered; without the mistake it is open
    // again.
    if (oma) {
        if (tapahtuma == Tapahtuma::Väärin)
            ++oma->Virheet;
        else if (tapahtuma == Tapahtuma::Oikein || tapahtuma == Tapahtuma::Peruttu)
            oma->Vastattu = tapahtuma == Tapahtuma::Oikein || oma->Virheet > 0;
    }
    Laske_vastaus(oma, tapahtuma, aihe);
    Näytä_kohdan_arvo(1);
}

void mPisteytys::Kirjaa(Kohtatulos* tulos, Tapahtuma tapahtuma, bool vähennä, double prosentti)
{
    // Counting comes before pricing, because Hinta expects the present event to be in the
    // counters: the second help is recognised by Apunäytöt being 2.
    Laske_tapahtuma(tulos, tapahtuma);
    // The comparison leans on the order of the enum: the events that can cost come before Oikein.
    // A solved item keeps its value unless the run allows deductions on it.
    if (!tulos || !vähennä || tapahtuma >= Tapahtuma::Oikein || (tulos->Ansaittu != 0 && !m_vähennys_ratkaistusta))
        return;
    tulos->Arvo = std::max(static_cast<float>(tulos->Arvo - Hinta(*tulos, tapahtuma, prosentti)), 0.0f);
}

void mPisteytys::Näytä_kohdan_arvo(int kohta) const
{
    if (kohta >= 1 && kohta < sizeOf(m_kohdat))
        Edistyi(m_kohdat[kohta].Arvo, m_kohdat.front().Arvo);
}

/// An event on an item that does not exist still counts for the exercise and the pupil.
void mPisteytys::Laske_tapahtuma(Kohtatulos* kohta, Tapahtuma tapahtuma)
{
    Kohtatulos& kaikki = m_kohdat.front();
    // Raises the same counter in record 0 and, where there is one, in the item, so the two cannot
    // drift apart.
    const auto laske = [&](int Kohtatulos::*laskuri) {
        ++(kaikki.*laskuri);
        if (kohta)
            ++(kohta->*laskuri);
    };

    switch (tapahtuma) {
    case Tapahtuma::Väärin:
        laske(&Kohtatulos::Virheet);
        break;
    case Tapahtuma::Apu:
        laske(&Kohtatulos::Apunäytöt);
        ++m_oppilas.Apunäyttökerrat;
        break;
    case Tapahtuma::Sanakirja:
        laske(&Kohtatulos::Sanakirjat);
        ++m_oppilas.Sanakirjakerrat;
        break;
    case Tapahtuma::Kuuntelu:
        laske(&Kohtatulos::Kuuntelut);
        break;
    case Tapahtuma::Oikein:
        if (kohta) {
            // An item that only the teacher judges earns nothing, but is answered.
            kohta->Vastattu = true;
            kohta->Ansaittu = kohta->Arvo;
            kaikki.Ansaittu += kohta->Arvo;
        }
        break;
    case Tapahtuma::Peruttu:
        if (kohta) {
            // Taking back a right answer reopens the item only if it had no mistakes, since a
            // wrong answer is an answer too.
            kohta->Vastattu = kohta->Virheet > 0;
            kohta->Ansaittu -= kohta->Arvo;
            kaikki.Ansaittu -= kohta->Arvo;
        }
        break;
    }
}

/// What only the teacher judges counts in no topic or group.
void mPisteytys::Laske_vastaus(const Kohtatulos* kohta, Tapahtuma tapahtuma, const QString& paikan_aihe)
{
    const bool oikein = tapahtuma == Tapahtuma::Oikein;
    if ((!oikein && tapahtuma != Tapahtuma::Väärin) || !m_säännöt.Aiheet_ja_ryhmät || (kohta && kohta->Opettajalle))
        return;
    const int virhe = oikein ? 0 : 1;
    if (kohta || !paikan_aihe.isEmpty()) {
        // A topic given by the caller wins over the item's own. Without one, the condition above
        // guarantees that kohta is not null.
        const int aihe = m_aiheet.Jäsennä_vihjeavain(paikan_aihe.isEmpty() ? kohta->Aihe : paikan_aihe);
        Aihelaskuri& laskuri = m_aihelaskurit[aihe];
        ++(oikein ? laskuri.Oikeat_yhteensä : laskuri.Väärät_yhteensä);
        ++(oikein ? laskuri.Oikeat_harjoituksessa : laskuri.Väärät_harjoituksessa);
        ++m_ajon_vastaukset.Aihevastaukset[aihe];
        // Adding 0 for a right answer still creates the entry, so each topic with answers has its
        // mistakes listed as well. Three answers with one wrong give 3 and 1.
        m_ajon_vastaukset.Aihevirheet[aihe] += virhe;
    }
    ++m_ajon_vastaukset.Ryhmävastaukset;
    m_ajon_vastaukset.Ryhmävirheet += virhe;
}

/// A run left before its end counts in no topic or group of the report.
void mPisteytys::Kirjaa_vastaukset_oppilaalle()
{
    for (const auto& [aihe, vastauksia] : m_ajon_vastaukset.Aihevastaukset) {
        m_oppilas.Aihevastaukset[aihe] += vastauksia;
        m_oppilas.Aihevirheet[aihe] += m_ajon_vastaukset.Aihevirheet[aihe];
    }
    if (const int ryhmä = m_harjoitus.Harjoituksen_aihe; Onko_ryhmä(ryhmä)) {
        m_oppilas.Ryhmävastaukset[ryhmä] += m_ajon_vastaukset.Ryhmävastaukset;
        m_oppilas.Ryhmävirheet[ryhmä] += m_ajon_vastaukset.Ryhmävirheet;
    }
    // Emptied once handed over, so the same answers cannot be added to the record twice.
    m_ajon_vastaukset = {};
}

// With a full value of 25, a table deduction of 40 percent, strictness 1 and prosentti 50, the
// price is 0.4 * 1 * 0.5 * 25 = 5. From the second help on it is 2.5, whatever the table,
// strictness and prosentti say. The base is the full value, not what is left, so prices do not
// shrink as the item loses value.
double mPisteytys::Hinta(const Kohtatulos& kohta, Tapahtuma tapahtuma, double prosentti) const
{
    const bool toistettu_apu = tapahtuma == Tapahtuma::Apu && kohta.Apunäytöt >= 2;
    const double osuus =
        toistettu_apu ? Toistetun_avun_hinta : Anna_vähennyskerroin(tapahtuma) * m_tiukkuus * (prosentti / 100);
    return osuus * m_kohdat.front().Arvo;
}

/// Every exercise is priced by the type it runs as, from the table: a sorting, picking or placing exercise by its own
/// row, where a wrong box or place costs as much as any other wrong choice.
float mPisteytys::Anna_vähennyskerroin(Tapahtuma tapahtuma) const
{
    if (tapahtuma >= Tapahtuma::Oikein)
        return 0;
    const int tyyppi = m_harjoitus.Harjoitustyyppi;
    const int alatyyppi = Pankin_perusalatyyppi(m_harjoitus.Harjoituksen_alatyyppi);
    // Väärin (3) reads column 0 and Kuuntelu (6) column 3, so these enum values must stay
    // consecutive and in the order of the table's columns.
    const int sarake = static_cast<int>(tapahtuma) - static_cast<int>(Tapahtuma::Väärin);
    return m_taulukko.Prosentit(tyyppi, alatyyppi, m_harjoitus.Harjoituksen_taso)[sarake] / 100.0f;
}

bool mPisteytys::Tulos_odottaa() const
{
    const Kohtatulos& kaikki = m_kohdat.front();
    // Help, a look-up or listening is enough to count as having done something, even with nothing
    // earned.
    return m_käynnissä &&
           (kaikki.Ansaittu > 0 || kaikki.Virheet + kaikki.Apunäytöt + kaikki.Sanakirjat + kaikki.Kuuntelut > 0);
}

void mPisteytys::Tallenna_tulos(const Harjoitustietokanta& tietokanta)
{
    const int numero = m_harjoitus.Harjoituksen_numero;
    // Read before the attempt is added below; afterwards it would be true for a first run as well.
    const bool tehty_ennen = m_oppilas.Suoritukset(numero) > 0;
    if (Tulos_odottaa() && !m_valmis) {
        if (!tehty_ennen)
            Tallenna_paras();
    } else if (Tulos_odottaa()) {
        // Has to be taken before the record changes, as the feedback compares against these
        // values.
        m_aiemmat = Aiemmat();
        // The first finished run replaces what runs left before their end stored.
        if (!tehty_ennen)
            m_oppilas.Harjoitustulokset.erase(numero);
        ++m_oppilas.Suorituskerrat[numero];
        // What no one judged has no score: the run is done, and the teacher reads it.
        const bool opettajalle = Kaikki_opettajalle();
        if (opettajalle)
            m_oppilas.Merkitse_opettajalle(numero, m_harjoitus.Triplan_rivi);
        const bool uusi_ennätys = !opettajalle && Tallenna_paras();
        Kirjaa_vastaukset_oppilaalle();
        // The score and the attempt are in the record by now, and both updates below compute from
        // the record.
        if (m_säännöt.Aiheet_ja_ryhmät)
            Päivitä_ryhmä(tietokanta);
        else
            Päivitä_jakso(uusi_ennätys);
    }
    // A second call finds no run under way and stores nothing.
    m_käynnissä = false;
}

mPisteytys::Aiemmat_tulokset mPisteytys::Aiemmat() const
{
    if (m_aiemmat)
        return *m_aiemmat;
    const int numero = m_harjoitus.Harjoituksen_numero;
    return {.Suorituskerrat = m_oppilas.Suoritukset(numero),
            .Paras = m_oppilas.Pura_tulos(numero),
            .Osan_paras = m_oppilas.Pura_tulos(numero, m_harjoitus.Triplan_rivi)};
}

/// A triple keeps the best of each part, and their mean as its own result. Returns whether the run beat the best.
bool mPisteytys::Tallenna_paras()
{
    // The items' values add up to a hair more or less than 100.
    const double tulos = std::min(roundToEven(Tulos() * 1000.0) / 1000.0, 100.0);
    // At three decimals a sum of 99.99998 is stored as 100.
    return m_oppilas.Tallenna_paras(m_harjoitus.Harjoituksen_numero, m_harjoitus.Triplan_rivi, tulos);
}

void mPisteytys::Päivitä_ryhmä(const Harjoitustietokanta& tietokanta)
{
    const int ryhmä = m_harjoitus.Harjoituksen_aihe;
    const Tietokantarivi* oma = tietokanta.Etsi(m_harjoitus.Harjoituksen_numero);
    if (!Onko_ryhmä(ryhmä) || !oma)
        return;

    ++m_oppilas.Ryhmäsuoritukset[ryhmä];
    // The mean is worked out anew from the record each time. If no exercise of the group has a
    // score, the earlier group result stays.
    if (const std::optional<double> tulos = Ryhmän_tulos(m_oppilas, tietokanta, oma->Pääaihe))
        m_oppilas.Ryhmätulokset[ryhmä] = *tulos;
}

std::optional<double> Ryhmän_tulos(const Oppilastiedosto& oppilas, const Harjoitustietokanta& tietokanta,
                                   const QString& pääaihe)
{
    double summa = 0;
    int pisteytettyjä = 0;
    for (const Tietokantarivi& rivi : tietokanta.Tietokantarivit()) {
        // Exercises without a score are left out of the divisor too: 80, 90 and one not done give
        // 85.
        if (rivi.Pääaihe == pääaihe && oppilas.Pisteytetty(rivi.Numero)) {
            summa += oppilas.Pura_tulos(rivi.Numero);
            ++pisteytettyjä;
        }
    }
    if (pisteytettyjä == 0)
        return std::nullopt;
    return summa / pisteytettyjä;
}

/// The exercise's topic is its section's running index.
void mPisteytys::Päivitä_jakso(bool uusi_ennätys)
{
    const int jakso = m_harjoitus.Harjoituksen_aihe;
    // Calling an empty std::function would throw, so without the menu's function the section's
    // count is left alone.
    if (Laske_harjoitusnumero) {
        // Recounted from the record instead of raised by one, so an exercise done three times
        // still adds 1.
        int tehtyjä = 0;
        for (int paikka = 1; paikka <= Jakson_harjoituksia; ++paikka)
            tehtyjä += m_oppilas.Suoritukset(Laske_harjoitusnumero(paikka)) > 0;
        m_oppilas.Jaksojen_tehdyt[jakso] = tehtyjä;
    }
    // Exactly 70 does not earn the reward. The number left is set to 3, not increased by it, so
    // rewards do not pile up.
    if (uusi_ennätys && Tulos() > Muistipelin_raja)
        m_oppilas.Muistipelejä_jäljellä[jakso] = Muistipelejä_palkinnoksi;
}

} // namespace orvi
