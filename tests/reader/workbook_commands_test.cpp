/*
 * Sends text commands to `Työkirjan_komennot` through `Vastaanota` and checks what comes out at
 * two recording doubles, one for the book window and one for the navigation panel. The doubles
 * append most calls to `teot` in the order they arrive, while place, size and visibility are kept
 * as plain values that a test reads back. The fixture ties the commands to the window from the
 * start, but a test that needs the panel attaches it itself with `Aseta_navigointi`. What a
 * command does depends on those before it: hiding remembers the panel's state, and `unhook` ends
 * the steering.
 */
#include "reader/content/book_control.h"
#include "reader/mainwindow/workbook_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace orvi {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A window that writes down what the commands ask of it; it knows the sections 1.2 and 2.4.
struct Kirjattu_ikkuna : Komentojen_kohde {
    std::vector<QString> teot;
    bool sisällys = false;
    QPoint kulma{10, 20};
    QSize koko{800, 600};

    // An unknown section returns false and leaves no record. The commands act on that result: for
    // section 9.9 the test table expects only "sisällys", the fallback to the contents.
    bool Avaa_pykälä(const QString& numero, const QString& paikka) override
    {
        const bool tunnettu = numero == u"1.2" || numero == u"2.4";
        if (tunnettu)
            teot.push_back("pykälä " + numero + (paikka.isEmpty() ? QString() : " " + paikka));
        return tunnettu;
    }
    void Näytä_sisällys() override { teot.push_back("sisällys"); }
    void Näytä_kuva() override { teot.push_back("kuva"); }
    bool Sisällys_näkyvissä() const override { return sisällys; }
    void Piilota_ikkuna() override { teot.push_back("piiloon"); }
    void Tuo_ikkuna_esiin() override { teot.push_back("esiin"); }
    QPoint Ikkunan_kulma() const override { return kulma; }
    QSize Ikkunan_koko() const override { return koko; }
    void Siirrä_ikkuna(QPoint k) override { kulma = k; }
    void Muuta_ikkunan_koko(QSize k) override { koko = k; }
    void Lue_ikkunan_olemus() override { teot.push_back("olemus"); }
    void Aseta_äänet(bool käytössä) override { teot.push_back(käytössä ? "äänet" : "ei ääniä"); }
    void Lopeta() override { teot.push_back("loppu"); }
};

// Showing or hiding changes only `näkyvissä`, so `teot` holds nothing but page and search calls.
// The empty overrides leave no trace, and a test here would not notice a call to them.
struct Kirjattu_paneeli : Navigoinnin_ohjaus {
    bool näkyvissä = true;
    std::vector<QString> teot;
    bool Näkyvissä() const override { return näkyvissä; }
    void Näytä(bool n) override { näkyvissä = n; }
    void Aktivoi_sivu(int sivu) override { teot.push_back("sivu " + QString::number(sivu)); }
    void Etsi(const QString& teksti, bool koko) override
    {
        teot.push_back((koko ? "kirjasta " : "pykälästä ") + teksti);
    }
    void Kohdista_hakuun() override {}
    void Välilehti_vaihtui() override {}
    void Kohdista_historiaan() override {}
    bool Kokoelma_näkyvissä() const override { return false; }
    void Muistilaput_muuttuivat() override {}
    QString Valittu_sisällysavain() const override { return {}; }
};

struct WorkbookCommands : ::testing::Test {
    Kirjattu_ikkuna ikkuna;
    Kirjattu_paneeli paneeli;
    // Declared after the window it works on, so it is built later and destroyed earlier. The tests
    // look at `ikkuna` itself to see the effects.
    Työkirjan_komennot komennot{ikkuna};
    WorkbookCommands() { komennot.Valmis(); }
};

TEST_F(WorkbookCommands, EachCommandReachesTheWindow)
{
    // In `open` the section stands before `#` and the place after it, with the spaces around both
    // dropped: "open= 1.2 # Faabeli " becomes "pykälä 1.2 Faabeli". An unknown or empty section
    // leads to the contents even when a place is given.
    const struct {
        const char* komento;
        std::vector<QString> teot;
    } tapaukset[] = {
        {"open=2.4", {"pykälä 2.4"}},     {"open= 1.2 # Faabeli ", {"pykälä 1.2 Faabeli"}},
        {"open=9.9#Jokin", {"sisällys"}}, {"open=#Faabeli", {"sisällys"}},
        {"sisällys", {"sisällys"}},       {"kuva", {"kuva"}},
        {"hae_ini", {"olemus"}},          {"sound_master=0", {"ei ääniä"}},
        {"sound_master=true", {"äänet"}}, {"quit", {"loppu"}},
    };
    for (const auto& t : tapaukset) {
        // One window and one command object serve all the rows, so without this each row would
        // also see the records of the rows before it.
        ikkuna.teot.clear();
        komennot.Vastaanota(t.komento);
        EXPECT_EQ(ikkuna.teot, t.teot) << t.komento;
    }
}

TEST_F(WorkbookCommands, PlaceAndSizeComeInTwipsAndANoneSizeIsPassedOver)
{
    // Fifteen twips make a pixel: 1500 gives y = 100, and the product 300*2 = 600 gives x = 40.
    // Each command changes one coordinate and must keep the other, which is why both are checked
    // together at the end.
    komennot.Vastaanota("top=1500");
    komennot.Vastaanota("left=300*2");
    EXPECT_EQ(ikkuna.kulma, QPoint(40, 100));
    komennot.Vastaanota("width=9000");
    // Zero is passed over, so the height stays at its initial 600 while 9000 / 15 = 600 sets the
    // width. Further down, -15 is likewise passed over and the width stays 600.
    komennot.Vastaanota("height=0");
    EXPECT_EQ(ikkuna.koko, QSize(600, 600));
    komennot.Vastaanota("height=4500");
    komennot.Vastaanota("width=-15");
    EXPECT_EQ(ikkuna.koko, QSize(600, 300));
}

TEST_F(WorkbookCommands, HiddenAndShownAgainWithThePanelAsItWas)
{
    komennot.Aseta_navigointi(&paneeli);
    komennot.Vastaanota("visible=false");
    EXPECT_FALSE(paneeli.näkyvissä);
    komennot.Vastaanota("visible=true");
    EXPECT_TRUE(paneeli.näkyvissä) << "open before it was hidden";
    EXPECT_THAT(ikkuna.teot, ElementsAre("piiloon", "esiin"));

    // This time the panel is closed before the hiding, so showing the window again must not open
    // it. `Piilota` called directly has to remember that just as "visible=false" does.
    komennot.Vastaanota("navi.visible=false");
    komennot.Piilota(); // the quit button of a steered reader
    // Makes the window report its contents view as on show, which adds "sisällys" after "esiin".
    // In the first round the flag was false and "esiin" stood alone.
    ikkuna.sisällys = true;
    komennot.Vastaanota("visible=true");
    EXPECT_FALSE(paneeli.näkyvissä) << "closed before it was hidden";
    EXPECT_THAT(ikkuna.teot, ElementsAre("piiloon", "esiin", "piiloon", "esiin", "sisällys"))
        << "the contents view is shown anew";
}

TEST_F(WorkbookCommands, ThePanelsCommandsWaitForThePanel)
{
    // Commands given before a panel is attached are dropped, not queued: after attaching, the
    // panel is still visible and page 3 has not been asked for.
    komennot.Vastaanota("navi.aktivoi=3");
    komennot.Vastaanota("navi.visible=false");
    komennot.Aseta_navigointi(&paneeli);
    EXPECT_TRUE(paneeli.näkyvissä);
    EXPECT_THAT(paneeli.teot, IsEmpty());
    komennot.Vastaanota("navi.aktivoi=4");
    komennot.Vastaanota("navi.etsi_pykälästä=verbi");
    komennot.Vastaanota("navi.etsi_kirjasta=apuverbi");
    EXPECT_THAT(paneeli.teot, ElementsAre("sivu 4", "pykälästä verbi", "kirjasta apuverbi"));
    // The panel's commands go to the panel alone and leave no record in the window.
    EXPECT_THAT(ikkuna.teot, IsEmpty());
}

TEST_F(WorkbookCommands, TheWorkbookSteersAndLetsPrintUntilItLetsGo)
{
    // With the second argument false, guided mode counts as steering by the workbook, and printing
    // stays barred until "enable_print=true" allows it.
    komennot.Aloita(true, false);
    EXPECT_TRUE(komennot.Työkirjan_ohjaama());
    EXPECT_FALSE(komennot.Tulostus_sallittu());
    komennot.Vastaanota("enable_print=true");
    EXPECT_TRUE(komennot.Tulostus_sallittu());
    komennot.Vastaanota("unhook");
    EXPECT_FALSE(komennot.Ohjattu_tila());
    EXPECT_FALSE(komennot.Työkirjan_ohjaama());
    // After `unhook` both commands are ignored: "quit" leaves no record, and printing keeps the
    // permission it had at that moment.
    komennot.Vastaanota("quit");
    komennot.Vastaanota("enable_print=false");
    EXPECT_THAT(ikkuna.teot, IsEmpty()) << "no command after unhook";
    EXPECT_TRUE(komennot.Tulostus_sallittu());

    // A fresh object, as the first has already let go. With the second argument true it is guided
    // but not steered by the workbook.
    Työkirjan_komennot suora(ikkuna);
    suora.Aloita(true, true);
    EXPECT_TRUE(suora.Ohjattu_tila());
    EXPECT_FALSE(suora.Työkirjan_ohjaama()) << "guided only because the sign-in is off";
}

} // namespace
} // namespace orvi
