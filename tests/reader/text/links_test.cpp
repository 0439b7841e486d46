/*
 * Covers what a field in the text does: its target string is classified into a kind of link, and
 * from that follow the multilink menu, the tooltip and the mouse pointer. Classification works on
 * the field kind and the string alone, while menu and tips also look sections up in the book.
 * Sections the book lacks are tried in several forms, since each caller answers them differently.
 */
#include "reader/text/links.h"

#include "reader/content/book.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

const Kirja& Kirja_näytteeksi()
{
    // The § number is the place in this list, not part of the section number: 1.12 is § 4 and 2.5
    // is § 6.
    static const Kirja kirja(Aiheindeksi("1 Sanat\n1.1 Verbit\n1.2 Nominit\n1.12 Pronominit\n2 Lauseet\n"
                                         "2.5 Subjekti\n"),
                             "Su");
    return kirja;
}

TEST(Linkki, EachTargetFormMeansItsOwnThingInTheClickOrder)
{
    struct Tapaus {
        FieldKind laji;
        QString kohde;
        Linkki::Laji odotettu;
        QString pykälä;
        QString paikka;
    };
    // The cases overlap on purpose in their characters. A ";" makes a multilink when numbers
    // precede it, but not after a word nor in a sound field, and "#" splits a section from a
    // place. Neither 0.5 nor 3.2 is in the sample book, which plays no part at this stage.
    const std::vector<Tapaus> tapaukset{
        {FieldKind::Textbook, "Loppumerkki", Linkki::Laji::Loppumerkki, {}, {}},
        {FieldKind::Textbook, "1.2;2.5", Linkki::Laji::Monilinkki, {}, {}},
        // Words before ";" are no multilink: the section link names no section.
        {FieldKind::Textbook, "katso;1.2", Linkki::Laji::Pykälä, "katso;1.2", {}},
        {FieldKind::Textbook, "0.5;1.2", Linkki::Laji::Monilinkki, {}, {}},
        {FieldKind::Sound, "*tuuli;myrsky", Linkki::Laji::Ääni, {}, {}},
        {FieldKind::Textbook, "3.2#Imperfekti", Linkki::Laji::Paikka, "3.2", "Imperfekti"},
        // The section's number is whole: nothing is cut off its end.
        {FieldKind::Textbook, "1.12", Linkki::Laji::Pykälä, "1.12", {}},
        {FieldKind::Data, "Genetiivi omistajana", Linkki::Laji::Hyppy, {}, "Genetiivi omistajana"},
    };
    for (const Tapaus& t : tapaukset) {
        const Linkki linkki = Luokittele_linkki(t.laji, t.kohde);
        EXPECT_EQ(linkki.laji, t.odotettu) << t.kohde.toStdString();
        EXPECT_EQ(linkki.Pykälä, t.pykälä) << t.kohde.toStdString();
        EXPECT_EQ(linkki.Paikka, t.paikka) << t.kohde.toStdString();
    }
    // Spaces around the parts are trimmed, so each one can be looked up as a section number.
    EXPECT_EQ(Luokittele_linkki(FieldKind::Textbook, "1.2; 2.5 ").Pykälät, QStringList({"1.2", "2.5"}));
    // The star and outer spaces go, letters become small, a line break turns into a space and a
    // tab inside a word simply vanishes.
    EXPECT_EQ(Luokittele_linkki(FieldKind::Sound, "* Tuuli\npuhal\ttaa ").Sanat, "tuuli puhaltaa");
}

TEST(Linkki, MultilinkMenuHasItsHeadingSeparatorAndARowPerSection)
{
    const auto numeroitu = Monilinkkivalikko({"1.2", "2.5"}, Kirja_näytteeksi(), true);
    // Two fixed rows come before the sections, so two sections give four rows and the first
    // section is at index 2. An empty Pykälä marks a row that opens no section.
    ASSERT_EQ(numeroitu.size(), 4u);
    EXPECT_EQ(numeroitu[0].Teksti, "VALITSE PYKÄLÄ:");
    EXPECT_TRUE(numeroitu[0].Pykälä.isEmpty());
    EXPECT_EQ(numeroitu[1].Teksti, "-");
    EXPECT_TRUE(numeroitu[1].Pykälä.isEmpty());
    EXPECT_EQ(numeroitu[2].Teksti, "1.2 Nominit   § 3");
    EXPECT_EQ(numeroitu[2].Pykälä, "1.2");
    EXPECT_EQ(numeroitu[3].Teksti, "2.5 Subjekti   § 6");

    const auto pelkät = Monilinkkivalikko({"1.2", "9.9"}, Kirja_näytteeksi(), false);
    EXPECT_EQ(pelkät[2].Teksti, "Nominit");
    EXPECT_EQ(pelkät[3].Teksti, "");
    // An unknown section still gets its row: the title is empty, which leaves four spaces in a
    // row, and the § number is -1. Without numbering the same row is blank.
    EXPECT_EQ(Monilinkkivalikko({"9.9"}, Kirja_näytteeksi(), true)[2].Teksti, "9.9    § -1");
}

TEST(Linkki, TipsTakeTheirColourAndTextFromTheTarget)
{
    const Kirja& kirja = Kirja_näytteeksi();
    const Rgb sininen = Anna_väri("sininen1");

    EXPECT_EQ(Kentän_vihje(FieldKind::Textbook, "1.2", kirja, true),
              (Vihje{"1.2  Nominit  § 3", sininen, Anna_väri("musta")}));
    EXPECT_EQ(Kentän_vihje(FieldKind::Textbook, "1.2", kirja, false)->Teksti, "Nominit");
    // 7.7 is not in the book and gets no line here, unlike in the menu, where it would keep a row.
    EXPECT_EQ(Kentän_vihje(FieldKind::Textbook, "1.2;2.5;7.7", kirja, true)->Teksti,
              "1.2  Nominit  § 3\n2.5  Subjekti  § 6");
    EXPECT_EQ(Kentän_vihje(FieldKind::Textbook, "1.2;2.5", kirja, true)->Tausta, sininen);

    const auto loppu = Kentän_vihje(FieldKind::Textbook, "Loppumerkki", kirja, true);
    EXPECT_EQ(loppu->Tausta, Anna_väri("vihreä1"));
    EXPECT_EQ(loppu->Teksti, "Pykälän loppu.\n\nSaat valikon esille \nklikkamaalla tästä hiirellä.");

    const auto paikka = Kentän_vihje(FieldKind::Textbook, "1.1#Preesens", kirja, true);
    EXPECT_EQ(paikka->Teksti, "1.1 Verbit  § 2 --> Preesens");
    EXPECT_EQ(paikka->Tausta, Anna_väri("keltainen1"));
    EXPECT_EQ(Kentän_vihje(FieldKind::Textbook, "1.1#Preesens", kirja, false)->Teksti, "Verbit --> Preesens");
    // A numbered tip of a place in a section the book lacks leaves the tip as it was.
    EXPECT_FALSE(Kentän_vihje(FieldKind::Textbook, "8.1#Jokin", kirja, true));

    const auto hyppy = Kentän_vihje(FieldKind::Data, "Genetiivi omistajana", kirja, true);
    EXPECT_EQ(hyppy->Teksti, "Genetiivi omistajana");
    EXPECT_EQ(hyppy->Tausta, Anna_väri("punainen1"));
    // "katso" is neither a number nor a place with "#". The tip keeps the arrow with nothing
    // before it, even with numbering on.
    EXPECT_EQ(Kentän_vihje(FieldKind::Textbook, "katso", kirja, true)->Teksti, " --> katso");
    // A sound field does return a tip, a default one, so the optional is filled and compares equal
    // to Vihje{}.
    EXPECT_EQ(Kentän_vihje(FieldKind::Sound, "*tuuli", kirja, true), Vihje{});
}

TEST(Linkki, ThePointerShowsWhatAClickWouldDo)
{
    EXPECT_EQ(Kentän_osoitin("1.2", false, true), Osoitin::Linkki);
    EXPECT_EQ(Kentän_osoitin("*tuuli", false, true), Osoitin::Ääni);
    // The last argument matters for the sound target, which falls back to the arrow when it is
    // false. The middle argument gives the arrow even for a section link.
    EXPECT_EQ(Kentän_osoitin("*tuuli", false, false), Osoitin::Nuoli);
    EXPECT_EQ(Kentän_osoitin("1.2", true, true), Osoitin::Nuoli);
}

} // namespace
} // namespace orvi
