/*
 * Checks how one line of text becomes a command record, or nothing when it is malformed, and how a
 * queue holds commands until the window is ready. The first two tests call the parser directly
 * with tables of input. The third hands the queue raw text, so a malformed line shows there as a
 * command that does not run.
 */
#include "reader/mainwindow/window_commands.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using Laji = Lukijan_komento::Laji;

TEST(ReaderCommands, EachCommandIsReadWithItsValue)
{
    // Fields that an entry does not name keep their defaults. Numbers may be sums: 600*15 gives
    // 9000, and 12000/2+15 gives 6015.
    const struct {
        const char* teksti;
        Lukijan_komento odotettu;
    } tapaukset[] = {
        {"open=2.4", {.laji = Laji::Avaa, .teksti = "2.4"}},
        {" OPEN = 3.2#Imperfekti ", {.laji = Laji::Avaa, .teksti = "3.2#Imperfekti"}},
        {"open=", {.laji = Laji::Avaa, .teksti = ""}},
        {"sisällys", {.laji = Laji::Sisällys}},
        {"kuva", {.laji = Laji::Kuva}},
        {"quit", {.laji = Laji::Lopeta}},
        {"hae_ini", {.laji = Laji::Hae_ini}},
        {"unhook", {.laji = Laji::Irrota}},
        {"enable_print=true", {.laji = Laji::Salli_tulostus, .totuus = true}},
        {"enable_print=False", {.laji = Laji::Salli_tulostus, .totuus = false}},
        {"visible=-1", {.laji = Laji::Näkyvyys, .totuus = true}},
        {"visible=0", {.laji = Laji::Näkyvyys, .totuus = false}},
        {"sound_master=false", {.laji = Laji::Äänet, .totuus = false}},
        {"navi.visible=true", {.laji = Laji::Navi_näkyvyys, .totuus = true}},
        {"navi.aktivoi=4", {.laji = Laji::Navi_aktivoi, .luku = 4}},
        {"navi.aktivoi=9", {.laji = Laji::Navi_aktivoi, .luku = 9}},
        {"navi.etsi_kirjasta=verbi;apuverbi", {.laji = Laji::Navi_etsi_kirjasta, .teksti = "verbi;apuverbi"}},
        {"navi.etsi_pykälästä= koko ", {.laji = Laji::Navi_etsi_pykälästä, .teksti = "koko"}},
        {"top=1500", {.laji = Laji::Ylä, .luku = 1500}},
        {"width=600*15", {.laji = Laji::Leveys, .luku = 9000}},
        {"height=12000/2+15", {.laji = Laji::Korkeus, .luku = 6015}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(Lue_lukijan_komento(t.teksti), t.odotettu) << t.teksti;
}

TEST(ReaderCommands, UnknownAndMalformedCommandsAreIgnored)
{
    // An empty value is refused where a number or a truth value is needed, though "open=" above
    // takes one. Commands without a value refuse any.
    for (const char* teksti : {"", "avaa=2.4", "navi.aktivoi=x", "navi.aktivoi=", "visible=maybe", "visible",
                               "enable_print=", "left=leveä", "top=", "quit=now", "sisällys=1", "open"})
        EXPECT_EQ(Lue_lukijan_komento(teksti), std::nullopt) << teksti;
}

TEST(ReaderCommands, CommandsWaitForTheFirstViewAndThenRunInOrder)
{
    std::vector<Laji> suoritetut;
    // The callback writes to suoritetut by reference, so the list is declared first and outlives
    // the queue.
    Komentojono jono([&](const Lukijan_komento& komento) { suoritetut.push_back(komento.laji); });
    jono.Vastaanota("open=1.2#Faabeli");
    jono.Vastaanota("navi.aktivoi=kaksi");
    jono.Vastaanota("visible=true");
    EXPECT_TRUE(suoritetut.empty()) << "the window is still being built";
    // Of the three lines that waited, navi.aktivoi has no readable number and is gone; the other
    // two run in the order received.
    jono.Valmis();
    EXPECT_EQ(suoritetut, (std::vector{Laji::Avaa, Laji::Näkyvyys}));
    jono.Vastaanota("quit");
    EXPECT_EQ(suoritetut.back(), Laji::Lopeta) << "after the first view, at once";
}

} // namespace
} // namespace orvi
