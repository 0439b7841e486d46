/*
 * Checks the reader's two searches, one through a single section's text and one through the whole
 * book, and the helpers that split a query, cut snippets and tell word boundaries. The section
 * search hands back its hits in one call. The book search is an object driven by repeated Jatka
 * calls; it keeps its hits between them and gives each place as an offset within its own section.
 * The last test writes and reads back the index that ties places in the book's text to sections.
 */
#include "reader/navigation/search.h"

#include "framework/content/topic_index.h"
#include "platform/base/error.h"
#include "reader/navigation/search_words.h"

#include <gtest/gtest.h>

namespace orvi {

// GoogleTest finds PrintTo by argument-dependent lookup, so it stands in orvi with the type;
// inside the unnamed namespace below it would not be found, and a failed comparison would show raw
// bytes.
void PrintTo(const Hakuosuma& o, std::ostream* os)
{
    *os << o.Pykälä.toStdString() << "/" << o.Kohta << "/" << o.Sana.toStdString() << "/" << o.Pätkä.toStdString();
}

namespace {

// The expected places below are QString offsets, where ä and a curly quote count one each:
// Apuverbi starts at 21 after the line break at 20, the verbi inside it at 24, Koko at 62 and
// Loppu at 92. Changing the length of a word here shifts the places after it.
const QString Teksti = "Verbi on sanaluokka.\nApuverbi auttaa pääverbiä: verbi taipuu! Koko kokous "
                       "söi “ison” kakun?\tLoppu ilman pistettä";

struct Haku {
    const char* nimi;
    QString laatikko;
    Hakuehdot ehdot;
    std::vector<qsizetype> kohdat;
};

TEST(Search, SectionSearchFindsEveryPlaceUnderTheOptions)
{
    const QString teksti = Korvaa_lainausmerkit(Teksti);
    const std::vector<Haku> haut = {
        {"any case, but not at the text's first character", "verbi", {}, {24, 40, 48}},
        {"same case", "verbi", {.Sama_kirjainkoko = true}, {24, 40, 48}},
        {"whole words: not inside apuverbi or pääverbiä", "verbi", {.Kokonaiset_sanat = true}, {48}},
        {"each of an overlapping pair", "ko", {}, {62, 64, 67, 69}},
        {"ä and Ä fold", "PÄÄVERBIÄ", {}, {37}},
        {"a blank is part of the word", "koko kok", {}, {62}},
        {"two words, word by word", "taipuu;koko", {}, {54, 62, 67}},
        {"a typographic quote is a plain one", "\"ison\"", {}, {78}},
        {"an empty word finds nothing", ";", {}, {}},
        {"a repeated word lists each place once", "auttaa;auttaa", {}, {30}},
    };
    for (const Haku& haku : haut) {
        std::vector<qsizetype> kohdat;
        // With false the quotes stay in the word, so the quoted case is expected at 78, the quote
        // itself, and not at 79 where ison starts.
        for (const Hakuosuma& osuma : Etsi_pykälästä(teksti, Hakusanat(haku.laatikko, false), haku.ehdot))
            kohdat.push_back(osuma.Kohta);
        EXPECT_EQ(kohdat, haku.kohdat) << haku.nimi;
    }
    // A counted hit goes on two characters further, a hit that fails the whole-word test one further.
    const auto kohdat = [](const QString& teksti, const QString& sana, const Hakuehdot& ehdot) {
        std::vector<qsizetype> k;
        for (const Hakuosuma& osuma : Etsi_pykälästä(teksti, {sana}, ehdot))
            k.push_back(osuma.Kohta);
        return k;
    };
    // Position 0 holds an x because the section search passes over the first character. From the
    // hit at 1 the search goes on at 3, and from there at 5, where a single letter is left.
    EXPECT_EQ(kohdat("xaaaaa", "aa", {}), std::vector<qsizetype>({1, 3}));
    EXPECT_EQ(kohdat("x aa aa", "aa", {.Kokonaiset_sanat = true}), std::vector<qsizetype>({2, 5}));
    EXPECT_EQ(kohdat("x aaa a", "aa", {.Kokonaiset_sanat = true}), std::vector<qsizetype>());
}

TEST(Search, QueryWordsAndMessages)
{
    // The text after the last semicolon counts as a word even when it is empty; with true the
    // blanks and quotes around a word go as well.
    EXPECT_EQ(Hakusanat("verbi; \"apu\" ;", false), QStringList({"verbi", " \"apu\" ", ""}));
    EXPECT_EQ(Hakusanat("verbi; \"apu\" ;", true), QStringList({"verbi", "apu", ""}));
    EXPECT_EQ(Ei_löytynyt({"verbi"}), "Antamaasi hakusanaa ei löytynyt.");
    EXPECT_EQ(Ei_löytynyt({"verbi", ""}), "Antamiasi hakusanoja ei löytynyt.") << "an empty word counts";
    EXPECT_EQ(Haun_otsikko("verbi"), "Etsitään: verbi");
    EXPECT_EQ(Haun_otsikko("pääluokkasanasto"), "Etsitään: pääluokkasanast...");
}

TEST(Search, SnippetsRunFromTheSentenceStartToItsEndMark)
{
    const QString teksti = Korvaa_lainausmerkit(Teksti);
    struct Pätkä {
        qsizetype kohta;
        QString odotettu;
    };
    const std::vector<Pätkä> pätkät = {
        {0, "Verbi on sanaluokka"},                       // the first sentence, no closing full stop
        {24, "Apuverbi auttaa pääverbiä: verbi taipuu!"}, // from the line break; "!" stays
        {62, "Koko kokous söi \"ison\" kakun?"},          // "?" stays
        {92, "Loppu ilman pistettä"},                     // from the tab to the very end
    };
    for (const Pätkä& p : pätkät)
        EXPECT_EQ(Siivoa_pätkä(Anna_Pätkä(teksti, p.kohta)), p.odotettu) << p.kohta;

    const QString pitkä = "Tämä virke on selvästi pidempi kuin viisikymmentä merkkiä, joten se katkeaa.";
    // The cut comes after 50 characters, the last of them the blank before merkkiä, so the hit at
    // 60 is itself outside the snippet.
    EXPECT_EQ(Anna_Pätkä(pitkä, 60), "Tämä virke on selvästi pidempi kuin viisikymmentä ...");
    EXPECT_EQ(Siivoa_pätkä("\t\u00ABsana\u00BB\n"), "sana\u00BB");
}

TEST(Search, WholeWordsAndTheSplitter)
{
    EXPECT_TRUE(FindKokoSana("kissa", 0, 5)) << "both ends of the text are separators";
    EXPECT_TRUE(FindKokoSana("iso \"kissa\".", 5, 5));
    EXPECT_FALSE(FindKokoSana("kissat", 0, 5));
    EXPECT_FALSE(FindKokoSana("(kissa)", 1, 5)) << "parentheses are not separators";

    EXPECT_TRUE(OnkoKirjain(u'ö'));
    EXPECT_TRUE(OnkoKirjain(u';'));
    EXPECT_TRUE(OnkoKirjain(u'7'));
    EXPECT_FALSE(OnkoKirjain(u'.'));
    EXPECT_FALSE(OnkoKirjain(u'!'));
    // A run of separators splits once, as between sanoi and äiti. A text of nothing but blanks
    // still gives one empty word, an empty text none.
    EXPECT_EQ(PätkiSanoiksi2("\"Hyvä,\" sanoi  äiti.\r\nLoppu!"), QStringList({"Hyvä", "sanoi", "äiti", "Loppu"}));
    EXPECT_EQ(PätkiSanoiksi2("  "), QStringList({""}));
    EXPECT_EQ(PätkiSanoiksi2(""), QStringList());
    EXPECT_EQ(SiistiSana("\t\nsana\t\r\n"), "sana\t");
}

/// Three lines of contents: a chapter and two sections, each with its own text.
struct Kirja_näytteeksi {
    // Declared before kirja, whose initialiser reads it. In the joined text 1 starts at 0, 1.1 at
    // 22 and 1.2 at 47, with a line break between the parts.
    Aiheindeksi taulu{"1 Sanaluokat\n1.1 Verbit\n1.2 Nominit\n"};
    Koko_kirja kirja =
        Kokoa_koko_kirja({"Sanaluokat\nKoko kirja", "Verbit\nverbi ja apuverbi", "Nominit\nverbi"}, taulu);
};

TEST(Search, BookSearchGroupsHitsBySectionWithOffsetsOfTheSection)
{
    Kirja_näytteeksi näyte;
    Kirjahaku haku(näyte.kirja, Hakusanat("verbi; koko", true), {});
    while (haku.Jatka(3)) {
    }
    const std::vector<Hakuosuma> odotetut = {
        {"1.1", 0, "verbi", "Verbit"},
        {"1.1", 7, "verbi", "verbi ja apuverbi"},
        {"1.1", 19, "verbi", "verbi ja apuverbi"},
        {"1.2", 8, "verbi", "verbi"},
        {"1", 11, "koko", "Koko kirja"},
    };
    EXPECT_EQ(haku.Löydetyt(), odotetut) << "a chapter's hit at its first characters still goes to the chapter";
    EXPECT_EQ(haku.Määrä(), 5);

    Kirjahaku kokonaiset(näyte.kirja, {"verbi"}, {.Kokonaiset_sanat = true});
    kokonaiset.Jatka(1'000'000);
    EXPECT_TRUE(kokonaiset.Valmis());
    EXPECT_EQ(kokonaiset.Löydetyt().size(), 2u) << "not Verbit, not apuverbi";

    // Koko starts at 11 and holds a second ko at 13, which the section search would list; here the
    // next find starts at 14.
    Kirjahaku limittäiset(näyte.kirja, {"ko"}, {});
    limittäiset.Jatka(1'000'000);
    ASSERT_EQ(limittäiset.Löydetyt().size(), 1u) << "after Koko's hit the next find starts three characters on";
    EXPECT_EQ(limittäiset.Löydetyt()[0].Kohta, 11);
}

TEST(Search, AStoppedBookSearchKeepsWhatItFound)
{
    Kirja_näytteeksi näyte;
    Kirjahaku haku(näyte.kirja, {"verbi"}, {});
    EXPECT_TRUE(haku.Jatka(35));
    EXPECT_EQ(haku.Löydetyt().size(), 2u) << "Verbit and verbi";
    EXPECT_EQ(haku.Nykyinen_sana(), "verbi");
    // Progress is the book offset of the latest hit: 22, where 1.1 starts, plus 7. The next hit,
    // at 41, lies past the 35 characters.
    EXPECT_EQ(haku.Edistyminen(), 29);
}

TEST(Search, AStepEndsAtItsHitsAndTheHitsComeInTheOrderFound)
{
    Kirja_näytteeksi näyte;
    Kirjahaku haku(näyte.kirja, Hakusanat("verbi; ja", true), {});
    EXPECT_TRUE(haku.Jatka(1'000'000, 2));
    EXPECT_EQ(haku.Määrä(), 2) << "the first step stops at its second hit, however far its characters reach";
    while (haku.Jatka(1'000'000, 2)) {
    }
    const Hakuosuma v0{"1.1", 0, "verbi", "Verbit"}, v7{"1.1", 7, "verbi", "verbi ja apuverbi"},
        v19{"1.1", 19, "verbi", "verbi ja apuverbi"}, v8{"1.2", 8, "verbi", "verbi"},
        kirja{"1", 19, "ja", "Koko kirja"}, ja{"1.1", 13, "ja", "verbi ja apuverbi"};
    // The ja of kirja stands in the chapter at the book's start, yet it comes after the hits for
    // verbi.
    EXPECT_EQ(haku.Löydetyt(), (std::vector{v0, v7, v19, v8, kirja, ja})) << "word by word through the book";
}

TEST(Search, TheIndexReadsBackAndMustFitTheContents)
{
    Kirja_näytteeksi näyte;
    const QByteArray indeksi = Kirjoita_hakuindeksi(näyte.kirja);
    const Koko_kirja luettu = Lue_hakuindeksi(näyte.kirja.Teksti, indeksi, näyte.taulu, "search.ind");
    EXPECT_EQ(luettu.Osat, näyte.kirja.Osat);
    ASSERT_NE(luettu.Osa_kohdassa(22), nullptr);
    EXPECT_EQ(luettu.Osa_kohdassa(22)->Numero, "1.1") << "the first character of a section";
    EXPECT_EQ(luettu.Osa_kohdassa(21)->Numero, "1") << "the line break closes the part before";
    EXPECT_EQ(luettu.Osa_kohdassa(luettu.Teksti.size()), nullptr);

    // Each call spoils one of the three inputs: contents without 1.1 and 1.2, a text shorter than
    // the index describes, and an index cut to six bytes.
    EXPECT_THROW(Lue_hakuindeksi(näyte.kirja.Teksti, indeksi, Aiheindeksi("1 Sanaluokat\n"), "search.ind"), FileError);
    EXPECT_THROW(Lue_hakuindeksi("lyhyt", indeksi, näyte.taulu, "search.ind"), FileError);
    EXPECT_THROW(Lue_hakuindeksi(näyte.kirja.Teksti, indeksi.left(6), näyte.taulu, "search.ind"), FileError);
}

} // namespace
} // namespace orvi
