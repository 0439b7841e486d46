/*
 * Covers the way from a section's stored text to the document the pupil sees. The tag blocks after
 * the RTF are parsed into lists of floating pictures, inline pictures and sound links, and can be
 * written back as text. The text itself is one encrypted member of a package, fetched by number.
 * Building the document then sets the pictures into the text, so later tests here write tags,
 * build from them and look at the places, sides, margins and sizes that result.
 */
#include "reader/content/section.h"

#include "framework/content/edition.h"
#include "platform/base/text.h"
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/rtf.h"
#include "reader/content/section_document.h"
#include "reader/services/packages.h"
#include "recorded_messages.h"

#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/package.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(SectionTags, PicturesAndLinksComeFromTheirBlocks)
{
    // The sound block is written in small letters and still read, but the field names inside must
    // be in capitals: <teksti>pieni</teksti> yields no link.
    const QString teksti =
        QString::fromUtf8("{\\rtf1 Talo ja auto.}"
                          "<KUVAT><KUVA><KUVANUMERO>12</KUVANUMERO><FORMAATTI>W</FORMAATTI><TYYPPI>P</TYYPPI>"
                          "<X-KOORDINAATIT>0</X-KOORDINAATIT><Y-KOORDINAATIT>-5</Y-KOORDINAATIT><X-SKAALAUS>0</"
                          "X-SKAALAUS><Y-SKAALAUS>50</Y-SKAALAUS><VASEN>100</VASEN><YLÄ>0</YLÄ><OIKEA>200</OIKEA>"
                          "<ALA>0</ALA></KUVA>"
                          "<KUVA><KUVANUMERO>talo pystykuva 1</KUVANUMERO><FORMAATTI>J</FORMAATTI><TYYPPI>V</TYYPPI>"
                          "<X-KOORDINAATIT>6000</X-KOORDINAATIT></KUVA></KUVAT>"
                          "<CHAR_KUVAT><KUVA><KUVANUMERO>3</KUVANUMERO><SIJAINTI>5</SIJAINTI></KUVA>"
                          "<KUVA><KUVANUMERO>4</KUVANUMERO><X-SKAALAUS>80</X-SKAALAUS></KUVA></CHAR_KUVAT>"
                          "<äänilinkit><TEKSTI>talo</TEKSTI><ÄÄNI>12</ÄÄNI><TEKSTI>Auto </TEKSTI><ÄÄNI>7</ÄÄNI>"
                          "<teksti>pieni</teksti><TEKSTI>ovi</TEKSTI><ÄÄNI>0</ÄÄNI></äänilinkit>");
    const Pykälän_tagit tagit = Lue_pykälän_tagit(teksti);
    EXPECT_TRUE(tagit.Virheet.isEmpty()) << tagit.Virheet.join(' ').toStdString();
    // The number 12 is padded to 00012. In the first picture the coordinates 0 and -5 both become
    // 2500 and the scale 0 becomes 100, while the second keeps Y at 0.
    const std::vector<Kelluva_kuva> kelluvat{
        {.Kuvanumero = "00012",
         .Formaatti = "W",
         .Tyyppi = "P",
         .X = 2500,
         .Y = 2500,
         .Skaalaus_x = 100,
         .Skaalaus_y = 50,
         .Vasen = 100,
         .Oikea = 200},
        {.Kuvanumero = "talo pystykuva 1", .Formaatti = "J", .Tyyppi = "V", .X = 6000, .Y = 0},
    };
    EXPECT_EQ(tagit.Kelluvat, kelluvat) << "only the first gets the default place";
    // The first picture has no scales of its own and takes the 80 that belongs to the second. The
    // second has no place, so its own 80 is dropped and both its scales are 100.
    const std::vector<Merkkikuva> merkkikuvat{
        {.Kuvanumero = "00003", .Sijainti = 5, .Skaalaus_x = 80, .Skaalaus_y = 0},
        {.Kuvanumero = "00004", .Sijainti = std::nullopt, .Skaalaus_x = 100, .Skaalaus_y = 100},
    };
    EXPECT_EQ(tagit.Merkkikuvat, merkkikuvat)
        << "a missing field comes from the next tag; with none, a placed picture's scale is 0";
    const std::vector<Äänilinkki> linkit{{"talo", 12}, {"Auto ", 7}, {"ovi", 0}};
    EXPECT_EQ(tagit.Äänilinkit, linkit);

    // A word is looked up only when it begins with a star. Letter case and the spaces or tabs
    // around it do not count, so "* auto" finds "Auto ".
    EXPECT_EQ(Etsi_äänilinkki(linkit, "* auto")->Ääninumero, 7);
    EXPECT_EQ(Etsi_äänilinkki(linkit, "*TALO\t")->Ääninumero, 12);
    EXPECT_FALSE(Etsi_äänilinkki(linkit, "talo"));
    EXPECT_FALSE(Etsi_äänilinkki(linkit, "*pieni"));
    EXPECT_EQ(Kuvan_jäsen("W", "P", "00012"), "WP00012");
    EXPECT_TRUE(Numeroitu_kuva("00012"));
    EXPECT_FALSE(Numeroitu_kuva("talo pystykuva 1"));
}

TEST(SectionTags, BrokenBlocksAreReportedAndTheRestIsKept)
{
    // The number is how many pictures survive. With 0 or 1 the block also reports one error; -1
    // marks the block that never closes, which gives neither pictures nor an error.
    const std::pair<const char*, int> cases[] = {
        {"<KUVAT></KUVAT>", 0},
        {"<KUVAT><KUVA><KUVANUMERO>ab</KUVANUMERO></KUVA></KUVAT>", 0},
        {"<KUVAT><KUVA><KUVANUMERO>1</KUVANUMERO></KUVA><KUVA><KUVANUMERO>2</KUVA></KUVAT>", 1},
        {"<KUVAT><KUVA><KUVANUMERO>1</KUVANUMERO></KUVA>", -1},
    };
    for (const auto& [lohko, kuvia] : cases) {
        const Pykälän_tagit tagit = Lue_pykälän_tagit(QString::fromUtf8(lohko));
        EXPECT_EQ(int(tagit.Kelluvat.size()), std::max(kuvia, 0)) << lohko;
        EXPECT_EQ(tagit.Virheet.size(), kuvia < 0 ? 0 : 1) << lohko << " (a block that never closes is none)";
    }
    const Pykälän_tagit linkit = Lue_pykälän_tagit(QString::fromUtf8(
        "<ÄÄNILINKIT><TEKSTI>a</TEKSTI><ÄÄNI>x</ÄÄNI><TEKSTI>b</TEKSTI><ÄÄNI>2</ÄÄNI><TEKSTI>c</TEKSTI></ÄÄNILINKIT>"));
    // The first link has a sound that is not a number and the last has no sound at all. Each gives
    // one error, and the good link between them is kept.
    EXPECT_EQ(linkit.Äänilinkit, (std::vector<Äänilinkki>{{"b", 2}}));
    EXPECT_EQ(linkit.Virheet.size(), 2);
}

TEST(SectionFile, OnlyTheAskedMemberIsReadAndMustBeRtf)
{
    const QTemporaryDir dir;
    const QString polku = dir.filePath("text.rul");
    saveFile(polku, Ohjelmapaketti::write({{"1", SalaaTeksti("{\\rtf1 yksi}")},
                                           {"2", SalaaTeksti("ei rtf")},
                                           {"3", SalaaTeksti("{\\rtf1 kolme}")}}));
    EXPECT_EQ(Avaimen_jäsen("ruki003.sal"), 3);
    EXPECT_EQ(Avaimen_jäsen("Suki1003.sal"), 3) << "three digits only";
    EXPECT_EQ(Lue_pykäläteksti(polku, 1), QByteArray("{\\rtf1 yksi}"));
    EXPECT_EQ(Lue_pykäläteksti(polku, 3), QByteArray("{\\rtf1 kolme}"));
    // A member that is not RTF, a number with no member and a file that does not exist all come
    // back as an empty optional, so callers must test before they dereference.
    EXPECT_FALSE(Lue_pykäläteksti(polku, 2));
    EXPECT_FALSE(Lue_pykäläteksti(polku, 0));
    EXPECT_FALSE(Lue_pykäläteksti(polku, 4));
    EXPECT_FALSE(Lue_pykäläteksti(dir.filePath("puuttuu"), 1));
}

} // namespace
} // namespace orvi

namespace orvi {
namespace {

TEST(SectionTags, WrittenBlocksReadBack)
{
    // The values are ones that reading leaves alone. A coordinate or scale of 0 could come back as
    // a default, and an inline picture without a place reads back with scales of 100 whatever was
    // written.
    Pykälän_tagit tagit;
    tagit.Kelluvat = {{.Kuvanumero = "00001",
                       .Formaatti = "J",
                       .Tyyppi = "V",
                       .X = 7000,
                       .Y = 3000,
                       .Skaalaus_x = 60,
                       .Skaalaus_y = 60,
                       .Vasen = 200,
                       .Ylä = 100,
                       .Oikea = 0,
                       .Ala = 150}};
    tagit.Merkkikuvat = {{"00002", 12, 100, 100}, {"00003", std::nullopt, 100, 100}};
    tagit.Äänilinkit = {{"kissa", 1}, {"koira", 0}};
    const Pykälän_tagit luetut = Lue_pykälän_tagit("{\\rtf1 x}" + Kirjoita_pykälän_tagit(tagit));
    EXPECT_EQ(luetut.Kelluvat, tagit.Kelluvat);
    EXPECT_EQ(luetut.Merkkikuvat, tagit.Merkkikuvat);
    EXPECT_EQ(luetut.Äänilinkit, tagit.Äänilinkit);
    EXPECT_TRUE(luetut.Virheet.isEmpty());
}

TEST(SectionDocument, AFloatingPictureStandsBesideTheParagraphAtItsHeightOnThePage)
{
    // Twenty one-line paragraphs of 20 pixels, "kappale 00" to "kappale 19", under a top margin of 567 twips.
    QTextDocument teksti;
    QTextCursor kursori(&teksti);
    for (int i = 0; i < 20; ++i) {
        // A new document already has one empty paragraph, so a block is inserted only between
        // paragraphs; otherwise there would be 21.
        if (i > 0)
            kursori.insertBlock();
        QTextBlockFormat muoto;
        muoto.setLineHeight(20, QTextBlockFormat::FixedHeight);
        kursori.setBlockFormat(muoto);
        kursori.insertText(QString("kappale %1").arg(i, 2, 10, QChar(u'0')));
    }
    // "kappale 05" has 10 characters and the paragraph separator is one more, so paragraph 5
    // starts at 55.
    const auto alku = [](int kappale) { return kappale * 11; };
    // The middle of a paragraph in twips, at 15 to a pixel: for paragraph 5 it is 567 + 110 * 15 =
    // 2217.
    const auto korkeus = [](int kappale) { return 567 + (kappale * 20 + 10) * 15; };
    // Half a paragraph is 10 pixels or 150 twips, so 140 below the middle of paragraph 12 is still
    // inside it. The text ends at 567 + 400 * 15 = 6567, far above 100000.
    const std::vector<Kelluva_kuva> kuvat{{.Y = korkeus(5)}, {.Y = 0}, {.Y = korkeus(12) + 140}, {.Y = 100000}};
    EXPECT_EQ(Kelluvien_kohdat(teksti, kuvat), (std::vector<int>{alku(5), alku(0), alku(12), alku(19)}))
        << "in the top margin: the first paragraph; below the text: the last";
}

TEST(SectionDocument, FloatingPicturesKeepTheirOrderAndDistancesAndInlinePlacesCountThem)
{
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 30; ++i)
        rtf += "Kappale " + QByteArray::number(i) + ".\\par ";
    rtf += "}";
    Pykälän_tagit tagit;
    // Both pictures have the same height on the page and so share a paragraph. Their X decides the
    // side: 8000 floats right, 1000 left.
    tagit.Kelluvat = {{.Kuvanumero = "00001", .Formaatti = "W", .Tyyppi = "P", .X = 8000, .Y = 5000, .Vasen = 300},
                      {.Kuvanumero = "00002", .Formaatti = "W", .Tyyppi = "P", .X = 1000, .Y = 5000, .Ala = 450}};
    tagit.Merkkikuvat = {{.Kuvanumero = "00003", .Sijainti = 2}};
    rtf += encode(Kirjoita_pykälän_tagit(tagit));

    // The text without its pictures gives the position to expect. In the built document each
    // picture set earlier moves it on by one character.
    QTextDocument pelkkä;
    readRtf(pelkkä, rtf);
    const int kohta = Kelluvien_kohdat(pelkkä, tagit.Kelluvat).front();
    ASSERT_GT(kohta, 20) << "well below the first paragraph";

    Kirjatut_ilmoitukset ilmoitukset;
    // With no folders given there are no pictures to load, yet each tag still takes its place in
    // the text. The null image below adds no end mark, so exactly three pictures are expected.
    Lukijan_paketit paketit({}, ilmoitukset);
    QTextDocument dokumentti;
    Rakenna_pykälä(dokumentti, rtf, paketit, QImage());
    const std::vector<TextPicture> kuvat = pictures(dokumentti);
    ASSERT_EQ(kuvat.size(), 3u);
    EXPECT_EQ(kuvat[0].position, 2);
    EXPECT_EQ(kuvat[0].placement, QTextFrameFormat::InFlow);
    EXPECT_EQ(kuvat[1].position, kohta + 1) << "after the inline picture before it";
    EXPECT_EQ(kuvat[1].placement, QTextFrameFormat::FloatRight);
    EXPECT_EQ(kuvat[2].position, kohta + 2) << "the tags' order in a shared paragraph";
    EXPECT_EQ(kuvat[2].placement, QTextFrameFormat::FloatLeft);
    EXPECT_EQ(dokumentti.findBlock(kohta + 1).position(), kohta + 1) << "at the start of its paragraph";

    // The distances of the tags, in pixels: 300 twips on the left of the first, 450 below the second.
    const auto kehys = [&](int kuva) {
        const QTextFrame* kehys = pictureFrame(dokumentti, kuva);
        // Without a frame the default format has margins of 0, so it is the checks for 20 and 30
        // that show the frames were found.
        return kehys ? kehys->frameFormat() : QTextFrameFormat();
    };
    EXPECT_EQ(kehys(kohta + 1).leftMargin(), 20);
    EXPECT_EQ(kehys(kohta + 1).bottomMargin(), 0);
    EXPECT_EQ(kehys(kohta + 2).bottomMargin(), 30);
    EXPECT_EQ(kehys(kohta + 2).leftMargin(), 0);
}

TEST(SectionDocument, AnInlineScaleThatCannotBeSetLeavesThePictureAtItsOwnSize)
{
    QTemporaryDir kansio;
    Luo_kansiopolku(kansio.filePath("kuvat"));
    QImage kuva(40, 30, QImage::Format_RGB32);
    kuva.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer puskuri(&png);
    kuva.save(&puskuri, "PNG");
    const Painos* painos = Hae_painos("suomi");
    // The member is called 0003 although the tags say 00003; the picture is found all the same.
    saveFile(kansio.filePath("kuvat/bwp" + painos->Pääte), Ohjelmapaketti::write({{"0003", png}}));
    Kirjatut_ilmoitukset ilmoitukset;
    Lukijan_paketit paketit({painos, {}, kansio.filePath("kuvat"), {}, {}}, ilmoitukset);

    Pykälän_tagit tagit;
    // The second place counts the first picture as a character: 3 is a position in the text that
    // already has a picture at 1.
    tagit.Merkkikuvat = {{.Kuvanumero = "00003", .Sijainti = 1, .Skaalaus_x = 50, .Skaalaus_y = 0},
                         {.Kuvanumero = "00003", .Sijainti = 3, .Skaalaus_x = 50, .Skaalaus_y = 200}};
    QTextDocument dokumentti;
    Rakenna_pykälä(dokumentti, "{\\rtf1 Talo ja piha.}" + encode(Kirjoita_pykälän_tagit(tagit)), paketit, QImage());
    const std::vector<TextPicture> kuvat = pictures(dokumentti);
    ASSERT_EQ(kuvat.size(), 2u);
    // The width scale of 50 is dropped together with the 0, so the picture is not squeezed to 20
    // by 30. In the second, 50 and 200 percent of 40 by 30 give 20 by 60.
    EXPECT_EQ(kuvat[0].size, QSizeF(40, 30)) << "a scale of 0 cannot be set: the picture keeps its own size";
    EXPECT_EQ(kuvat[1].size, QSizeF(20, 60));
}

} // namespace
} // namespace orvi
