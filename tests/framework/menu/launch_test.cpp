/*
 * Checks how a database row becomes the values an exercise is opened with, in which order the
 * files of a book series are tried, and what the info text says of a main row. The launch tests go
 * through one helper that builds a tiny menu and a database of a single row, so a case states only
 * the fields it is about. An exercise that cannot be opened comes back as an empty optional.
 */
#include "framework/menu/launch.h"
#include "framework/menu/rows.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

std::optional<Avattava_harjoitus> Valmistele(Ohjelma ohjelma, Tietokantarivi rivi, int numero = 7)
{
    // The row is always number 7, whatever the caller gave. Only the requested number varies, so
    // asking for 8 means an exercise that the database lacks.
    rivi.Numero = 7;
    const Valikkotiedot tiedot{.Säännöt = Valitse_valikkosäännöt(ohjelma),
                               .Rakenne = {{{{"", 1}, {"Levyn ulkopuolella", 1}}}},
                               .Tasotiedot = {{2, 3}},
                               .Tyypit = {{{"Analysointi", "Analyysi", "A"}}}};
    return Valmistele_harjoitus({.Numero = numero, .Rivin_teksti = "Harjoitus"}, Aseta_tuotetiedot(ohjelma), tiedot,
                                Harjoitustietokanta({rivi}), {1, 4}, 2);
}

TEST(ExerciseLaunch, MapsTypesInEachProgram)
{
    using enum Ohjelma;
    // The type name in the database is not always that of the window, and the program matters:
    // Luokittelu opens as itself in Kielivo but as Poiminta in Mettiset. Two windows can share
    // type 15 and differ only in their kind of gap. A Tripla row gives type -1 but is not refused.
    const struct {
        Ohjelma ohjelma;
        const char* kannassa;
        int alatyyppi;
        const char* ikkuna;
        int tyyppi;
        Aukkolaji laji;
        bool tiedosto;
    } tapaukset[] = {
        {Kielivo, "Osuma", 0, "Osuma", 1, Aukkolaji::Tavallinen, true},
        {Kielivo, "Luokittelu", 2, "Luokittelu", 13, Aukkolaji::Luokittelu, false},
        {Tarinvo, "Analyysi", 1, "Analysointi", 15, Aukkolaji::Analysointi, false},
        {Tarinvo, "Luetun ymmärtäminen", 1, "Luetun ymmärtäminen", 15, Aukkolaji::Luetun_ymmärtäminen, false},
        {Tarinvo, "Tripla", 1, "Harjoitus", -1, Aukkolaji::Tavallinen, false},
        {Mettiset, "Dialogi", 1, "Keskustelu", 19, Aukkolaji::Tavallinen, true},
        {Mettiset, "Luokittelu", 2, "Poiminta", 21, Aukkolaji::Poiminta, false},
        {Mettiset, "MoniValinta", 1, "Valinta", 8, Aukkolaji::Tavallinen, false}};
    for (const auto& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.kannassa);
        const auto avattava =
            Valmistele(tapaus.ohjelma, {.Tyyppinimi = tapaus.kannassa, .Alatyyppi = tapaus.alatyyppi}).value();
        EXPECT_EQ(avattava.Tyyppinimi, tapaus.ikkuna);
        EXPECT_EQ(avattava.Arvot.Harjoitustyyppi, tapaus.tyyppi);
        // Subtypes count from 1, so a 0 in the database is raised to 1, as in the Osuma case.
        EXPECT_EQ(avattava.Arvot.Harjoituksen_alatyyppi, std::max(tapaus.alatyyppi, 1));
        EXPECT_EQ(avattava.Arvot.Aukkoharjoituksen_laji, tapaus.laji);
        EXPECT_EQ(avattava.Arvot.Sisällön_lähde == Sisältölähde::Harjoitustiedosto, tapaus.tiedosto);
    }
}

TEST(ExerciseLaunch, TakesLevelAndDiscAndRefusesUnknownExercises)
{
    // A code of several letters still gives one level. M alone means 1, but in "ME" the E decides
    // and the level is 3.
    for (const auto& [koodi, taso] : {std::pair{"KA", 1}, {"EK", 2}, {"ME", 3}, {"M", 1}, {"V", 2}})
        EXPECT_EQ(Valmistele(Ohjelma::Kielivo, {.Tasokoodi = koodi})->Arvot.Harjoituksen_taso, taso) << koodi;
    EXPECT_EQ(Valmistele(Ohjelma::Kielivo, {})->Arvot.Levyn_numero, 4);
    // Refused for an unknown number, then for a main topic that the menu does not have, and last
    // for one that is in the menu but has no disc.
    EXPECT_FALSE(Valmistele(Ohjelma::Kielivo, {}, 8));
    EXPECT_FALSE(Valmistele(Ohjelma::Kielivo, {.Pääaihe = "Ei valikossa"}));
    EXPECT_FALSE(Valmistele(Ohjelma::Kielivo, {.Pääaihe = "Levyn ulkopuolella"}));
}

TEST(ExerciseLaunch, SearchesBookSeriesByGrade)
{
    // The pupil's own series leads and the grade decides what follows, so .eat is not always last:
    // for series 2 in grade 3 it comes second. There is no series 9, so that list starts straight
    // from the fallback _5.EAT.
    EXPECT_EQ(Kirjasarjan_päätteet(2, 3).join(' '), "_2.EAT .eat _1.EAT _0.EAT");
    EXPECT_EQ(Kirjasarjan_päätteet(1, 4).join(' '), "_1.EAT _0.EAT .eat");
    EXPECT_EQ(Kirjasarjan_päätteet(0, 6).join(' '), "_0.EAT _5.EAT .eat");
    EXPECT_EQ(Kirjasarjan_päätteet(9, 1).join(' '), "_5.EAT .eat");
}

TEST(MenuInfo, AMainRowShowsTheFiguresOfItsTopic)
{
    // With these levels the second main row is topic 3, so its figures are not those of group 2.
    const Valikkotiedot tiedot{.Rakenne = {{{{"1. Sanaluokat", 1}, {"2. Verbit", 2}}}}, .Tasotiedot = {{1, 3}}};
    Oppilastiedosto tulokset;
    // Group 2 is filled with other figures on purpose: using the row number as the topic would
    // show 10 and 9 instead of 80 and 5.
    tulokset.Ryhmäsuoritukset[2] = 1;
    tulokset.Ryhmätulokset[2] = 10;
    tulokset.Ryhmävastaukset[2] = 9;
    tulokset.Ryhmäsuoritukset[3] = 2;
    tulokset.Ryhmätulokset[3] = 80.5;
    tulokset.Ryhmävastaukset[3] = 5;
    tulokset.Ryhmävirheet[3] = 1;
    const Harjoitustietokanta tietokanta(std::vector<Tietokantarivi>{});
    const Oppilasasetukset valinnat;
    const mValikkoPiirto piirto(tiedot, tietokanta, tulokset, valinnat);
    // The text still carries its colour codes, which run into the figures: "#v10080" is the code
    // #v100 and the result 80, cut from 80.5, and "#v1004" is the same code and 4, from 5 answers
    // less 1 error.
    EXPECT_EQ(piirto.Muodosta_rivin_tietoteksti(0, 2),
              "#n000Valikko: #o100¤2. Verbit¤#n000   Tulos: #v10080#n000   Yritykset: #v1004#n000 / 5 oikein.");
}

} // namespace
} // namespace orvi
