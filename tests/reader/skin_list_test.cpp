/*
 * Checks how skins are found, offered and chosen. Packages in a folder become records of name,
 * group and package; the chooser turns the records into a tree of groups and skins, and its
 * preview, OK, cancel and random draw decide the choice that signing in uses. Draws are scripted,
 * so each test knows which node comes up and also that no draw is made where none is expected. The
 * last test reads the sample skins from the build folder, so they must have been put there before
 * it runs.
 */
#include "framework/content/edition.h"
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "platform/base/random.h"
#include "reader/skins/skin_chooser.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <deque>

namespace orvi {
namespace {

/// Gives these draws in turn.
struct Draws : Random {
    explicit Draws(std::deque<double> values) : Random(0), values(std::move(values)) {}
    double next() override
    {
        // The test must supply at least as many values as are drawn. An empty list therefore marks
        // a case where no draw may happen.
        const double value = values.front();
        values.pop_front();
        return value;
    }
    std::deque<double> values;
};

TEST(SkinList, TheEntryIsTheFirstDatAfterABackslash)
{
    // The entry needs a backslash and the ending in lower case, so "ilman.dat" and "Kirjain.DAT"
    // do not count. Folders are dropped, and the name splits at the first " - ": "Kulta - Juhla -
    // Ilta" gives the skin Kulta in the group "Juhla - Ilta".
    const std::pair<std::vector<QString>, std::optional<Olemustietue>> tapaukset[] = {
        {{"\\skin.ini", "ilman.dat", "\\kansio\\Sininen - Perus.dat", "\\Punainen - Perus.dat"},
         Olemustietue{"Sininen", "Perus", "p.ozp"}},
        {{"\\Iso - Kirjain.DAT"}, std::nullopt},
        {{"\\Vain nimi.dat"}, Olemustietue{"Vain nimi", "", "p.ozp"}},
        {{"\\Kulta - Juhla - Ilta.dat"}, Olemustietue{"Kulta", "Juhla - Ilta", "p.ozp"}},
        {{}, std::nullopt},
    };
    for (const auto& [nimet, olemus] : tapaukset)
        EXPECT_EQ(Lue_olemustietue(nimet, "p.ozp"), olemus);
}

TEST(SkinList, PackagesOfTheFolderByNameAndWhyNoneGivesNoSkin)
{
    const QTemporaryDir dir;
    const auto paketti = [&](const QString& tiedosto, const QString& jäsen) {
        // Writes a package with the given member beside a skin.ini, so the member alone decides
        // whether the package counts as a skin.
        saveFile(dir.filePath(tiedosto), Ohjelmapaketti::write({{jäsen, "x"}, {"skin.ini", "[skini]"}}));
    };
    EXPECT_EQ(Hae_skinit(dir.filePath("puuttuu")).virhe, Olemuslistaus::Virhe::Ei_kansiota);
    // A blank path is treated as a missing folder.
    EXPECT_EQ(Hae_skinit("  ").virhe, Olemuslistaus::Virhe::Ei_kansiota);
    saveFile(dir.filePath("muu.zip"), "x");
    EXPECT_EQ(Hae_skinit(dir.path()).virhe, Olemuslistaus::Virhe::Ei_olemuksia);

    paketti("b.ozp", "Punainen - Perus.dat");
    // Written after b.ozp but listed before it, as the order comes from the file names. The ending
    // is accepted in capitals as well.
    paketti("a.OZP", "Sininen - Perus.dat");
    paketti("c.ozp", "esikatselu.jpg");
    // Neither a package without an entry, like c.ozp, nor a file that is no package stops the
    // listing; both are left out.
    saveFile(dir.filePath("d.ozp"), "rikki");
    const Olemuslistaus listaus = Hae_skinit(dir.path());
    EXPECT_FALSE(listaus.virhe);
    EXPECT_EQ(listaus.olemukset,
              (std::vector<Olemustietue>{{"Sininen", "Perus", "a.OZP"}, {"Punainen", "Perus", "b.ozp"}}));

    EXPECT_EQ(Olemuslistauksen_virheteksti(Olemuslistaus::Virhe::Ei_olemuksia, "/kuvat"),
              "Olemuskansiossa ei ole yhtään olemusta!\n/kuvat/\n\nOhjelmaa ei voida käynnistää.");
    EXPECT_EQ(Anna_kielen_oletusskini(*Hae_painos("Suomikir")),
              (Olemustietue{"Suomi kirjallisuus", "", "bsuomikir.ozp"}));
}

// The two skins of Perus are apart on purpose, so that grouping is told from mere neighbourhood.
// The nodes count from 0: Perus, Sininen, Juhla, Kulta, Punainen.
const std::vector<Olemustietue> kolme{
    {"Sininen", "Perus", "s.ozp"}, {"Kulta", "Juhla", "k.ozp"}, {"Punainen", "Perus", "p.ozp"}};

TEST(SkinChooser, GroupsInTheOrderOfTheirFirstSkinAndOneCount)
{
    const Olemusvalitsin valitsin(kolme);
    std::vector<QString> puu;
    for (const auto& solmu : valitsin.Solmut())
        puu.push_back(QString(solmu.vanhempi >= 0 ? "  " : "") + solmu.teksti);
    // In the order of adding, as the draw counts them; the view puts each skin under its group.
    EXPECT_EQ(puu, (std::vector<QString>{"Perus", "  Sininen", "Juhla", "  Kulta", "  Punainen"}));
    EXPECT_EQ(valitsin.Määräteksti(), "Olemukset (3 kpl)");
    EXPECT_TRUE(valitsin.Satunnainen_näkyy());
    // With a single skin there is nothing to draw between, so the random option stays hidden.
    EXPECT_FALSE(Olemusvalitsin({kolme[0]}).Satunnainen_näkyy());
    EXPECT_EQ(Olemusvalitsin({}).Määräteksti(), "Olemukset (0 kpl)");
}

TEST(SkinChooser, PreviewOkCancelAndReopening)
{
    Olemusvalitsin valitsin(kolme);
    Draws random({});
    valitsin.Avaa(kolme);
    valitsin.Napsauta(4);
    EXPECT_EQ(valitsin.Esikatselun_otsikko(), "Esikatselu: Punainen");
    EXPECT_EQ(valitsin.Esikatselun_paketti(), "p.ozp");
    // The random source is empty, so an ordinary OK must not draw.
    valitsin.OK(random);
    EXPECT_EQ(valitsin.valinta, (Olemusvalitsin::Valinta{"Punainen", "p.ozp"}));

    // Cancel, or Esc, puts back the choice of the opening.
    EXPECT_EQ(valitsin.Avaa(kolme), 4);
    valitsin.Napsauta(3);
    valitsin.Peruuta();
    EXPECT_EQ(valitsin.valinta, (Olemusvalitsin::Valinta{"Punainen", "p.ozp"}));
    EXPECT_EQ(valitsin.Esikatseltu(), "");

    // The folder listed again in another order: the node still previews its own skin.
    std::vector<Olemustietue> toisin{kolme[2], kolme[0], kolme[1]};
    // The tree keeps the nodes it was built with, so Punainen is still node 4 and node 1 still
    // Sininen, though the new list has them at other places. The record must be looked up by name,
    // not by position.
    EXPECT_EQ(valitsin.Avaa(toisin), 4);
    valitsin.Napsauta(1);
    valitsin.OK(random);
    EXPECT_EQ(valitsin.valinta, (Olemusvalitsin::Valinta{"Sininen", "s.ozp"}));

    // A group clears the preview, and OK then chooses no name.
    valitsin.Avaa(kolme);
    valitsin.Napsauta(2);
    EXPECT_EQ(valitsin.Esikatselun_otsikko(), "Valitse olemus!");
    EXPECT_EQ(valitsin.Esikatselun_paketti(), "");
    valitsin.OK(random);
    EXPECT_EQ(valitsin.valinta.nimi, "");
}

TEST(SkinChooser, LongNamesAreCutAndAGroupNamedLikeItsSkinIsSelected)
{
    // Thirteen characters are shown whole. From fourteen on the heading takes the first fourteen
    // and adds dots, even when, as here, nothing is left out.
    Olemusvalitsin valitsin({{"Kolmetoista13", "A", "a.ozp"}, {"Neljätoista14x", "B", "b.ozp"}, {"C", "C", "c.ozp"}});
    valitsin.Napsauta(1);
    EXPECT_EQ(valitsin.Esikatselun_otsikko(), "Esikatselu: Kolmetoista13");
    valitsin.Napsauta(3);
    EXPECT_EQ(valitsin.Esikatselun_otsikko(), "Esikatselu: Neljätoista14x...");
    // The stored name carries a path before the skin's own name; only the part after the backslash
    // is looked for.
    valitsin.valinta = {"Vanha\\C", "c.ozp"};
    EXPECT_EQ(valitsin.Avaa({}), std::nullopt); // nothing of that name in the folder now
    // Both the group, node 4, and its skin, node 5, are called C. The search stops at the first,
    // and since that is a group the heading asks for a choice.
    EXPECT_EQ(valitsin.Avaa({{"C", "C", "c.ozp"}}), 4);
    EXPECT_EQ(valitsin.Esikatselun_otsikko(), "Valitse olemus!");
}

TEST(SkinChooser, TheRandomOptionDrawsASkinNodeAndMakesItCurrentAtOnce)
{
    Olemusvalitsin valitsin(kolme);
    std::optional<Olemustietue> nykyinen;
    const Connection kuuntelu = valitsin.Olemus_arvottu.connect([&](const Olemustietue& o) { nykyinen = o; });
    // Five nodes: 0.1 rounds to 0, which counts as node 1, a group; 0.9 gives 4.5, node 4, Kulta.
    Draws random({0.1, 0.9});
    // A preview is open, but with the random option on OK takes the drawn skin instead of Sininen.
    valitsin.Napsauta(1);
    valitsin.satunnainen = true;
    valitsin.OK(random);
    EXPECT_EQ(valitsin.valinta, (Olemusvalitsin::Valinta{"Kulta", "k.ozp"}));
    EXPECT_EQ(nykyinen, kolme[1]);
    EXPECT_EQ(valitsin.Esikatseltu(), "Sininen"); // the preview stays

    // Signing in without a preview draws only when allowed.
    Olemusvalitsin toinen(kolme);
    Draws kolmas({0.5});
    // Must not use up a value, because the next line needs the only one there is.
    EXPECT_EQ(toinen.Anna_valittu_skini(false, kolmas), "");
    EXPECT_EQ(toinen.Anna_valittu_skini(true, kolmas), "Sininen"); // 2.5 rounds to node 2
    // The values have run out by now, so an empty chooser has to answer without drawing.
    EXPECT_EQ(Olemusvalitsin({}).Anna_valittu_skini(true, kolmas), "");
}

TEST(SkinChooser, SigningInTakesTheChoiceTheStoredSkinADrawOrTheDefault)
{
    using Valinta = Olemusvalitsin::Valinta;
    const Painos& suomi = *Hae_painos("suomi");
    // Holds one draw, which only the case with the random option and no stored skin may use.
    Draws random({0.9});
    Olemusvalitsin valitsin(kolme);
    EXPECT_EQ(Olemus_kirjautuessa(valitsin, {}, suomi, random), (Valinta{"Suomi", "bsuomi.ozp"}));
    EXPECT_EQ(Olemus_kirjautuessa(valitsin, {"Kulta", "k.ozp"}, suomi, random), (Valinta{"Kulta", "k.ozp"}));
    // A stored name without its package is not enough, so the edition's default is used.
    EXPECT_EQ(Olemus_kirjautuessa(valitsin, {"Kulta", ""}, suomi, random), (Valinta{"Suomi", "bsuomi.ozp"}));
    valitsin.satunnainen = true;
    EXPECT_EQ(Olemus_kirjautuessa(valitsin, {}, suomi, random), (Valinta{"Kulta", "k.ozp"}));
    valitsin.valinta = {"Sininen", "s.ozp"};
    // A choice already made in the chooser wins over both the stored skin and the random option,
    // which is still on.
    EXPECT_EQ(Olemus_kirjautuessa(valitsin, {"Kulta", "k.ozp"}, suomi, random), (Valinta{"Sininen", "s.ozp"}));
    // An edition without any values has no default skin and the chooser is empty, so there is no
    // skin to give.
    Painos tuntematon;
    Olemusvalitsin tyhjä({});
    EXPECT_EQ(Olemus_kirjautuessa(tyhjä, {}, tuntematon, random), std::nullopt);
}

TEST(SkinList, TheSampleSkinsGiveTwoGroupsAndTheEditionsDefaults)
{
    const Olemuslistaus listaus = Hae_skinit(ORVI_BUILD_DIR "/bin/kirja/olemukset");
    ASSERT_FALSE(listaus.virhe);
    const Olemusvalitsin valitsin(listaus.olemukset);
    EXPECT_EQ(valitsin.Määräteksti(), "Olemukset (3 kpl)");
    EXPECT_EQ(std::count_if(valitsin.Solmut().begin(), valitsin.Solmut().end(),
                            [](const Olemusvalitsin::Solmu& solmu) { return solmu.Ryhmä(); }),
              2);
    for (const char* kieli : {"suomi", "suomikir"}) {
        const Olemustietue oletus = Anna_kielen_oletusskini(*Hae_painos(kieli));
        EXPECT_TRUE(std::any_of(listaus.olemukset.begin(), listaus.olemukset.end(), [&](const Olemustietue& o) {
            // The group is left out of the comparison, because the default skin's record has none.
            return o.Nimi == oletus.Nimi && o.Paketti == oletus.Paketti;
        })) << kieli;
        const QImage esikatselu = QImage::fromData(
            Ohjelmapaketti(ORVI_BUILD_DIR "/bin/kirja/olemukset/" + oletus.Paketti).member("esikatselu.jpg"));
        EXPECT_EQ(esikatselu.size(), QSize(167, 133)) << kieli;
    }
}

} // namespace
} // namespace orvi
