/*
 * Checks the reading of skin values from text to number: formulas, references to other controls,
 * colours and the rows of a skin file. A formula is worked out by Laske_lauseke or Laske_luvuksi
 * after Korvaa_viittaukset has put numbers in place of its references, which it asks from a
 * Kontrollihaku, while Kaava does both in one object. The text route is the measure: Tekstinä runs
 * it, and two tests demand that Kaava gives exactly the same number. Two lookups serve these
 * tests, one that knows just the controls put into it and one that answers for every name.
 */
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "reader/skins/skin_file.h"
#include "reader/skins/skin_values.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>

namespace orvi {
namespace {

TEST(SkinFormula, PrecedenceIsPowerDivisionProductThenSumsFromTheLeft)
{
    // Division binds tighter than multiplication, so 12*2/3 is 12 times 2/3, and equal operators
    // run from the left, so 2^3^2 is 8^2 = 64. Brackets group nothing: (2+3)*2 is split at its
    // signs, where "(2" counts as 0 and "3)*2" as 6. A text without operators comes back
    // unchanged, and results are written with a decimal comma.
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
    // Operators with nothing between them, whose working gives the formula back: malformed, and it ends so.
    for (const char* lauseke : {"0***", "2*3**", "1/2//", "1^2^/", "5* **", "/-x/10/"}) {
        // Both routes must give nothing at all here, unlike 5* above, which has the value 0.
        EXPECT_EQ(Laske_lauseke(lauseke), std::nullopt) << lauseke;
        EXPECT_EQ(Laske_luvuksi(lauseke), std::nullopt) << lauseke;
    }

    // A hundred additions to 1 give 101 and are still worked out; with one operator more the whole
    // result is 0.
    QString pitkä = "1";
    for (int i = 0; i < 100; ++i)
        pitkä += "+1";
    EXPECT_EQ(Laske_lauseke(pitkä), "101");
    EXPECT_EQ(Laske_lauseke(pitkä + "+1"), "0");
    EXPECT_DOUBLE_EQ(*Laske_luvuksi("7/2"), 3.5);

    // As a number, a formula gives to the last bit what its text does, read by its leading number.
    for (const char* lauseke :
         {"1280 / 1280 * 180", "15360 / 1024 * 22 + 3", "1 / 3 * 3", "2 / 3 * 3 - 2", "10 ^ 2 / 7", "2 * 3,5 - 1.25",
          "0,1+0,2", "5 - 10 / 4", "100000000 * 100000000 / 3", "1 2 + 3", "12000 -300", "-5+3", "7 / 0 + 1",
          "2 ^ 0,5 * 2 ^ 0,5", "120", "3,25", "1 + 1 +", "9 9"}) {
        // Each formula in this list must have a value, because the optional is opened unchecked.
        // The decimal comma of the result becomes a point before leadingNumber reads it. The
        // comparison is exact, so a number route that rounds its steps otherwise than the text
        // does can fail on a formula such as 1 / 3 * 3.
        QString teksti = *Laske_lauseke(lauseke);
        EXPECT_EQ(Laske_luvuksi(lauseke), leadingNumber(teksti.replace(u',', u'.'))) << lauseke;
    }
}

TEST(SkinFormula, SplittingKeepsATrailingOperatorInTheLastOperand)
{
    EXPECT_FALSE(Pilko_lauseke("   "));
    const Lausekkeen_osat osat = *Pilko_lauseke("a +b*");
    // The trailing operator is listed as an operator and also stays in its operand, so there are
    // two of each here rather than one operator fewer. Blanks stay in the operands too.
    EXPECT_EQ(osat.operandit, (std::vector<QString>{"a ", "b*"}));
    EXPECT_EQ(osat.operaattorit, (std::vector<QString>{"+", "*"}));
}

/// Controls by form, name and element, each with its properties.
class Kontrollit : public Kontrollihaku {
public:
    std::map<std::tuple<Olemuslomake, QString, int>, std::map<QString, QString>> kontrollit;
    std::map<QString, QString> paneeli;

    // An unknown control gives nothing, and so does a property that a known control lacks; the
    // empty property of a known control gives an empty text, which tells that the control exists.
    // Keys are matched exactly, so the tests must fill in property names in lower case.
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
    // Element -1 marks a control without a number, while TX(1) is stored as the name TX and the
    // element 1. Silmukka refers to itself, so replacing has to stop and give nothing instead of
    // going round for ever.
    haku.kontrollit[{Olemuslomake::Ikkuna, "Tausta", -1}] = {{"width", "12000"}, {"left", "15"}};
    haku.kontrollit[{Olemuslomake::Ikkuna, "TX", 1}] = {{"width", "300"}};
    haku.kontrollit[{Olemuslomake::Paneeli, "Btn_Etsi", -1}] = {{"top", "$(TX(1)).Width "}};
    haku.kontrollit[{Olemuslomake::Ikkuna, "Silmukka", -1}] = {{"left", "$(Silmukka).Left "}};
    haku.kontrollit[{Olemuslomake::Ikkuna, "Pic_Tab1", -1}] = {{"left", "1"}};
    haku.paneeli = {{"width", "4000"}};

    // The blank after the property ends a reference and stays in the result, so $(Tausta).Width at
    // the very end is not resolved. Btn_Etsi leaves two blanks, one from its own value and one
    // from the text around it. A known control without the property gives an empty text in its
    // place, but an unknown control makes the whole value nothing.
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

/// Every control there is, at places made from its name; "Tausta" at the window's size.
class Kaikki_kontrollit : public Kontrollihaku {
public:
    double leveys = 19200;
    double korkeus = 15360;

    std::optional<QString> Ominaisuus(Olemuslomake lomake, const QString& nimi, int indeksi,
                                      const QString& ominaisuus) const override
    {
        if (nimi == u"Tausta")
            return formatNumber(ominaisuus == u"width" ? leveys : ominaisuus == u"height" ? korkeus : 0);
        // The same question gives the same number throughout a run, which comparing two workings
        // needs. Form and element enter the sum, so a route that asks on another form or for
        // another element gets a shifted number and the difference shows.
        const int oma = int(qHash(nimi) % 9000) + 37 * indeksi + int(lomake) + int(qHash(ominaisuus) % 500);
        return formatNumber(oma);
    }
    std::optional<QString> Paneelin_ominaisuus(const QString& ominaisuus) const override
    {
        // The length of the property's name makes the number: left gives 4444 and width 5555.
        return formatNumber(ominaisuus.size() * 1111);
    }
};

/// The text's working: the references replaced as text, the formula worked out as text and read by its number.
std::optional<double> Tekstinä(const QString& kaava, const Kontrollihaku& haku)
{
    const std::optional<QString> luettu = Korvaa_viittaukset(kaava, haku);
    if (!luettu)
        return std::nullopt;
    // Not const, because the comma is replaced in place. A formula without a result stays without
    // one and does not become 0.
    std::optional<QString> tulos = Laske_lauseke(*luettu);
    return tulos ? std::optional(leadingNumber(tulos->replace(u',', u'.'))) : std::nullopt;
}

TEST(SkinFormula, ParsedOnceGivesWhatTheTextGivesAtEverySize)
{
    // The places of the sample skins, at the sizes that a pupil's drag gives and at odd ones.
    std::vector<QString> kaavat;
    for (const QFileInfo& tiedosto : QDir(ORVI_BUILD_DIR "/bin/kirja/olemukset").entryInfoList({"*.ozp"})) {
        // A new Olemusmuoto for each package, since a version read from one file would carry over
        // to the next.
        Olemusmuoto muoto;
        for (const Skinirivi& rivi : muoto.Lue(decode(Ohjelmapaketti(tiedosto.filePath()).member("skin.ini"))))
            if (QStringList{"left", "top", "width", "height"}.contains(rivi.avain))
                kaavat.push_back(rivi.arvo);
    }
    // A missing or empty folder would leave no formulas, and the loops below would pass without
    // checking anything.
    ASSERT_GT(kaavat.size(), 300u);
    Kaikki_kontrollit haku;
    int viittauksin = 0;
    for (const auto& [leveys, korkeus] :
         {std::pair(19200.0, 15360.0), {17400.0, 14010.0}, {15360.0, 11521.0}, {9001.0, 7777.0}, {13.0, 7.0}}) {
        haku.leveys = leveys;
        haku.korkeus = korkeus;
        for (const QString& kaava : kaavat) {
            EXPECT_EQ(Kaava(kaava).Arvo(haku), Tekstinä(kaava, haku)) << kaava.toStdString() << " at " << leveys;
            // Counted anew at each of the five sizes, so the 1000 asked for below means more than
            // 200 formulas with a reference.
            viittauksin += kaava.contains(u"$(");
        }
    }
    EXPECT_GT(viittauksin, 1000) << "most places reckon with the window's";
}

TEST(SkinFormula, ParsedOnceGivesWhatTheTextGivesAtTheEdges)
{
    Kontrollit haku;
    haku.kontrollit[{Olemuslomake::Ikkuna, "Tausta", -1}] = {{"width", "19200"}, {"left", "15"}, {"text", "abc"}};
    haku.kontrollit[{Olemuslomake::Ikkuna, "TX", 1}] = {{"width", "300"}};
    haku.kontrollit[{Olemuslomake::Paneeli, "Btn_Etsi", -1}] = {{"top", "$(TX(1)).Width "}};
    haku.kontrollit[{Olemuslomake::Ikkuna, "Pieni", -1}] = {{"width", "11685"}, {"left", "-150"}, {"top", "7,5"}};
    haku.kontrollit[{Olemuslomake::Ikkuna, "Iso", -1}] = {{"width", "1E+20"}, {"left", "12 000"}};
    haku.paneeli = {{"width", "4000"}};

    // This stands at the limit of 100 operators and, with TX(1) 300 wide, sums to 1 + 100 * 300 =
    // 30001. The list below also has it with one operator more.
    QString pitkä = "1";
    for (int i = 0; i < 100; ++i)
        pitkä += " + $(TX(1)).width ";
    // Each entry is checked against the text route and not against a written answer, so this loop
    // shows only that the two agree. The element type is named because the list mixes literals
    // with QString values.
    for (const QString& kaava : std::initializer_list<QString>{
             "$(Tausta).Width / 1280 * 352", "$(TX(1)).Width +$(Tausta).left *2", "2 ^ 0,5 * $(Tausta).Width ",
             "$(FRMNAVIGOINTI).width * 0,5 + 10", "120", "7 / 2", "$(Tausta).Width / 0 + 1",
             // Halfway at the fifteenth digit (11685 / 65536 = 0.1782989501953125), which the text rounds up.
             "$(Pieni).width / 65536 * 1", "$(Pieni).width / 65536",
             // A step written with an exponent, or a sum.
             "$(Tausta).Width * 100000000000 + 1", "$(Tausta).Width / 1000000000 * 1", "$(Tausta).Width / 100000000",
             "$(Tausta).Width * 100000000000", "$(TX(1)).width - $(Tausta).Width ",
             // References that read otherwise than one unsigned number go the way of the text.
             "$(Btn_Etsi).top /2", "$(Pieni).left + 5", "$(Pieni).top * 2", "$(Iso).width * 1", "$(Iso).left + 1",
             "$(Tausta).Colour +1", "$(Tausta).text + 1", "1$(Tausta).Width ", "$(Tausta).Width 5",
             "5 + 3 $(Tausta).left ", "$(Tausta).\twidth + 1", "$(Tausta).Width +", "$(Tausta).Width ^ ",
             // Nothing, as the text gives nothing.
             "$(Tausta).Width", "$(Puuttuu).left + 1", "$(Tausta.Width + 1", "$(frmNavigointi).text + 1",
             "$(Pic_Tab1).left ", pitkä, pitkä + "+ 1", ""}) {
        EXPECT_EQ(Kaava(kaava).Arvo(haku), Tekstinä(kaava, haku)) << kaava.toStdString();
    }
    // The quotient is rounded to fifteen digits before it is multiplied, so even a product by 1
    // shows the rounded number. These last checks have written answers, which catch an error that
    // both routes share; the next one is 19200 / 1280 = 15, times 352.
    EXPECT_EQ(Kaava("$(Pieni).width / 65536 * 1").Arvo(haku), 0.178298950195313);
    EXPECT_EQ(Kaava("$(Tausta).Width / 1280 * 352").Arvo(haku), 5280);
    EXPECT_EQ(Kaava("$(Puuttuu).left + 1").Arvo(haku), std::nullopt);
}

TEST(SkinReferences, HolderFormFollowsTheNameRules)
{
    // The end of a name matters as much as its beginning: btnMuistilappu(3) is on the panel but
    // btnMuistilappu in the window, and Pic_Tab_Menu is on the panel but Pic_Tab2 in the window.
    // References do not follow this for Pic_Tab1, which they look for on the panel, as tested
    // above.
    for (const char* nimi : {"TV_sisällys", "TB_Etsi", "Btn_Etsi", "Pic_Tab_Menu", "Lbl_Tab_Otsikko",
                             "lblSamaKirjainkoko", "lblVainTästäPykälästä", "btnMuistilappu(3)", "optKaikki"})
        EXPECT_EQ(Anna_kontrollin_lomake(nimi), Olemuslomake::Paneeli) << nimi;
    for (const char* nimi : {"Pic_Tab2", "btnMuistilappu", "Tausta", "Pic_Nappi1", "ProgressBAR"})
        EXPECT_EQ(Anna_kontrollin_lomake(nimi), Olemuslomake::Ikkuna) << nimi;
}

TEST(SkinColours, HexPaletteThreePartsOrANumber)
{
    // Three parts are red, green and blue with red in the lowest byte, each brought into 0 to 255:
    // 0,128,2.5 gives 128 * 256 + 2 * 65536 = 0x028000. One or two digits pick from a palette that
    // has no entry 16, while 007 is read as a plain number. Four parts, or a leading blank before
    // three, leave just the leading number.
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
    // Three rows come out of this text. The key before the first section, the comment, the header
    // without its closing bracket and the line without an equals sign give no row, and the version
    // line sets the version instead. Blanks round keys and values are trimmed, the one after Width
    // included.
    const auto rivit = muoto.Lue("avain=ohitetaan\r\n[SKINI]\r\nversio=2\r\n[Pic_Paluu(12)]\r\n\tleft = 1\r\n"
                                 "; kommentti\r\n[vajaa\r\nilman yhtäsuuruutta\r\na = b = c\r\n[frmnavigointi]\r\n"
                                 "Width=$(Tausta).Width \r\n");
    EXPECT_TRUE(muoto.Nykyinen());
    ASSERT_EQ(rivit.size(), 3u);
    EXPECT_EQ(rivit[0].osio, "Pic_Paluu");
    EXPECT_EQ(rivit[0].indeksi, 12);
    EXPECT_EQ(rivit[0].avain, "left");
    // Only the joined text is checked: no equals sign and no blank is left in the key or the
    // value.
    EXPECT_EQ(rivit[1].avain + rivit[1].arvo, "abc");
    EXPECT_EQ(rivit[2].osio, "frmnavigointi");
    EXPECT_EQ(rivit[2].indeksi, -1);
    EXPECT_EQ(rivit[2].arvo, "$(Tausta).Width");

    // The next skin without a version line is read in the same format; a new line changes it.
    muoto.Lue("[Tausta]\nleft=0\n");
    EXPECT_EQ(muoto.Versio(), 2);
    EXPECT_EQ(muoto.Lue("[skini]\nversio=1\n[Tausta]\nleft=0").size(), 1u);
    EXPECT_EQ(muoto.Versio(), 1);
    // A [skini] section without a version line sets the version back to 0, whereas a file without
    // that section leaves it alone.
    muoto.Lue("[skini]");
    EXPECT_EQ(muoto.Versio(), 0);
}

} // namespace
} // namespace orvi
