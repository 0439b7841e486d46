/*
 * Checks the helpers around the gap engine one by one, mostly as plain functions with tables of
 * input and expected result. They cover the rules that depend on program, type and sub-type, the
 * comparison of wrong answers, the cutting of words, the placing and sizing of what is shown, the
 * listening menu, clip numbers, and the file of saved answers. The tests share no state and can
 * run in any order; only the last one touches the disk, in a temporary folder of its own.
 */
#include "exercises/gapfill/engine/answers.h"
#include "exercises/gapfill/engine/kinds.h"
#include "exercises/gapfill/engine/layout.h"
#include "exercises/gapfill/engine/listening.h"
#include "exercises/gapfill/engine/saved_answers.h"
#include "exercises/gapfill/engine/words.h"
#include "exercises/gapfill/window/gap_window.h"
#include "exercises/gapfill/window/side_panel.h"
#include "framework/content/exercise_types.h"
#include "framework/content/gap_clips.h"
#include "framework/exercise/comparison.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/ui/fonts.h"

#include <QTemporaryDir>

#include <cmath>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;

TEST(GapHelp, TheScreenHelpFollowsProgramTypeAndSubType)
{
    using Messages = std::vector<int>;
    using enum Ohjelma;
    // Each row gives program, type, sub-type and the messages in their order. Unknown types such
    // as 0 and 99 give an empty list, not an error.
    const struct {
        Ohjelma program;
        int type, subType;
        Messages messages;
    } cases[] = {
        // The workbooks' cloze is helped by its sub-type's first digit, Mettiset's by the whole.
        {Kielivo, Tyyppi::Cloze, 21, {161, 164}},
        {Kielivo, Tyyppi::Cloze, 4, {}},
        {Mettiset, Tyyppi::Cloze, 2, {164}},
        {Mettiset, Tyyppi::Cloze, 21, {}},
        {Kielivo, Tyyppi::Sijoittelu, 1, {161, 252}},
        {Tarinvo, Tyyppi::Sijoittelu, 1, {}},
        {Tarinvo, Tyyppi::Analysointi, 1, {161, 251, 252}},
        {Mettiset, Mettisten_tyyppi::Sijoittelu, 1, {507}},
        // A number means another type in Mettiset: its dictation by variant, not the workbooks' listening.
        {Kielivo, Tyyppi::Kuuntelu, 2, {131}},
        {Mettiset, Mettisten_tyyppi::Sanelu, 2, {240}},
        {Mettiset, Mettisten_tyyppi::Keskustelu, 2, {}},
        {Kielivo, 0, 1, {}},
        {Kielivo, 99, 1, {}},
    };
    for (const auto& c : cases) {
        // Names the row's index when a check fails. The subtraction works because c is a reference
        // into the array; a copy would have another address.
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(Näytön_ohjeen_viestit(c.program, c.type, c.subType), c.messages);
    }
}

// A sentence begun without its capital is a slip of one letter, unless the instruction asks for capitals: then it
// costs the whole price, as where the hint is the sentence in small letters.
TEST(GapAnswers, AMissedCapitalCostsInFullWhereTheInstructionAsksForCapitals)
{
    Tehtäväkohta kohta;
    kohta.Vastaukset = {{.Teksti = "Minä asun täällä aivan meren rannalla."}};
    const QString vastaus = "minä asun täällä aivan meren rannalla.";
    // Without the third argument the small "m" counts as a slip of one letter and costs at most
    // 15.
    EXPECT_LE(Vertaa_väärä_vastaus(kohta, vastaus).Vähennys, 15);
    EXPECT_EQ(Vertaa_väärä_vastaus(kohta, vastaus, true).Vähennys, 100);
    // The capital is right here and "rannala" lacks an "l". The strict rule is on, but it raises
    // the price of a missed capital only.
    EXPECT_LE(Vertaa_väärä_vastaus(kohta, "Minä asun täällä aivan meren rannala.", true).Vähennys, 15)
        << "another slip keeps its small price";

    // The request is recognised in singular and plural, in several case endings and in capitals.
    // Naming a small initial, or leaving the choice between large and small open, does not count
    // as one.
    for (const auto& [ohje, pyytää] : std::vector<std::pair<QString, bool>>{
             {"Kuuntele lause ja kirjoita se. Muista iso alkukirjain lauseen alussa ja nimissä.", true},
             {"Aloita jokainen lause isolla alkukirjaimella.", true},
             {"Muista ISON ALKUKIRJAIMEN sääntö.", true},
             {"Kirjoita nimet isoilla alkukirjaimilla.", true},
             {"Kirjoita puuttuvat sanat.", false},
             {"Pieni alkukirjain riittää.", false},
             {"Valitse iso tai pieni kirjain.", false}})
        EXPECT_EQ(mLausetarkastus::Ohje_pyytää_isoja_alkukirjaimia(ohje), pyytää) << ohje.toStdString();
}

TEST(GapKinds, FollowTypeSubTypeAndProgram)
{
    using enum Aukkotyyppi;
    // The columns are type, sub-type, the kind in Kielivo and the kind in Tarinvo. The last three
    // types and Cloze 5 show why the program's rules must be passed in: for instance, Sääntö 2 is
    // Cloze2 in one and Katkelmat in the other.
    const std::tuple<int, int, Aukkotyyppi, Aukkotyyppi> cases[] = {
        {Tyyppi::Aukko, 2, Aukko2, Aukko2},     {Tyyppi::Cloze, 21, Cloze2, Cloze2},
        {Tyyppi::Cloze, 5, Cloze1, Cloze2},     {Tyyppi::Valinta, 3, Valinta2, Valinta2},
        {Tyyppi::Sääntö, 2, Cloze2, Katkelmat}, {Tyyppi::Sijoittelu, 1, Cloze2, Cloze2},
        {Tyyppi::Tripla, 1, Cloze2, Aukko1}};
    for (const auto& [type, subType, grammar, literature] : cases) {
        EXPECT_EQ(Hae_moottorin_alatyyppi({1, type, subType}, Aukkosäännöt::Ohjelmalle(Ohjelma::Kielivo)), grammar);
        EXPECT_EQ(Hae_moottorin_alatyyppi({1, type, subType}, Aukkosäännöt::Ohjelmalle(Ohjelma::Tarinvo)), literature);
    }
}

TEST(GapKinds, NumberingGoesFromPupilToExerciseToDefault)
{
    Aukkotehtävätietue exercise;
    // The three settings belong to Cloze1, Cloze2 and Cloze3 in turn: off, on, and left to the
    // default.
    exercise.Osioasetukset[1].Numerointiasetukset = {Oma_numerointi::Pois, Oma_numerointi::Päällä,
                                                     Oma_numerointi::Oletus};
    const auto numbered = [&](Aukkotyyppi kind, Numerointi pupil, bool byDefault) {
        return Tutki_näyttöasetus(kind, pupil, exercise, {byDefault});
    };
    EXPECT_TRUE(numbered(Aukkotyyppi::Cloze1, Numerointi::Päällä, false));
    EXPECT_FALSE(numbered(Aukkotyyppi::Cloze2, Numerointi::Pois, true));
    // The pupil leaves it to the exercise, so its "off" for Cloze1 beats a default of true. Only
    // Cloze3, where the exercise has no view of its own, follows the default.
    EXPECT_FALSE(numbered(Aukkotyyppi::Cloze1, Numerointi::Harjoituksen_mukaan, true));
    EXPECT_TRUE(numbered(Aukkotyyppi::Cloze2, Numerointi::Harjoituksen_mukaan, false));
    EXPECT_TRUE(numbered(Aukkotyyppi::Cloze3, Numerointi::Harjoituksen_mukaan, true));
    EXPECT_FALSE(numbered(Aukkotyyppi::Cloze3, Numerointi::Harjoituksen_mukaan, false));
}

// A panel's words take the largest whole size at which the widest word fits, none above the largest allowed; the
// smallest when none does.
TEST(GapPanels, TheWordsTakeTheLargestSizeAtWhichTheyFit)
{
    // The plain way to the same result, used as the yardstick: start at the whole size below the
    // limit, but not under 8, and go down by one until the text fits. At 8 it stops even if the
    // text is still too wide. Joined by line breaks, the words measure as wide as the widest of
    // them.
    const auto stepDown = [](const QStringList& words, int width, double largest, bool bold) {
        const QString lines = words.join('\n');
        double size = std::max(std::floor(largest), 8.0);
        while (size > 8 && measureText(lines, sansFont(size, bold)).width() > width)
            --size;
        return size;
    };
    const QStringList words{"kissa", "lumiukko", "ja"};
    for (const bool bold : {false, true})
        for (const double largest : {5.0, 8.0, 8.5, 14.0, 20.5, 36.0})
            for (int width = 10; width <= 400; width += 7)
                EXPECT_EQ(Sovita_fontin_koko(words, width, largest, bold), stepDown(words, width, largest, bold))
                    << width << " px, at most " << largest;
    // A zoomed gap's size between whole ones, and a whole one that the zoom's arithmetic left a hair below itself.
    EXPECT_EQ(Sovita_fontin_koko(words, 10'000, 16.52), 16);
    // The width is ample, so the limit alone decides. Simply rounding this limit down would give
    // 11, which is why the case stands outside the comparison with stepDown.
    EXPECT_EQ(Sovita_fontin_koko(words, 10'000, std::nextafter(12.0, 0.0)), 12);
}

TEST(GapWords, AreCutAtTheProgramsSeparators)
{
    const Aukkosäännöt rules = Aukkosäännöt::Ohjelmalle(Ohjelma::Tarinvo);
    const QString text = "puna-musta (ovi), syys- ja talvi. Loppu!";
    // Just behind the hyphen, at 5, the whole compound is found; further in, at 7, only its second
    // part. In Mettiset position 7 still gives the whole compound.
    EXPECT_EQ(Hae_sana_kohdasta(text, 5, rules.Sanat).Sana, "puna-musta");
    EXPECT_EQ(Hae_sana_kohdasta(text, 7, rules.Sanat).Sana, "musta");
    // The brackets are cut off, and the range ends before its second number: 12 to 15 is "ovi".
    EXPECT_EQ(Hae_sana_kohdasta(text, 14, rules.Sanat).Väli, (Tekstiväli{12, 15}));
    // Position 23 is the blank after "syys-"; the word before it is taken, without its hyphen.
    EXPECT_EQ(Hae_sana_kohdasta(text, 23, rules.Sanat).Sana, "syys");
    // With this set of separators blanks no longer cut, so the piece runs on over several words.
    EXPECT_EQ(Hae_sana_kohdasta(text, 29, rules.Välimerkit).Sana, "ja talvi. Loppu");
    EXPECT_EQ(Hae_sana_kohdasta(text, 7, Aukkosäännöt::Ohjelmalle(Ohjelma::Mettiset).Sanat).Sana, "puna-musta");
    EXPECT_EQ(Termin_hakusana("7"), "");
    // A search word is cut to 20 characters.
    EXPECT_EQ(Termin_hakusana(QString(25, 'a')).size(), 20);
}

TEST(GapLayout, HintsStayInViewAndApart)
{
    const QSizeF size(60, 10);
    const auto boxes = Sijoita_vastauskenttä(
        {{{0, 0, 20, 20}, size}, {{30, 0, 20, 20}, size}, {{280, 40, 20, 20}, size, 5}}, 300, 6, true);
    // The view is 300 wide and the boxes stay 6 apart. The second cannot start before 60 + 6 = 66,
    // the third is pulled back to 300 - 60 = 240 to end at the edge, and its extra 5 lifts it from
    // 60 to 55.
    EXPECT_THAT(boxes, ElementsAre(QRectF(0, 20, 60, 10), QRectF(66, 20, 60, 10), QRectF(240, 55, 60, 10)));

    using Top = std::optional<double>;
    // Hints wholly above or below the 200 high view get no place. Two that want the same top of 10
    // are stacked, the second at 10 + 30 + 2 = 42.
    EXPECT_THAT(Sijoita_sivuvihjeet({{-90, 30}, {10, 30}, {10, 30}, {150, 30}, {250, 30}}, 200, 2),
                ElementsAre(Top(), Top(10), Top(42), Top(150), Top()));
    // Stacked from 100, the second hint would run from 160 to 220. Both therefore move up by 20,
    // to 80 and 140, and the last ends at the lower edge.
    EXPECT_THAT(Sijoita_sivuvihjeet({{100, 60}, {120, 60, true}}, 200, 0), ElementsAre(Top(80), Top(140)));
}

TEST(GapLayout, TheZoomComesFromTheTextPanelAndTheViewBoundsIt)
{
    struct Case {
        int windowWidth;
        Paneelijako split;
        int panel, view;
        double leftMargin, reduction;
        int zoom;
    };
    // The panel is 97, 77 or 57 per cent of the width, its scroll bar beside it; the view holds both.
    const Case cases[] = {{1024, Paneelijako::Pelkkä_teksti, 993, 1000, 1152, 25, 119},
                          {1024, Paneelijako::Kapea, 788, 790, 576, 12.5, 96},
                          {1024, Paneelijako::Kirja, 584, 590, 576, 12.5, 68},
                          {1920, Paneelijako::Pelkkä_teksti, 1862, 1890, 1152, 25, 245},
                          {1920, Paneelijako::Pelkkä_teksti, 1862, 1800, 1152, 25, 235}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowWidth);
        const int panel = Jaa_paneelit({0, 0, c.windowWidth, 700}, c.split, true).Tekstipaneelin_leveys;
        EXPECT_EQ(panel, c.panel);
        EXPECT_EQ(Tekstin_zoomi(panel, c.view, c.leftMargin, c.reduction), c.zoom);
    }
}

TEST(GapListening, OffersWhatThePlaceAllows)
{
    const QString text = "Nimi\nYksi. Kaksi. Kolme.\nLoppu.";
    // Both ends are included, and the sentences are numbered from 1 in the entries. The title is
    // sentence 1, and the second paragraph holds 2 to 4.
    const std::vector<Tekstisegmentti> sentences{{0, 3}, {5, 9}, {11, 16}, {18, 23}, {25, 30}};
    const auto offered = [&](int position, Ohjelma program) {
        QStringList entries;
        for (const Kuunteluvalinta& entry :
             TutkiKuunteluMenu(text, sentences, position, std::identity(), Aukkosäännöt::Ohjelmalle(program)))
            entries << QString("%1 %2-%3").arg(entry.Otsikko).arg(entry.Ensimmäinen).arg(entry.Viimeinen.value_or(0));
        return entries;
    };
    // Position 12 lies in "Kaksi.", sentence 3, so "to the end of the paragraph" is 3 to 4 and the
    // whole paragraph 2 to 4.
    EXPECT_THAT(offered(12, Ohjelma::Kielivo), ElementsAre("Virke 3-3", "Kappaleen loppuun 3-4", "Koko kappale 2-4",
                                                           "Tekstin loppuun 3-0", "Koko teksti 1-0"));
    EXPECT_THAT(offered(1, Ohjelma::Mettiset), ElementsAre("Kirjain/Sana/Virke 1-1", "Koko teksti 1-0"));
    EXPECT_THAT(offered(12, Ohjelma::Tarinvo), ElementsAre("Tekstin loppuun 3-0", "Koko teksti 1-0"));
    // A position outside the text leaves only the entry that needs no place.
    EXPECT_THAT(offered(-1, Ohjelma::Tarinvo), ElementsAre("Koko teksti 1-0"));
}

TEST(GapClips, IdsFollowTheProgramsScheme)
{
    Aukkotehtävätietue exercise{.Leikenumero = 7};
    exercise.Tehtäväkohdat = {{.Vastaukset = {{"a", false, 555, 0}}, .Vaihtoehdot = {{"b"}, {"c", 777}}}};
    const Äänitunnukset grammar(Aseta_tuotetiedot(Ohjelma::Kielivo), 12, exercise);
    // A clip number stored with the answer is used as it is.
    EXPECT_EQ(grammar.Hae_äänitunnus(1, Leikelaji::Aukko, 1), 555);
    EXPECT_EQ(grammar.Hae_äänitunnus(1, Leikelaji::Konteksti, 1), 7'001'001);
    // From 201 on the number means a wrong alternative. The first, "b", has no clip of its own, so
    // the number is put together from the exercise's 7, item 001 and 201; the second, "c", brings
    // its own 777.
    EXPECT_EQ(grammar.Hae_äänitunnus(1, Leikelaji::Aukko, 201), 7'001'201);
    EXPECT_EQ(grammar.Hae_äänitunnus(1, Leikelaji::Aukko, 202), 777);
    EXPECT_EQ(grammar.Ohje(2, 3), 4'012'2);

    const Äänitunnukset literature(Aseta_tuotetiedot(Ohjelma::Tarinvo), 12, exercise);
    const Leike clips[] = {{99}, {7'0012}};
    // The digit groups show the parts: 012 is the number given to the constructor, then come 0 and
    // 003 from the two arguments. In Kielivo above, the second argument does not appear in the
    // result.
    EXPECT_EQ(literature.Ohje(0, 3), 5'012'0'003);
    EXPECT_EQ(literature.Kappale(1, clips), 99);
    // The clip is found by the paragraph number at its end, 0012, not by its place in the list.
    // That is why paragraph 2 gives 0 although the list has a second entry.
    EXPECT_EQ(literature.Kappale(12, clips), 7'0012);
    EXPECT_EQ(literature.Kappale(2, clips), 0);
}

TEST(SavedAnswers, KeepTheirLayoutAndSurviveAFailedSave)
{
    const QTemporaryDir folder;
    const QString path = Tulkinnan_polku(folder.path(), "ABCDEFGHQRS", 7);
    // The number is padded to three digits. A name that would lead out of the folder is refused
    // with a FileError.
    EXPECT_EQ(path, folder.filePath("ABCDEFGHQRS/007.TLK"));
    EXPECT_THROW(Tulkinnan_polku(folder.path(), "../X", 7), FileError);

    Tallenna_tulkinta(path, {"ä\n", ""});
    // The layout is a count of answers in four bytes, low byte first, then for each answer a
    // length in two bytes and the enciphered text. "ä" takes a single byte, and the empty answer
    // is just a length of zero. The explicit 6 is needed because the literal contains zero bytes.
    const QByteArray bytes = QByteArray("\2\0\0\0\2\0", 6) + SalaaTeksti("\xE4\n") + QByteArray(2, '\0');
    EXPECT_EQ(readFile(path), bytes);
    // 65536 is one more than a length of two bytes can hold. The save must fail before it harms
    // the old file, which the next line reads back unchanged.
    EXPECT_THROW(Tallenna_tulkinta(path, {QString(65536, 'x')}), FileError);
    EXPECT_THAT(Lue_tulkinta(path), ElementsAre("ä\n", ""));

    // The cut removes the last length and a byte before it. Reading must then throw rather than
    // return only some of the answers.
    saveFile(path, bytes.chopped(3));
    EXPECT_THROW(Lue_tulkinta(path), FileError);
}

} // namespace
} // namespace orvi
