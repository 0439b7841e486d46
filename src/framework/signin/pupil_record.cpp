#include "framework/signin/pupil_record.h"

#include "platform/base/files.h"
#include "platform/base/record.h"

#include <QFileInfo>

namespace orvi {
namespace {
const RecordFormat muoto{"OOPP"};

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

} // namespace

double Oppilastiedosto::Pura_tulos(int numero, int osa) const
{
    const auto tulos = Harjoitustulokset.find(numero);
    return tulos == Harjoitustulokset.end() || osa < 0 || osa > 3 ? 0 : tulos->second[osa];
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
