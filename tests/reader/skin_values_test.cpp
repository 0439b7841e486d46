#include "platform/base/numbers.h"
#include "reader/skins/skin_file.h"
#include "reader/skins/skin_values.h"

#include <gtest/gtest.h>

#include <map>

namespace orvi {
namespace {

TEST(SkinFormula, PrecedenceIsPowerDivisionProductThenSumsFromTheLeft)
{
    const std::pair<const char*, const char*> tapaukset[] = {
        {"2+3*4", "14"},
        {"8/2/2", "2"},
        {"2^3^2", "64"},
        {"12*2/3", "8"},
        {"7/2", "3,5"},
        {"1+2+7/2", "6,5"},
        {"-5+3", "-2"},
        {"-5", "-5"},
        {"2*-3", "-3"},
        {"-2*3", "0"},
        {"5+", "5"},
        {"120", "120"},
        {"abc", "abc"},
        {"Tausta.jpg", "Tausta.jpg"},
        {"kuva-1.jpg", "-1"},
        {"", ""},
        {"12000 -300", "11700"},
        {"(2+3)*2", "6"},
        {" 10 / 4 ", "2,5"},
        // Left open: each of these ends and gives 0.
        {"5*", "0"},
        {"5/", "0"},
        {"5^", "0"},
        {"5/0", "0"},
        {"10^400", "0"},
    };
    for (const auto& [lauseke, tulos] : tapaukset)
        EXPECT_EQ(Laske_lauseke(lauseke), tulos) << lauseke;

    QString pitkä = "1";
    for (int i = 0; i < 100; ++i)
        pitkä += "+1";
    EXPECT_EQ(Laske_lauseke(pitkä), "101");
    EXPECT_EQ(Laske_lauseke(pitkä + "+1"), "0");
    EXPECT_DOUBLE_EQ(Laske_luvuksi("7/2"), 3.5);

    // As a number, a formula gives to the last bit what its text does, read by its leading number.
    for (const char* lauseke :
         {"1280 / 1280 * 180", "15360 / 1024 * 22 + 3", "1 / 3 * 3", "2 / 3 * 3 - 2", "10 ^ 2 / 7", "2 * 3,5 - 1.25",
          "0,1+0,2", "5 - 10 / 4", "100000000 * 100000000 / 3", "1 2 + 3", "12000 -300", "-5+3", "7 / 0 + 1",
          "2 ^ 0,5 * 2 ^ 0,5", "120", "3,25", "1 + 1 +", "9 9"}) {
        QString teksti = Laske_lauseke(lauseke);
        EXPECT_EQ(Laske_luvuksi(lauseke), leadingNumber(teksti.replace(u',', u'.'))) << lauseke;
    }
}

TEST(SkinFormula, SplittingKeepsATrailingOperatorInTheLastOperand)
{
    EXPECT_FALSE(Pilko_lauseke("   "));
    const Lausekkeen_osat osat = *Pilko_lauseke("a +b*");
    EXPECT_EQ(osat.operandit, (std::vector<QString>{"a ", "b*"}));
    EXPECT_EQ(osat.operaattorit, (std::vector<QString>{"+", "*"}));
}

/// Controls by form, name and element, each with its properties.
class Kontrollit : public Kontrollihaku {
public:
    std::map<std::tuple<Olemuslomake, QString, int>, std::map<QString, QString>> kontrollit;
    std::map<QString, QString> paneeli;

    std::optional<QString> Ominaisuus(Olemuslomake lomake, const QString& nimi, int indeksi,
                                      const QString& ominaisuus) const override
    {
        const auto kontrolli = kontrollit.find({lomake, nimi, indeksi});
        if (kontrolli == kontrollit.end())
            return std::nullopt;
        if (ominaisuus.isEmpty())
            return QString();
        const auto arvo = kontrolli->second.find(ominaisuus);
        return arvo == kontrolli->second.end() ? std::nullopt : std::optional(arvo->second);
    }
    std::optional<QString> Paneelin_ominaisuus(const QString& ominaisuus) const override
    {
        const auto arvo = paneeli.find(ominaisuus);
        return arvo == paneeli.end() ? std::nullopt : std::optional(arvo->second);
    }
};

TEST(SkinReferences, NeedATrailingBlankAndResolveOnTheRightForm)
{
    Kontrollit haku;
    haku.kontrollit[{Olemuslomake::Ikkuna, "Tausta", -1}] = {{"width", "12000"}, {"left", "15"}};
    haku.kontrollit[{Olemuslomake::Ikkuna, "TX", 1}] = {{"width", "300"}};
    haku.kontrollit[{Olemuslomake::Paneeli, "Btn_Etsi", -1}] = {{"top", "$(TX(1)).Width "}};
    haku.kontrollit[{Olemuslomake::Ikkuna, "Silmukka", -1}] = {{"left", "$(Silmukka).Left "}};
    haku.kontrollit[{Olemuslomake::Ikkuna, "Pic_Tab1", -1}] = {{"left", "1"}};
    haku.paneeli = {{"width", "4000"}};

    const std::pair<const char*, std::optional<QString>> tapaukset[] = {
        {"$(Tausta).Width -300", "12000 -300"},
        {"$(Tausta).Width", std::nullopt},
        {"$(TX(1)).Width +$(Tausta).left *2", "300 +15 *2"},
        {"$(Btn_Etsi).top /2", "300  /2"}, // a value that is itself a reference is replaced in turn
        {"$(Tausta).Colour +1", " +1"},
        {"$(frmNavigointi).Colour x", " x"},
        {"$(FRMNAVIGOINTI).width -1", "4000 -1"},
        {"$(frmNavigointi).text ", std::nullopt},
        {"$(Pic_Tab1).left ", std::nullopt}, // looked for on the panel, which has no such tab
        {"$(Puuttuu).left ", std::nullopt},
        {"$(Tausta.Width ", std::nullopt},
        {"$(Silmukka).left ", std::nullopt},
        {"ei viittauksia", "ei viittauksia"},
    };
    for (const auto& [arvo, tulos] : tapaukset)
        EXPECT_EQ(Korvaa_viittaukset(arvo, haku), tulos) << arvo;
    EXPECT_EQ(Laske_lauseke(*Korvaa_viittaukset("$(Tausta).Width -300", haku)), "11700");
}

TEST(SkinReferences, HolderFormFollowsTheNameRules)
{
    for (const char* nimi : {"TV_sisällys", "TB_Etsi", "Btn_Etsi", "Pic_Tab_Menu", "Lbl_Tab_Otsikko",
                             "lblSamaKirjainkoko", "lblVainTästäPykälästä", "btnMuistilappu(3)", "optKaikki"})
        EXPECT_EQ(Anna_kontrollin_lomake(nimi), Olemuslomake::Paneeli) << nimi;
    for (const char* nimi : {"Pic_Tab2", "btnMuistilappu", "Tausta", "Pic_Nappi1", "ProgressBAR"})
        EXPECT_EQ(Anna_kontrollin_lomake(nimi), Olemuslomake::Ikkuna) << nimi;
}

TEST(SkinColours, HexPaletteThreePartsOrANumber)
{
    const std::pair<const char*, std::optional<qint32>> tapaukset[] = {
        {"&h00FF00", 65280},  {" &HFF", 255},          {"12", 255},   {"1", 0x800000}, {"0", 0},       {"255,0,0", 255},
        {"300,0,0", 255},     {"0,128,2.5", 0x028000}, {"-5,0,0", 0}, {"007", 7},      {"1,2,3,4", 1}, {" 1,2,3", 1},
        {"16", std::nullopt}, {"-1", std::nullopt},
    };
    for (const auto& [arvo, väri] : tapaukset)
        EXPECT_EQ(Muunna_väriksi(arvo), väri) << arvo;
}

TEST(SkinFile, SectionsElementsAndAVersionThatCarriesOver)
{
    Olemusmuoto muoto;
    EXPECT_FALSE(muoto.Nykyinen());
    const auto rivit = muoto.Lue("avain=ohitetaan\r\n[SKINI]\r\nversio=2\r\n[Pic_Paluu(12)]\r\n\tleft = 1\r\n"
                                 "; kommentti\r\n[vajaa\r\nilman yhtäsuuruutta\r\na = b = c\r\n[frmnavigointi]\r\n"
                                 "Width=$(Tausta).Width \r\n");
    EXPECT_TRUE(muoto.Nykyinen());
    ASSERT_EQ(rivit.size(), 3u);
    EXPECT_EQ(rivit[0].osio, "Pic_Paluu");
    EXPECT_EQ(rivit[0].indeksi, 12);
    EXPECT_EQ(rivit[0].avain, "left");
    EXPECT_EQ(rivit[1].avain + rivit[1].arvo, "abc");
    EXPECT_EQ(rivit[2].osio, "frmnavigointi");
    EXPECT_EQ(rivit[2].indeksi, -1);
    EXPECT_EQ(rivit[2].arvo, "$(Tausta).Width");

    // The next skin without a version line is read in the same format; a new line changes it.
    muoto.Lue("[Tausta]\nleft=0\n");
    EXPECT_EQ(muoto.Versio(), 2);
    EXPECT_EQ(muoto.Lue("[skini]\nversio=1\n[Tausta]\nleft=0").size(), 1u);
    EXPECT_EQ(muoto.Versio(), 1);
    muoto.Lue("[skini]");
    EXPECT_EQ(muoto.Versio(), 0);
}

} // namespace
} // namespace orvi
