/*
 * Checks the reader's small lookup and text helpers, which share no state: each expectation stands
 * alone and pins one input to one result. Many of them pin what happens to unusable input, which
 * gives an empty text, 0 or a null pointer.
 */
#include "framework/content/edition.h"
#include "reader/services/common.h"
#include "reader/services/resource_texts.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(ReaderTexts, NumberedTextsFillTheirPlacesInOrder)
{
    EXPECT_EQ(Lataa_resurssiteksti(Resurssiteksti::Tiedostoa_ei_löytynyt, "index.fin"),
              "Tiedostoa index.fin ei löytynyt!");
    EXPECT_EQ(Lataa_resurssiteksti(Resurssiteksti::Otsikoita_enintään),
              "Omaan kokoelmaan voi luoda enintään |1 otsikkoa.");
    EXPECT_EQ(Lataa_resurssiteksti(Resurssiteksti::Kansiota_ei_voi_luoda, "x"), "") << "no text has this number";
    // A mark is one digit long, so "|12" is mark 1 followed by a plain 2 and becomes "a2".
    EXPECT_EQ(Täytä_paikat("|2 ja |1, |12", "a|b"), "b ja a, a2") << "a missing part leaves its mark alone";
    EXPECT_EQ(Täytä_paikat("|1 + |1", "yksi"), "yksi + yksi");
}

TEST(ReaderColours, NamesInAnyCaseAndThreeNumbers)
{
    // Red sits in the low byte: 255, 0, 16 gives 0x1000FF. A number above 255, an unknown name or
    // a missing part gives 0, which is also black, so a caller can't tell the two apart.
    const std::pair<const char*, Rgb> cases[] = {
        {"valkoinen", 0xFFFFFF},    {"SININEN5", 0x800000}, {"Punainen1", 0xC0C0FF}, {"vihreä5", 0x008000},
        {" 255, 0, 16 ", 0x1000FF}, {"256, 0, 0", 0},       {"oranssi", 0},          {"1,2", 0},
    };
    for (const auto& [nimi, rgb] : cases)
        EXPECT_EQ(Anna_väri(QString::fromUtf8(nimi)), rgb) << nimi;
}

TEST(ReaderPaths, MacrosStandForTheirFoldersAndTheEndIsMended)
{
    const QString ohjelma = "/opt/orvi/";
    // The folder's own closing slash goes before the rest is joined on. The last argument decides
    // the end: false makes sure of one backslash, true takes it away.
    EXPECT_EQ(Korvaa_polkumakrot(" $(APPPATH)\\kuvat\\ ", ohjelma, {}, false), "/opt/orvi\\kuvat\\");
    EXPECT_EQ(Korvaa_polkumakrot("$(appath)\\äänet", ohjelma, {}, false), "/opt/orvi\\äänet\\");
    EXPECT_EQ(Korvaa_polkumakrot("$(CDPATH)\\tekstit", ohjelma, {}, true), "\\tekstit");
    EXPECT_EQ(Korvaa_polkumakrot("$(MUU)data\\", ohjelma, {}, true), "data");
    EXPECT_EQ(Korvaa_polkumakrot("d:\\kirja", ohjelma, {}, false), "d:\\kirja\\");
}

TEST(ReaderPictures, OnlyNumberedPortraitsAndLandscapesHaveAMember)
{
    // The picture number starts from 1 and what follows it is cut off, so "iso" disappears. The
    // kind is put in lower case, but "Talo" keeps its capital.
    const std::pair<const char*, const char*> cases[] = {
        {"talo pystykuva 1", "talo pystykuva 1"},
        {"Talo VAAKAKUVA 2 iso", "Talo vaakakuva 2"},
        {"talo pystykuva 0", ""},
        {"talo kuva 3", ""},
        {"talo pystykuva", ""},
        {"corel 12 kissa", "corel 12 kissa"},
        {"", ""},
    };
    for (const auto& [nimi, jäsen] : cases)
        EXPECT_EQ(Anna_kuvapolku(nimi), jäsen) << nimi;
    EXPECT_EQ(Poista_pääte("a.b.sal"), "a.b");
    EXPECT_EQ(Poista_pääte("ab"), "");
    EXPECT_EQ(Äänen_numero("kissa00012"), 12);
    EXPECT_EQ(Äänen_numero("kissa"), 0);
}

TEST(Editions, TheWordPicksSlotExtensionAndFolder)
{
    // The lookup ignores case and gives null for an unknown word, so a caller has to test the
    // pointer before using it.
    const Painos* kirjallisuus = Hae_painos("Suomikir");
    ASSERT_TRUE(kirjallisuus);
    EXPECT_EQ(kirjallisuus->Pääte, ".rul");
    EXPECT_EQ(kirjallisuus->Paikka, Hae_painos("ranska")->Paikka);
    EXPECT_EQ(kirjallisuus->Kielikansio, "Suomikir\\");
    EXPECT_EQ(kirjallisuus->Olemuksen_nimi, "bsuomikir.ozp");
    EXPECT_EQ(Hae_painos("SUOMI")->Paikka, Hae_painos("englanti")->Paikka);
    EXPECT_EQ(Hae_painos("suomi")->Ini_osio, "Suomi");
    EXPECT_FALSE(Hae_painos("viro"));
}

} // namespace
} // namespace orvi
