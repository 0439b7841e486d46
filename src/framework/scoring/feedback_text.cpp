#include "framework/scoring/feedback_text.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <algorithm>
#include <array>

namespace orvi {

int Näytettävät_pisteet(double pisteet)
{
    // The margin takes in the single-precision sum of the items' shares.
    const int pyöristetty = std::min(roundToEven(pisteet), 100);
    return pisteet < 100 - 1e-3 ? std::min(pyöristetty, 99) : pyöristetty;
}

namespace {

constexpr char Ensimmäinen_kerta[] = "Teit tämän harjoituksen ensimmäisen kerran.\n";
constexpr char Sama_tulos[] = "Sait saman tuloksen kuin harjoituksen paras tulos.\n\n";

int Pisteet(const Suoritus& suoritus)
{
    return Näytettävät_pisteet(suoritus.Ansaittu);
}

/// "toisen" as in "toisen kerran", up to the tenth; a later time by its number, "11.".
QString Kerran_järjestysluku(int kerta)
{
    static const std::array<const char*, 11> sanat{
        "",          "ensimmäisen",  "toisen",       "kolmannen",   "neljännen",  "viidennen",
        "kuudennen", "seitsemännen", "kahdeksannen", "yhdeksännen", "kymmenennen"};
    return kerta >= 1 && kerta < sizeOf(sanat) ? QString(sanat[static_cast<size_t>(kerta)])
                                               : QString::number(kerta) + u'.';
}

/// Chooses the sentence about the earlier runs. The default user stands for many pupils, so it is not told what "you"
/// did before.
class Vertailu {
public:
    explicit Vertailu(const Suoritus& suoritus)
        : m_suoritus(suoritus), m_nimi(suoritus.Oppilaan_nimi),
          m_nimetty(!m_nimi.isEmpty() && lower(m_nimi) != "oletus"), m_pisteet(Pisteet(suoritus)),
          m_paras(Näytettävät_pisteet(suoritus.Paras)), m_kerrat(suoritus.Suorituskerrat)
    {
    }

    QString Tavallinen() const
    {
        if (m_pisteet < m_paras)
            return Huonompi(QString::number(m_paras));
        if (m_kerrat < 1)
            return Ensimmäinen();
        if (m_pisteet > m_paras)
            return Parempi();
        if (m_nimetty)
            return Sama_tulos;
        if (m_pisteet == 0)
            return QString(
                       "Tämä harjoitus on tehty aikaisemmin %1 kertaa, mutta et ole saanut vielä yhtään pistettä!\n\n")
                .arg(m_kerrat);
        return QString("Hyvä, tämä harjoitus on tehty aikaisemmin %1 kertaa ja sait saman tuloksen kuin harjoituksen "
                       "paras tulos.\n\n")
            .arg(m_kerrat);
    }

    /// A first run is told so, whatever it scored: with no run before it, there is nothing that it equals or beats.
    QString Alakoulu() const
    {
        if (m_pisteet < m_paras)
            return Huonompi(Paras_arvosanana());
        if (m_kerrat < 1)
            return Ensimmäinen();
        if (m_pisteet > m_paras)
            return Parempi();
        if (m_nimetty)
            return Sama_tulos;
        return QString("Tämä harjoitus on tehty aikaisemmin %1 kertaa ja sait saman tuloksen kuin harjoituksen paras "
                       "tulos.\n\n")
            .arg(m_kerrat);
    }

    QString Tripla(bool alakoulu) const
    {
        const int osan_paras = Näytettävät_pisteet(*m_suoritus.Osan_paras);
        if (m_pisteet < osan_paras) {
            return m_nimetty ? Huonompi(QString::number(osan_paras))
                             : QString("Paras tulos on tähän mennessä %1.\n\n").arg(osan_paras);
        }
        // A part with no result kept has had no run before this one, though the triple's other parts may have.
        if (m_kerrat < 1 || *m_suoritus.Osan_paras == 0)
            return alakoulu ? QString(Ensimmäinen_kerta) : Ensimmäinen();
        if (m_pisteet == osan_paras)
            return Sama_tulos;
        return m_nimetty ? "Hyvä " + m_nimi + ", onnistuit parantamaan tulostasi tässä harjoituksessa!\n\n"
                         : QString("Hyvä, onnistuit saamaan parhaan tuloksen tässä harjoituksessa!\n\n");
    }

private:
    QString Ensimmäinen() const
    {
        return m_nimetty ? Ensimmäinen_kerta : "Tämä harjoitus tehtiin ensimmäisen kerran.\n\n";
    }

    QString Parempi() const
    {
        if (m_nimetty) {
            return QString("Hyvä %1, teit harjoituksen %2 kerran ja onnistuit parantamaan tulostasi tässä "
                           "harjoituksessa!\n\n")
                .arg(m_nimi, Kerran_järjestysluku(m_kerrat + 1));
        }
        return QString("Hyvä, tämä harjoitus on tehty aikaisemmin %1 kertaa ja onnistuit saamaan parhaan tuloksen "
                       "tässä harjoituksessa!\n\n")
            .arg(m_kerrat);
    }

    QString Huonompi(const QString& paras) const
    {
        if (m_nimetty)
            return QString("Et yltänyt tällä kertaa parhaan suorituksesi tasolle, joka on %1.\n\n").arg(paras);
        return QString("Tämä harjoitus on tehty aikaisemmin %1 kertaa ja paras tulos on tähän mennessä %2.\n\n")
            .arg(m_kerrat)
            .arg(paras);
    }

    QString Paras_arvosanana() const
    {
        const auto& asteikko = m_suoritus.Asteikko;
        if (!asteikko || asteikko->Portaat.empty())
            return QString::number(m_paras);
        const QString arvosana = asteikko->Arvosana(m_suoritus.Paras);
        return arvosana.isEmpty() ? asteikko->Portaat.back().Arvosana : arvosana;
    }

    const Suoritus& m_suoritus;
    QString m_nimi;
    bool m_nimetty;
    int m_pisteet;
    int m_paras;
    int m_kerrat;
};

const Palauteteksti* Arvo_palauteteksti(const std::vector<Palauteteksti>& tekstit, int pisteet, Random& random)
{
    std::vector<const Palauteteksti*> sopivat;
    for (const Palauteteksti& teksti : tekstit) {
        if (teksti.Alin_pistemäärä <= pisteet && pisteet <= teksti.Ylin_pistemäärä)
            sopivat.push_back(&teksti);
    }
    return sopivat.empty() ? nullptr : sopivat[random.below(sizeOf(sopivat))];
}

void Lisää_aihe(std::vector<Tekstipala>& palat, const Aiheen_tulos& aihe, const QStringList& lauseet, Random& random)
{
    // The key and the title name the topic; its place in the topic index would tell a pupil nothing.
    palat.push_back({aihe.Avain + u' ' + aihe.Otsikko, Tekstipala::Tyyli::Oppikirjalinkki, aihe.Avain});
    // A share of the items answered would praise the topic for what was left undone.
    if (aihe.Kesken)
        palat.push_back({u'\n' + QString(Aihe_kesken)});
    else if (!lauseet.isEmpty())
        palat.push_back({u'\n' + lauseet[random.below(sizeOf(lauseet))]});
}

QString Keskeneräinen(const Suoritus& suoritus)
{
    return QString(Kesken_jäänyt) + (suoritus.Vastaamatta > 0 ? u' ' + QString(Vastaamatta_jäi) : QString()) + "\n\n";
}

} // namespace

Palautesäännöt Palautesäännöt::Ohjelmalle(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        return {.Otsikko = "Loppupalaute", .Aiheiden_otsikko = "Osaamisesi kielioppiasioittain:"};
    case Ohjelma::Tarinvo:
        return {.Otsikko = "Loppupalaute", .Aiheiden_otsikko = "Osaamisesi aihealueittain:", .Triplan_historia = false};
    case Ohjelma::Mettiset:
        return {.Otsikko = " Loppupalaute", .Alakoulun_historia = true, .Oma_äänitiedosto = true};
    }
    Q_UNREACHABLE();
}

QString Historia(const Suoritus& suoritus, const Palautesäännöt& säännöt)
{
    const Vertailu vertailu(suoritus);
    QString teksti;
    // A run left before its end is no attempt, so it is not compared with the earlier ones.
    if (suoritus.Kesken)
        teksti = Keskeneräinen(suoritus);
    else if (suoritus.Osan_paras && säännöt.Triplan_historia)
        teksti = vertailu.Tripla(säännöt.Alakoulun_historia);
    else
        teksti = säännöt.Alakoulun_historia ? vertailu.Alakoulu() : vertailu.Tavallinen();

    const int pisteet = Pisteet(suoritus);
    if (const QString arvosana = suoritus.Asteikko ? suoritus.Asteikko->Arvosana(pisteet) : QString();
        !arvosana.isEmpty())
        teksti += "Arvosana: " + arvosana + "  ";
    return teksti + "Pisteet: " + QString::number(pisteet) + u'\n';
}

std::vector<Aiheen_tulos> Valitse_aiheet(const std::vector<Aiheen_tulos>& aiheet)
{
    std::vector<Aiheen_tulos> valitut = aiheet;
    std::ranges::stable_sort(valitut, std::greater{}, &Aiheen_tulos::Aiheen_vastaukset);
    return valitut;
}

namespace {

/// How the teacher gets the answers that are theirs to read, said after the sentence that they read them.
QString Miten_opettaja_saa(const Suoritus& suoritus)
{
    switch (suoritus.Tie) {
    case Suoritus::Opettajan_tie::Talletettu:
        return {};
    case Suoritus::Opettajan_tie::Tulosteena:
        return QString(u' ') + Tulosta_vastaukset;
    case Suoritus::Opettajan_tie::Näytöltä:
        return QString(u' ') + Näytä_vastaukset;
    }
    return {};
}

} // namespace

std::vector<Tekstipala> Muodosta_loppupalaute(const Suoritus& suoritus, const std::vector<Aiheen_tulos>& aiheet,
                                              const std::vector<Palauteteksti>& palautetekstit,
                                              const Kumupalautetiedosto& kumupalautteet, const Palautesäännöt& säännöt,
                                              Random& random)
{
    // What no one has judged earns no score, sentence or verdict.
    if (suoritus.Vapaat == Suoritus::Opettajalle::Kaikki)
        return {{QString(suoritus.Kesken ? Kesken_jäänyt + QString("\n\n") : "") + Opettaja_lukee_kaikki +
                 Miten_opettaja_saa(suoritus) + u'\n'}};
    std::vector<Tekstipala> palat{{Historia(suoritus, säännöt) + u'\n'}};
    // The sentences by score speak of the whole exercise, which a run left before its end has not done.
    const Palauteteksti* lause =
        suoritus.Kesken ? nullptr : Arvo_palauteteksti(palautetekstit, Pisteet(suoritus), random);
    if (lause && !lause->Äänilinkki.isEmpty()) {
        palat.push_back({lause->Äänilinkki, Tekstipala::Tyyli::Äänilinkki, QString::number(lause->Äänen_numero)});
        palat.push_back({u'\n' + lause->Teksti});
    } else if (lause) {
        if (säännöt.Alakoulun_historia)
            palat.push_back({"\n"});
        // The sentence speaks of what the run judged, not of what waits for the teacher.
        if (suoritus.Vapaat == Suoritus::Opettajalle::Osa)
            palat.push_back(
                {QString(Tarkistetut_vastaukset).arg(suoritus.Tarkistettuja).arg(suoritus.Vastauksia) + u'\n'});
        palat.push_back({lause->Teksti, Tekstipala::Tyyli::Vihreä});
    }
    if (suoritus.Vapaat == Suoritus::Opettajalle::Osa)
        palat.push_back({QString("\n\n") + Opettaja_lukee_vapaat + Miten_opettaja_saa(suoritus)});
    // Without an answer on any topic a heading would stand over nothing.
    const std::vector<Aiheen_tulos> valitut = Valitse_aiheet(aiheet);
    if (säännöt.Aiheiden_otsikko.isEmpty() || valitut.empty())
        return palat;

    palat.push_back({"\n\n" + säännöt.Aiheiden_otsikko});
    for (const Aiheen_tulos& aihe : valitut) {
        palat.push_back({"\n\n"});
        Lisää_aihe(palat, aihe, kumupalautteet.Ryhmä(aihe.Aiheen_osaaminen), random);
    }
    return palat;
}

} // namespace orvi
