/*
 * Drives the gap engine with keys and clicks but without a window. GapRun makes an exercise of a
 * text whose brackets hold the answers; a test changes run.run and the items first, then calls
 * start(), then types and reads the text, the bookings and the end. A booking reads gap, code,
 * value: here 7 goes with an accepted answer and 3 with a rejected one. The later tests lay
 * instructions, pictures, compositions and quoted passages over the same text and check that
 * positions hold when it moves.
 */
#include "exercises/gapfill/engine_fixture.h"

#include "exercises/gapfill/engine/instructions.h"
#include "platform/richtext/document.h"
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/markup.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(GapTable, OnlyTheItemsOfTheKindBecomeGaps)
{
    // Each change below takes one item out of the play: no type flags, an extra item, a skipped
    // one, and a field whose item is removed. They have to be made before start(), which builds
    // the gap table.
    GapRun run("[a] [bb] [c] [d][_] [eeee] [linkki]", Tyyppi::Aukko);
    run.item(1).Tyyppiliput = {};
    run.item(3).Lisäkohta_1 = true;
    run.item(4).Ohita = true;
    run.item(6).Lisäkohta_2 = true;
    run.run.Tehtävä.Tehtäväkohdat.pop_back();
    run.start();

    EXPECT_THAT(run.model().Teksti().Aukkojärjestys(), ElementsAre(2, 6));
    // A gap is looked up by its item's place in the task, here 6, but counted among the real gaps,
    // where it is the second.
    EXPECT_EQ(run.model().Aukko(6).Kohdan_numero, 2);
    EXPECT_EQ(run.text(), "a ____ c d ____ linkki");
    EXPECT_EQ(fields(run.model().Teksti().Asiakirja()).size(), 1U) << "a field without an item stays a link";
}

TEST(GapTyping, JudgesTheCleanedAnswer)
{
    struct Case {
        QString typed, shown;
        QStringList booked;
        bool notice = false;
    };
    // The first answer has an acute accent for the apostrophe, a star and spare blanks, and still
    // counts as right. A wrong capital costs 10 where a wrong word costs 100. An answer of blanks
    // books nothing and the gap goes back to its empty line.
    const Case cases[] = {{"  vaa´an*  alla ", "vaa'an alla", {"1:7:100"}},
                          {"pöydällä", "pöydällä", {"1:7:100"}},
                          {"Vaa'an alla", "_Vaa'an alla_", {"1:3:10"}},
                          {"xyz", {}, {"1:3:100"}},
                          {"tuolla", {}, {}, true},
                          {" ", QString(14, '_'), {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        GapRun run("Se on [vaa'an alla].", Tyyppi::Aukko);
        // The answer marked true is met with a notice: nothing is booked and the gap stays open.
        run.item(1).Vastaukset.insert(run.item(1).Vastaukset.end(), {{"pöydällä"}, {"tuolla", true}});
        run.start();
        // The line end is the Enter key, which has the answer checked.
        run.type(1, c.typed + '\n');
        EXPECT_EQ(run.booked, c.booked);
        // There is one gap, so the right answer also ends the exercise.
        EXPECT_EQ(run.ended, c.booked.contains("1:7:100"));
        EXPECT_EQ(run.notices.size(), c.notice);
        // Cases without a shown text leave open what stands in the gap afterwards.
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(run.gap(1), c.shown);
        }
    }
}

TEST(GapTyping, KeysEditOnlyTheInsideOfTheGap)
{
    GapRun run("Yksi [abc] ja [def].", Tyyppi::Aukko);
    Aukko_ohjain& controller = run.start();
    controller.Kirjoita("Kþ");
    EXPECT_EQ(run.gap(1), "_Kþ___") << "the caret starts in the first gap, so the first key goes in";
    // Takes the caret out of the gaps, to where a deletion would otherwise hit the exercise's own
    // text.
    run.model().Aseta_kohdistin({});
    run.key(Qt::Key_Backspace);
    EXPECT_EQ(run.gap(1), "_Kþ___") << "a deletion outside the gaps only takes the caret back into the active one";

    // Ctrl with a letter types its special form, and Shift or Caps Lock makes it a capital: S
    // gives š, Shift and O give Œ, C after Caps Lock gives Ç. Ctrl+V and Escape arrive with
    // control characters as their text, which must not land in the answer.
    run.key(Qt::Key_S, Qt::ControlModifier);
    run.key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    run.key(Qt::Key_CapsLock);
    run.key(Qt::Key_C, Qt::ControlModifier);
    controller.Paina_näppäintä({Qt::Key_V, Qt::ControlModifier, "\x16"});
    controller.Paina_näppäintä({Qt::Key_Escape, {}, "\x1b"});
    EXPECT_EQ(run.gap(1), "_KþšŒÇ_");

    // The caret stands after Ç, so Delete finds nothing and Right has nowhere to go. Backspace
    // takes the Ç, Shift+Left selects the Œ and the o replaces it, which leaves Kþšo.
    run.key(Qt::Key_Delete);
    run.key(Qt::Key_Right);
    run.key(Qt::Key_Backspace);
    run.key(Qt::Key_Left, Qt::ShiftModifier);
    controller.Kirjoita("o");
    EXPECT_EQ(run.gap(1), "_Kþšo_");
    // Backspace at the start of the answer must not eat into the gap's edge. The selection to the
    // end is then deleted, and the gap shrinks to its two edge blanks while the untouched one
    // keeps its six.
    run.key(Qt::Key_Home);
    run.key(Qt::Key_Backspace);
    run.key(Qt::Key_End, Qt::ShiftModifier);
    run.key(Qt::Key_Delete);
    EXPECT_EQ(run.text(), "Yksi __ ja ______.");

    // Going back from the first gap comes round to the last.
    run.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(run.model().Aktiivinen_aukko(), 2);
}

TEST(GapTyping, KeysAfterAClickBesideTheGapsGoOnInTheActiveGap)
{
    GapRun run("Yksi [kortti] ja [def].", Tyyppi::Aukko);
    Aukko_ohjain& controller = run.start();
    controller.Kirjoita("kor");
    const Aukkotietue& toinen = run.model().Aukko(2);
    // Position 1 lies in the word "Yksi", outside both gaps. The answer must go on after "kor", at
    // the place where the caret was before the click.
    controller.Paina({1, 1});
    controller.Napsauta({1, 1}, 1000, false);
    controller.Kirjoita("Abc");
    EXPECT_EQ(run.gap(1), "_korAbc_") << "no key lost, none in front of the answer";
    EXPECT_EQ(run.gap(2), "______") << "the other answer is untouched";

    // The press is four places into an empty gap, yet the x below comes first in it: the caret
    // goes to the end of what is written, not to the blank that was hit. The press at 0 then
    // leaves the second gap active.
    controller.Paina({toinen.Aukon_alku + 4, toinen.Aukon_alku + 4});
    controller.Paina({0, 0});
    controller.Kirjoita("x");
    EXPECT_EQ(run.gap(2), "_x____") << "the gap clicked last is the active one";
    EXPECT_EQ(run.gap(1), "_korAbc_");

    // Tab from the last gap comes round to the first.
    run.key(Qt::Key_Tab);
    run.key(Qt::Key_A, Qt::ControlModifier);
    controller.Kirjoita("kortti");
    EXPECT_EQ(run.gap(1), "_kortti_") << "Ctrl+A selects the answer, and the next key replaces it";
}

TEST(GapTyping, EnterChecksEveryChangedGapOnce)
{
    GapRun run("[yksi] [kaksi] [kolme]", Tyyppi::Aukko, 1, Ohjelma::Tarinvo);
    run.start();
    run.type(1, "yksi");
    // The first Enter checks both gaps, the active one first and then the one that was typed and
    // left. The second Enter finds nothing changed and adds no booking.
    run.type(2, "x\n\n");
    EXPECT_THAT(run.booked, ElementsAre("2:3:100", "1:7:100"));
    EXPECT_EQ(run.model().Aktiivinen_aukko(), 2) << "a wrongly answered gap stays open";
    // A solved gap takes no more keys, so neither the letters nor the Enter change it.
    run.type(1, "zzz\n");
    EXPECT_EQ(run.gap(1), "yksi");
}

TEST(GapTyping, NumberLabelMovesInFrontOfTheSolvedWordOrGoes)
{
    for (const bool remove : {false, true}) {
        GapRun run("talo[on] ja koti[in]", Tyyppi::Aukko);
        run.run.Numeroi_tehtäväkohdat = Numerointi::Päällä;
        // With this setting a solved gap loses its number; without it the number moves from the
        // ending to the front of the whole word, from "talo (1)" to "(1)_taloon".
        run.run.Asetukset.Numeroinnin_poisto = remove;
        run.start();
        EXPECT_EQ(run.text(), "talo (1)______ ja koti (2)______");
        // A right answer moves on to the next gap, so both endings can be typed in one go.
        run.type(1, "on\nin\n");
        EXPECT_EQ(run.text(), remove ? "taloon ja kotiin" : " (1)_taloon ja (2)_ kotiin");
    }
}

// Stands in for the workbook's content: messages show their number, there are no pictures, and
// sounds have the number 0. Tests that need real pictures override Viitekuvat.
struct NoPictures : Ohjelähteet {
    QString Viesti(int number) override { return QString("viesti %1").arg(number); }
    QImage Linkkikuva(const QString&) override { return {}; }
    ComingPictures Viitekuvat(const QStringList& references) override
    {
        // Sizes and pictures are matched to the references by index, so there must be as many of
        // them, though empty. The count is captured by value, because the function runs later,
        // when the references may be gone.
        return {std::vector<QSize>(references.size()), [n = references.size()] { return std::vector<QImage>(n); }};
    }
    int Ohjeen_äänitunnus(int, int) override { return 0; }
};

// The exercise's pictures are decoded while the rest of the window is built: their places take their sizes at once,
// and the pictures come to wherever the text's editing has moved the places meanwhile.
TEST(GapText, PicturesComeToTheirPlacesWhereverTheTextMovedThem)
{
    // Tells the sizes at once and gives the pictures when it is called, counting the calls. The
    // function keeps a pointer to this object, so it must outlive the pictures still to come.
    struct Decoding : NoPictures {
        ComingPictures Viitekuvat(const QStringList& references) override
        {
            EXPECT_THAT(references, ElementsAre("12", "opettaja", "13"));
            // The middle size is empty: it is not known until the picture is there.
            return {{QSize(80, 40), QSize(), QSize(10, 10)}, [this] {
                        ++taken;
                        QImage house(80, 40, QImage::Format_RGB32);
                        house.fill(Qt::red);
                        QImage teacher(30, 60, QImage::Format_RGB32);
                        teacher.fill(Qt::blue);
                        QImage tree(10, 10, QImage::Format_RGB32);
                        tree.fill(Qt::green);
                        return std::vector<QImage>{house, teacher, tree};
                    }};
        }
        int taken = 0;
    } sources;
    QTextDocument document;
    QTextCursor cursor(&document);
    const auto place = [&](const QString& name) { insertPicture(cursor, {.size = {40, 40}, .name = name}); };
    cursor.insertText("Talo ");
    place("talo");
    cursor.insertText(" ja opettaja ");
    place("ope");
    cursor.insertText(" ja puu ");
    place("puu");
    place("kissa");
    Aukkotehtävätietue task;
    // The entries pair a place with a picture: "Talo " finds the place "talo" despite its capital
    // and blank, and "kuva opettaja" asks for "opettaja". The place "kissa" has no entry and must
    // stay without a picture.
    task.Kuvaluettelo = {{"Talo ", "12"}, {"ope", "kuva opettaja"}, {"puu", "13"}};

    Harjoituksen_kuvat coming = Hae_harjoituksen_kuvat(document, task, sources);
    const auto picture = [&](const QString& name) {
        // The places are listed anew for every question, since the edits below move them. A place
        // that is gone gives an empty result.
        const std::vector<TextPicture> all = pictures(document);
        const auto found = std::ranges::find(all, name, &TextPicture::name);
        return found == all.end() ? std::optional<TextPicture>() : *found;
    };
    EXPECT_EQ(picture("talo")->size, QSizeF(40, 20)) << "the size that its file tells, fitted into its place";
    EXPECT_EQ(picture("ope")->size, QSizeF(40, 40)) << "a drawing's size is known when it is drawn";
    EXPECT_EQ(sources.taken, 0);

    // The heading moves every place eight characters on, so positions noted when the pictures were
    // asked for no longer hold.
    QTextCursor editing(&document);
    editing.insertText("Otsikko\n");
    // "puu " is four characters long, so this is the tree's picture. Once it is deleted, "kissa"
    // stands where it stood.
    editing.setPosition(documentText(document).indexOf("puu") + 4);
    editing.deleteChar(); // the picture of the tree goes
    // The second call must neither fetch the pictures again nor place them again.
    coming.Aseta();
    coming.Aseta();

    EXPECT_EQ(sources.taken, 1);
    ASSERT_TRUE(picture("talo"));
    EXPECT_EQ(picture("talo")->image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(picture("talo")->size, QSizeF(40, 20));
    EXPECT_EQ(picture("ope")->image.pixelColor(0, 0), QColor(Qt::blue));
    // A picture of 30 x 60 in a place of 40 x 40 is scaled by 40 / 60, to 20 x 40.
    EXPECT_EQ(picture("ope")->size, QSizeF(20, 40));
    EXPECT_FALSE(picture("puu"));
    EXPECT_TRUE(picture("kissa")->image.isNull()) << "the tree's picture goes to no other that came to its place";
}

TEST(GapText, SegmentsFollowInstructionsAndAnswers)
{
    GapRun run("Otsikko\nAsun [a] nyt. Se on koti.", Tyyppi::Aukko);
    // The ranges count from 0 in the text with its answer "a" in place, and both ends belong to
    // them: 0 to 6 is "Otsikko", 26 to 29 is "koti". Instructions in front and a longer answer
    // must move them along.
    run.run.Tehtävä.Tekstin_äänisegmentit = {.Kappaleet = {{0, 6}, {8, 18}, {20, 30}}, .Aihealueet = {{26, 29, "1"}}};
    run.run.Tehtävä.Tehtävänanto = markupToRtf("Tehtävä", Markup::Markdown);
    run.run.Tehtävä.Lisäohjeteksti = markupToRtf("Ohje\n\nJatko", Markup::Markdown);
    run.start();
    NoPictures sources;
    Aukkoteksti& text = run.model().Teksti();
    Tehtävän_ohjeet instructions(text, run.model().Ajo(), sources);
    // Opens the extra instruction, which pushes the exercise's text further down.
    instructions.Vaihda_lisäohje();
    run.type(1, "pitkä vastaus");

    EXPECT_EQ(run.text(),
              "\nTehtävä\nviesti 208\nLisäohje\nOhje\nJatko\nOtsikko\nAsun _pitkä vastaus_ nyt. Se on koti.");
    // Loppu is the segment's last character, while a text range ends after its last one, hence the
    // 1.
    const auto covered = [&](const auto& segment) { return text.Teksti({segment.Alku, segment.Loppu + 1}); };
    EXPECT_EQ(covered(text.Segmentit().Kappaleet[0]), "Otsikko");
    // The segment has grown with the answer. The edges of a gap are no-break spaces, which
    // run.text() shows as underscores.
    EXPECT_EQ(covered(text.Segmentit().Kappaleet[1]), "Asun \u00a0pitkä vastaus\u00a0 nyt.");
    EXPECT_EQ(covered(text.Segmentit().Aihealueet[0]), "koti");
}

TEST(GapWriting, CompositionLeavesOutScaffoldingAndLinkWords)
{
    GapRun run("Aihe\nKysymys? [a]\nToinen? [b].", Tyyppi::Tekstin_tuottaminen, 1, Ohjelma::Tarinvo);
    run.run.Tehtävä.Lähdejaksot = {{6, 15}, {17, 25}};
    run.run.Tehtävä.Lisäohjeteksti = markupToRtf("Ohje", Markup::Markdown);
    // One answer is saved for two gaps. It comes with its edge blanks, which must not be doubled
    // or end up in the finished text.
    run.run.Tulkintavastaukset = {"\u00a0Vanha\u00a0"};
    run.start();
    NoPictures sources;
    Tehtävän_ohjeet instructions(run.model().Teksti(), run.model().Ajo(), sources);
    instructions.Vaihda_lisäohje();
    EXPECT_EQ(run.gap(2).size(), 30) << "a gap beyond the saved ones starts empty";
    EXPECT_EQ(run.model().Ratkaistut_kohdat(), 1) << "the saved answer is answered at once";
    // In a composition the line end belongs to the answer and has nothing checked.
    run.type(2, "uusi   rivi\nja toinen");
    EXPECT_EQ(run.model().Ratkaistut_kohdat(), 2) << "as it is written, not when the pupil leaves";

    // The questions, the open instruction and the done link are left out, and runs of blanks
    // become one. The heading, the answers and the full stop after the second gap stay.
    EXPECT_EQ(Anna_tulkinta_vihkoteksti(*instructions.Muodosta_tulkinta()), "Aihe\nVanha\nuusi rivi\nja toinen.");
    // Confirming the text neither counts its answers again nor ends the exercise.
    run.controller().Vahvista_kirjoitelma();
    EXPECT_EQ(run.model().Ratkaistut_kohdat(), 2);
    EXPECT_FALSE(run.ended);
}

// Paper has nothing to press: a printout leaves out the extra instruction's button and the composition's done link,
// and keeps an open extra instruction where its button was.
TEST(GapWriting, APrintoutLeavesOutTheButtons)
{
    GapRun run("Aihe\nKysymys? [a]", Tyyppi::Tekstin_tuottaminen, 1, Ohjelma::Tarinvo);
    run.run.Tehtävä.Tehtävänanto = markupToRtf("Tehtävä", Markup::Markdown);
    run.run.Tehtävä.Lisäohjeteksti = markupToRtf("Ohje", Markup::Markdown);
    run.start();
    NoPictures sources;
    Tehtävän_ohjeet instructions(run.model().Teksti(), run.model().Ajo(), sources);
    // The printout is made anew at each call, so it follows the instruction as it is opened.
    const auto printed = [&] { return instructions.Muodosta_tuloste()->toPlainText(); };
    // Both buttons must be in the text on screen, or their absence from the printout would prove
    // nothing.
    ASSERT_THAT(run.model().Teksti().Asiakirja().toPlainText().toStdString(),
                testing::AllOf(HasSubstr("Lisäohje"), HasSubstr("Harjoitus on valmis")));
    EXPECT_EQ(printed().section(u'\n', 0, 2), "\nTehtävä\nAihe");
    instructions.Vaihda_lisäohje();
    EXPECT_EQ(printed().section(u'\n', 0, 3), "\nTehtävä\nOhje\nAihe");
    EXPECT_THAT(printed().toStdString(), Not(HasSubstr("valmis")));
}

TEST(GapAnalysis, FreeAnswersCountWhileTheyHoldSomething)
{
    GapRun run("[a] ja [b]", Tyyppi::Analysointi, 1, Ohjelma::Tarinvo);
    run.item(1).Tyyppiliput = run.item(2).Tyyppiliput = {};
    // The first item takes typed text and the second takes passages from the source. That is why
    // the typing into gap 2 below leaves no trace.
    run.item(1).Tyyppiliput[7] = run.item(2).Tyyppiliput[8] = true;
    run.run.Tehtävä.Lähdejaksot = {{0, 5, {{10, 2, true}, {20, 4, false}}}};
    Lähdekatkelmat& passages = run.start().Katkelmat();

    run.type(1, "x");
    run.key(Qt::Key_Backspace);
    // The answer counts from its first letter, with code 7, and emptying the gap books an 8.
    EXPECT_THAT(run.booked, ElementsAre("1:7:100", "1:8:100"));
    // Eighty letters push the second gap far beyond the range given in Lähdejaksot, which must
    // still be found at the end.
    run.type(1, QString(80, 'x'));

    run.type(2, "ei kirjoiteta");
    // The passage of blanks is dropped; the other three become one line each.
    for (const char* passage : {"yksi", " \n ", "kaksi", "kolme"})
        passages.Lisää_katkelma(passage);
    // "yksi" and its line end take five characters, so six places into the gap is in the second
    // line.
    const int secondLine = run.model().Aukko(2).Aukon_alku + 6;
    passages.Merkitse_rivi(secondLine);
    // With a line marked, the next passage replaces that line; otherwise it would be added at the
    // end.
    passages.Lisää_katkelma("uusi");
    EXPECT_EQ(run.gap(2), "yksi\nuusi\nkolme");
    // The line above is unchanged, so the same position still marks the second line. Delete then
    // takes the whole line and not one character.
    passages.Merkitse_rivi(secondLine);
    run.key(Qt::Key_Delete);
    EXPECT_EQ(run.gap(2), "yksi\nkolme");
    EXPECT_EQ(run.model().Ratkaistut_kohdat(), 2);
    EXPECT_FALSE(run.ended);

    EXPECT_THAT(passages.Lähteen_osat(true), ElementsAre(Tekstiväli{11, 14})) << "the long answer has not cut the tie";
    run.key(Qt::Key_Backspace);
    EXPECT_EQ(run.booked.back(), "2:8:100");
}

} // namespace
} // namespace orvi
