#include "framework/signin/pupil_record.h"

#include "platform/base/files.h"
#include "platform/base/record.h"

#include <QFileInfo>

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

} // namespace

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

int Oppilastiedosto::Suoritukset(int numero) const
{
    return Suorituskerrat.contains(numero) ? Suorituskerrat.at(numero) : 0;
}

Oppilastiedosto Lue_oppilastiedosto(const QString& polku, const QString& käyttäjäkansio)
{
    Oppilastiedosto tiedot = readRecord<Oppilastiedosto>(
        muoto, SharedFolder(käyttäjäkansio).read(polku, Oppilastiedoston_enimmäiskoko), polku);
    Rajaa_laskurit(tiedot);
    return tiedot;
}

void Tallenna_oppilastiedosto(const QString& polku, const Oppilastiedosto& tiedot, const QString& käyttäjäkansio)
{
    SharedFolder(käyttäjäkansio).save(polku, writeRecord(muoto, tiedot), Oppilastiedoston_enimmäiskoko);
}

} // namespace orvi
