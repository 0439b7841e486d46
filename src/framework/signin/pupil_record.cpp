#include "framework/signin/pupil_record.h"

#include "platform/base/files.h"
#include "platform/base/record.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <utility>

namespace orvi {
namespace {
const RecordFormat muoto{"OOPP"};

constexpr int Triplan_osia = 3;

/// Counters stop here, far enough below the largest int that a session's additions and the differences of two
/// counters never wrap.
constexpr int Laskurin_yläraja = 1'000'000'000;

void Rajaa(int& laskuri)
{
    laskuri = std::clamp(laskuri, 0, Laskurin_yläraja);
}

void Rajaa(std::map<int, int>& laskurit)
{
    for (auto& [avain, laskuri] : laskurit)
        Rajaa(laskuri);
}

void Rajaa(Oppilastiedosto::Ryhmittäin<int>& laskurit)
{
    for (int& laskuri : laskurit)
        Rajaa(laskuri);
}

/// A counter read from a file may hold anything; one that has grown past the bound stays there.
void Rajaa_laskurit(Oppilastiedosto& tiedot)
{
    for (int* laskuri :
         {&tiedot.Käyttökerrat, &tiedot.Käyttöaika_sekunnit, &tiedot.Apunäyttökerrat, &tiedot.Sanakirjakerrat})
        Rajaa(*laskuri);
    for (auto* laskurit : {&tiedot.Aihevastaukset, &tiedot.Aihevirheet, &tiedot.Suorituskerrat, &tiedot.Jaksojen_tehdyt,
                           &tiedot.Muistipelejä_jäljellä})
        Rajaa(*laskurit);
    for (auto* laskurit : {&tiedot.Ryhmäsuoritukset, &tiedot.Ryhmävirheet, &tiedot.Ryhmävastaukset})
        Rajaa(*laskurit);
}

/// A triple's whole is the mean of its parts; a part that the teacher reads has no score and is left out of it.
void Laske_triplan_tulos(std::array<double, 4>& tulokset)
{
    double summa = 0;
    int osia = 0;
    for (int osa = 1; osa <= Triplan_osia; ++osa) {
        if (tulokset[osa] == Opettajan_luettava_tulos)
            continue;
        summa += std::max(tulokset[osa], 0.0);
        ++osia;
    }
    tulokset[0] = osia > 0 ? summa / osia : Opettajan_luettava_tulos;
}

/// What this side added to a counter since it was read, added to the file's. Every counter is bounded, so the sum
/// cannot wrap.
int Lisää_muutos(int ennen, int oma, int levyllä)
{
    return std::clamp(levyllä + (oma - ennen), 0, Laskurin_yläraja);
}

int Arvo(const std::map<int, int>& laskurit, int avain)
{
    const auto laskuri = laskurit.find(avain);
    return laskuri == laskurit.end() ? 0 : laskuri->second;
}

void Lisää_muutokset(const std::map<int, int>& ennen, std::map<int, int>& oma, const std::map<int, int>& levyllä)
{
    std::map<int, int> yhdessä;
    for (const std::map<int, int>* laskurit : {&std::as_const(oma), &levyllä})
        for (const auto& [avain, laskuri] : *laskurit)
            yhdessä[avain] = Lisää_muutos(Arvo(ennen, avain), Arvo(oma, avain), Arvo(levyllä, avain));
    oma = std::move(yhdessä);
}

void Lisää_muutokset(const Oppilastiedosto::Ryhmittäin<int>& ennen, Oppilastiedosto::Ryhmittäin<int>& oma,
                     const Oppilastiedosto::Ryhmittäin<int>& levyllä)
{
    for (size_t ryhmä = 0; ryhmä < oma.size(); ++ryhmä)
        oma[ryhmä] = Lisää_muutos(ennen[ryhmä], oma[ryhmä], levyllä[ryhmä]);
}

using Harjoituksen_tulokset = std::array<double, 4>;

std::optional<Harjoituksen_tulokset> Tulokset(const Oppilastiedosto& tiedot, int numero)
{
    const auto tulokset = tiedot.Harjoitustulokset.find(numero);
    if (tulokset == tiedot.Harjoitustulokset.end())
        return std::nullopt;
    return tulokset->second;
}

/// Both sides changed the exercise: a finished run wins over one left before its end, and otherwise the better result
/// of each part stays, as `Tallenna_paras` and `Merkitse_opettajalle` keep a run's.
void Yhdistä_harjoitus(int numero, Oppilastiedosto& oma, const Oppilastiedosto& levyllä)
{
    const std::optional<Harjoituksen_tulokset> muualla = Tulokset(levyllä, numero);
    const std::optional<Harjoituksen_tulokset> täällä = Tulokset(oma, numero);
    const bool tehty_täällä = oma.Suoritukset(numero) > 0;
    const bool tehty_muualla = levyllä.Suoritukset(numero) > 0;
    if (!muualla || (tehty_täällä && !tehty_muualla))
        return;
    if (!täällä || tehty_muualla != tehty_täällä) {
        oma.Harjoitustulokset[numero] = *muualla;
        return;
    }
    const bool tripla =
        std::ranges::any_of(std::array{1, 2, 3}, [&](int osa) { return (*täällä)[osa] != 0 || (*muualla)[osa] != 0; });
    for (int osa = tripla ? 1 : 0; osa <= (tripla ? Triplan_osia : 0); ++osa) {
        if ((*muualla)[osa] == Opettajan_luettava_tulos)
            oma.Merkitse_opettajalle(numero, osa);
        else
            oma.Tallenna_paras(numero, osa, (*muualla)[osa]);
    }
}

void Yhdistä_harjoitukset(const Oppilastiedosto& luettu, Oppilastiedosto& oma, const Oppilastiedosto& levyllä)
{
    const auto tila = [](const Oppilastiedosto& tiedot, int numero) {
        return std::pair{Tulokset(tiedot, numero), tiedot.Suoritukset(numero)};
    };
    std::set<int> numerot;
    for (const Oppilastiedosto* tiedot : {&luettu, &std::as_const(oma), &levyllä})
        for (const auto& [numero, tulokset] : tiedot->Harjoitustulokset)
            numerot.insert(numero);
    for (const int numero : numerot) {
        const auto ennen = tila(luettu, numero);
        if (tila(levyllä, numero) == ennen)
            continue;
        if (tila(oma, numero) == ennen) {
            if (const auto muualla = Tulokset(levyllä, numero))
                oma.Harjoitustulokset[numero] = *muualla;
            else
                oma.Harjoitustulokset.erase(numero);
        } else {
            Yhdistä_harjoitus(numero, oma, levyllä);
        }
    }
}

/// The earlier or the later of two stored days; a day that does not read as one gives way to one that does.
QString Päivä(const QString& oma, const QString& levyllä, bool myöhempi)
{
    const QDate täällä = QDate::fromString(oma, Tallennettu_päivämuoto);
    const QDate muualla = QDate::fromString(levyllä, Tallennettu_päivämuoto);
    if (!täällä.isValid() || !muualla.isValid())
        return täällä.isValid() ? oma : levyllä;
    return (muualla > täällä) == myöhempi ? levyllä : oma;
}

} // namespace

Oppilastiedosto Yhdistä_oppilastiedot(const Oppilastiedosto& luettu, Oppilastiedosto oma,
                                      const Oppilastiedosto& levyllä)
{
    // The results first, while each side's runs are still its own.
    Yhdistä_harjoitukset(luettu, oma, levyllä);
    Lisää_muutokset(luettu.Suorituskerrat, oma.Suorituskerrat, levyllä.Suorituskerrat);
    for (auto laskuri : {&Oppilastiedosto::Käyttökerrat, &Oppilastiedosto::Käyttöaika_sekunnit,
                         &Oppilastiedosto::Apunäyttökerrat, &Oppilastiedosto::Sanakirjakerrat})
        oma.*laskuri = Lisää_muutos(luettu.*laskuri, oma.*laskuri, levyllä.*laskuri);
    for (auto laskurit : {&Oppilastiedosto::Aihevastaukset, &Oppilastiedosto::Aihevirheet})
        Lisää_muutokset(luettu.*laskurit, oma.*laskurit, levyllä.*laskurit);
    for (auto laskurit :
         {&Oppilastiedosto::Ryhmäsuoritukset, &Oppilastiedosto::Ryhmävirheet, &Oppilastiedosto::Ryhmävastaukset})
        Lisää_muutokset(luettu.*laskurit, oma.*laskurit, levyllä.*laskurit);
    // A count of the section's exercises tried, which only grows; the next run in the section counts it again.
    for (const auto& [jakso, tehdyt] : levyllä.Jaksojen_tehdyt)
        oma.Jaksojen_tehdyt[jakso] = std::max(Arvo(oma.Jaksojen_tehdyt, jakso), tehdyt);
    oma.Aloituspäivä = Päivä(oma.Aloituspäivä, levyllä.Aloituspäivä, false);
    oma.Viimeksi_käytetty = Päivä(oma.Viimeksi_käytetty, levyllä.Viimeksi_käytetty, true);

    const auto ota = [&](auto Oppilastiedosto::*kenttä) {
        if (oma.*kenttä == luettu.*kenttä)
            oma.*kenttä = levyllä.*kenttä;
    };
    // A group's result is the mean over its exercises, which the program works out again from the merged results
    // (mOppilastiedot::Laske_yhdistetyt).
    ota(&Oppilastiedosto::Ryhmätulokset);
    ota(&Oppilastiedosto::Oppilaan_luokka);
    ota(&Oppilastiedosto::Muistipelejä_jäljellä);
    ota(&Oppilastiedosto::Valinnat);
    return oma;
}

double Oppilastiedosto::Pura_tulos(int numero, int osa) const
{
    const auto tulos = Harjoitustulokset.find(numero);
    if (tulos == Harjoitustulokset.end() || osa < 0 || osa > Triplan_osia)
        return 0;
    return std::max(tulos->second[osa], 0.0);
}

bool Oppilastiedosto::Opettajan_luettava(int numero, int osa) const
{
    const auto tulos = Harjoitustulokset.find(numero);
    return Suoritukset(numero) > 0 && tulos != Harjoitustulokset.end() && osa >= 0 && osa <= Triplan_osia &&
           tulos->second[osa] == Opettajan_luettava_tulos;
}

bool Oppilastiedosto::Tallenna_paras(int numero, int osa, double tulos)
{
    auto& tulokset = Harjoitustulokset[numero];
    osa = std::clamp(osa, 0, Triplan_osia);
    if (tulos <= tulokset[osa])
        return false;
    tulokset[osa] = tulos;
    if (osa > 0)
        Laske_triplan_tulos(tulokset);
    return true;
}

void Oppilastiedosto::Merkitse_opettajalle(int numero, int osa)
{
    auto& tulokset = Harjoitustulokset[numero];
    osa = std::clamp(osa, 0, Triplan_osia);
    if (tulokset[osa] > 0)
        return;
    tulokset[osa] = Opettajan_luettava_tulos;
    if (osa > 0)
        Laske_triplan_tulos(tulokset);
}

bool Oppilastiedosto::Tehty(int numero) const
{
    if (Suoritukset(numero) == 0)
        return false;
    const auto tulos = Harjoitustulokset.find(numero);
    if (tulos == Harjoitustulokset.end())
        return true;
    // A part's place holds its best, or the teacher's mark; a triple with none is stored as a single exercise.
    const auto osat = std::span(tulos->second).subspan(1);
    return std::ranges::all_of(osat, [](double osa) { return osa != 0; }) ||
           std::ranges::none_of(osat, [](double osa) { return osa != 0; });
}

int Oppilastiedosto::Suoritukset(int numero) const
{
    return Suorituskerrat.contains(numero) ? Suorituskerrat.at(numero) : 0;
}

Oppilastiedosto Lue_oppilastiedosto(const QString& polku, const QString& käyttäjäkansio)
{
    return Pura_oppilastiedosto(SharedFolder(käyttäjäkansio).read(polku, Oppilastiedoston_enimmäiskoko), polku);
}

Oppilastiedosto Pura_oppilastiedosto(const QByteArray& tavut, const QString& polku)
{
    Oppilastiedosto tiedot = readRecord<Oppilastiedosto>(muoto, tavut, polku);
    Rajaa_laskurit(tiedot);
    return tiedot;
}

QByteArray Koodaa_oppilastiedosto(const Oppilastiedosto& tiedot)
{
    return writeRecord(muoto, tiedot);
}

} // namespace orvi
