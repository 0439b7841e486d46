/*
 * Turns a pupil's choice into the values an exercise runs with, and works out group results and
 * file endings. Valmistele_harjoitus looks up the database record, fills in the values, then
 * settles the type name, and only after that derives the type number and the content source from
 * the name. The young pupils' programs take their topic from the request, while the others find it
 * through the main menu and need a disc for it.
 */
#include "framework/menu/launch.h"

#include "framework/content/exercise_types.h"
#include "framework/scoring/scoring.h"
#include "platform/base/numbers.h"

#include <set>

namespace orvi {

namespace {

/// The lowest level that the code names.
int Taso(const QString& tasokoodi, bool pelkkä_m_on_taso, int edellinen)
{
    // The tests run from the lowest level up, so a code with both K and E gives 2. An M counts
    // only when it is the whole code. A code without a level keeps the previous one, or 1 when
    // there was none.
    if (tasokoodi.contains(u'A') || (pelkkä_m_on_taso && tasokoodi == "M"))
        return 1;
    if (tasokoodi.contains(u'K'))
        return 2;
    return tasokoodi.contains(u'E') ? 3 : std::max(edellinen, 1);
}

/// The type whose window shows an exercise of the database's type name: the content's table, then the program's own
/// other names.
QString Ajotyyppi(const Valikkotiedot& tiedot, const QString& nimi)
{
    // The name is lowered before the comparison, so the keys of the other names must be in lower
    // case. A type without another name is returned as the content's table gives it.
    const QString tyyppi = tiedot.Tyypit.Hae(nimi).Tyyppi;
    const auto& muut = tiedot.Säännöt.Tyyppien_muut_nimet;
    const auto muu = std::ranges::find(muut, tyyppi.toLower(), &std::pair<QString, QString>::first);
    return muu == muut.end() ? tyyppi : muu->second;
}

void Valitse_triplan_osa(Avattava_harjoitus& avattava, const Tietokantarivi& tietue, const Avauspyyntö& pyyntö)
{
    // Each part has its own sub-type in the record. A row text that matches none of the three
    // keeps the sub-type already set, though the text still becomes the type name.
    const QHash<QString, int> alatyypit{
        {"aukko", tietue.Alatyyppi_aukko}, {"cloze", tietue.Alatyyppi_cloze}, {"valinta", tietue.Alatyyppi_valinta}};
    auto& arvot = avattava.Arvot;
    avattava.Tyyppinimi = pyyntö.Rivin_teksti;
    arvot.Triplan_rivi = pyyntö.Rivi;
    arvot.Harjoituksen_alatyyppi = alatyypit.value(pyyntö.Rivin_teksti.toLower(), arvot.Harjoituksen_alatyyppi);
}

int Aihe(const Valikkotiedot& tiedot, const QString& pääaihe)
{
    // The place in the main menu, counted from 1, is what the level data translates into a topic.
    // A name that is not in the menu gives 0, which both callers refuse.
    const auto& rivit = tiedot.Rakenne.Valikot.front();
    const auto rivi = std::ranges::find(rivit, pääaihe, &Valikkorivi::Nimi);
    return rivi == rivit.end() ? 0 : tiedot.Tasotiedot.Aihe(int(rivi - rivit.begin()) + 1);
}

} // namespace

void Laske_ryhmätulokset(Oppilastiedosto& oppilas, const Valikkotiedot& tiedot, const Harjoitustietokanta& tietokanta)
{
    // The young pupils' sections count runs, not groups.
    if (tiedot.Säännöt.Alakoulu)
        return;
    // Many exercises share a main topic; the set makes each one count once.
    std::set<QString> pääaiheet;
    for (const Tietokantarivi& rivi : tietokanta.Tietokantarivit())
        pääaiheet.insert(rivi.Pääaihe);
    for (const QString& pääaihe : pääaiheet) {
        const int ryhmä = Aihe(tiedot, pääaihe);
        if (ryhmä < 1 || ryhmä > Ryhmien_määrä)
            continue;
        // A topic without a result leaves the stored group result as it was.
        if (const std::optional<double> tulos = Ryhmän_tulos(oppilas, tietokanta, pääaihe))
            oppilas.Ryhmätulokset[ryhmä] = *tulos;
    }
}

std::optional<Avattava_harjoitus> Valmistele_harjoitus(const Avauspyyntö& pyyntö, const Tuote& tuote,
                                                       const Valikkotiedot& tiedot,
                                                       const Harjoitustietokanta& tietokanta,
                                                       const std::vector<int>& levyluettelo, int edellinen_taso)
{
    const auto* tietue = tietokanta.Etsi(pyyntö.Numero);
    if (!tietue)
        return std::nullopt;
    const auto& säännöt = tiedot.Säännöt;
    // This number is only for the title; the values keep the database's own number, which also
    // finds the file.
    const int näkyvä_numero = säännöt.Alakoulu ? tietue->Numero : tietokanta.Harjoitusindeksi(tietue->Numero);
    Avattava_harjoitus avattava{
        .Arvot = {.Harjoituksen_numero = tietue->Numero,
                  .Harjoituksen_alatyyppi = tietue->Alatyyppi == 0 ? 1 : tietue->Alatyyppi,
                  .Harjoituksen_taso = Taso(tietue->Tasokoodi, !säännöt.Alakoulu, edellinen_taso),
                  .Harjoituksen_aihe = säännöt.Alakoulu ? pyyntö.Jakson_indeksi : Aihe(tiedot, tietue->Pääaihe),
                  .Harjoituksen_nimi = QString::number(näkyvä_numero) + ". " + tietue->Otsikko,
                  .Maahanmuuttajaharjoitus = säännöt.Maahanmuuttajaharjoitukset && tietue->Tasokoodi.contains(u'M')},
        .Tyyppinimi = Ajotyyppi(tiedot, tietue->Tyyppinimi)};
    auto& arvot = avattava.Arvot;

    if (säännöt.Alakoulu) {
        // Sorting by its second sub-type is picking.
        if (avattava.Tyyppinimi == "Luokittelu" && arvot.Harjoituksen_alatyyppi == 2)
            avattava.Tyyppinimi = "Poiminta";
    } else {
        // Topics count from 1, so this guards the index below. It also turns away an exercise
        // whose main topic is not in the main menu, since its topic is 0.
        if (arvot.Harjoituksen_aihe < 1 || arvot.Harjoituksen_aihe > sizeOf(levyluettelo))
            return std::nullopt;
        arvot.Levyn_numero = levyluettelo[arvot.Harjoituksen_aihe - 1];
        if (avattava.Tyyppinimi == "Tripla")
            Valitse_triplan_osa(avattava, *tietue, pyyntö);
    }

    // The type name must be final here: the part of a triple exercise replaces it above, and the
    // kind, the type number and the source all follow from it.
    const auto laji = Aukkoharjoituksen_laji(avattava.Tyyppinimi);
    arvot.Aukkoharjoituksen_laji = laji.value_or(Aukkolaji::Tavallinen);
    arvot.Harjoitustyyppi = laji == Aukkolaji::Luetun_ymmärtäminen
                                ? int(Tyyppi::Analysointi)
                                : tuote.Hae_harjoitustyypin_numero(avattava.Tyyppinimi);
    // Only Harjoitustiedosto makes the menu read an exercise file. A negative type number also
    // skips the reading, and the registry then decides by name whether the exercise can run.
    arvot.Sisällön_lähde =
        laji || arvot.Harjoitustyyppi < 0 ? Sisältölähde::Aukkotehtävä : Sisältölähde::Harjoitustiedosto;
    return avattava;
}

QStringList Kirjasarjan_päätteet(int sarja, int luokka)
{
    // Numbers outside 0 to 4 share the ending _5.EAT.
    const auto pääte = [](int numero) { return QString("_%1.EAT").arg(numero >= 0 && numero <= 4 ? numero : 5); };
    QStringList päätteet{pääte(sarja)};
    // The plain file comes ahead of the other series here. Grade 3 with series 2 gives _2.EAT,
    // .eat, _1.EAT, _0.EAT.
    if (luokka == 3 && sarja == 2)
        päätteet << Harjoitustiedoston_pääte;
    if (luokka == 3 || luokka == 4)
        päätteet << pääte(1) << pääte(0);
    else
        päätteet << pääte(5);
    päätteet << Harjoitustiedoston_pääte;
    // Keeps the first of equal endings, so the order of trying holds. Grade 1 with series 7 yields
    // _5.EAT twice and ends as _5.EAT, .eat.
    päätteet.removeDuplicates();
    return päätteet;
}

} // namespace orvi
