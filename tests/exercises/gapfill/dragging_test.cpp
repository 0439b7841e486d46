/*
 * Drives dragging, picking and choosing through the gap engine without a window. Most tests build
 * a GapRun from bracketed text, change its items before start(), and then act on the word bank,
 * the boxes or the controller directly. Results come back in two ways: the text as it now stands,
 * and the "item:event:percent" bookings that GapRun collects when the engine reports to it. In
 * these traces event 3 goes with a wrong answer and 7 with a right one.
 */
#include "exercises/gapfill/engine_fixture.h"

#include "exercises/gapfill/engine/choices.h"
#include "exercises/gapfill/engine/words.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

QStringList words(const Sanapankki& bank)
{
    QStringList all;
    for (const Sanalappu& label : bank.Laput())
        all << label.Sana;
    return all;
}

// The index of the first label with exactly this word, or -1 when the bank has none. It is looked
// up afresh for each drop because a refill changes which word stands at an index.
int label(const Sanapankki& bank, const QString& word)
{
    return static_cast<int>(words(bank).indexOf(word));
}

TEST(WordBank, VariantAFollowsTheViewAndRefillsUsedLabels)
{
    GapRun run("[a] [b] [c] [d] [e] [f] [g] [h]", Tyyppi::Cloze, 2);
    // The blank distractor gets no label, so only "x" competes with the answers. The next line
    // makes "x" a second right answer of gap 4, whose own word is "d".
    run.run.Tehtävä.Harhasanat = {{"x"}, {" "}};
    run.item(4).Vastaukset.push_back({"x"});
    run.inView = {4, 5};
    Sanapankki& bank = *run.start().Pankki();
    bank.Aseta_rivit(6);
    // Six rows hold the distractor "x", "d" and "e" for the gaps in view, and three neighbours:
    // "b" and "c" before the view, "f" after it.
    EXPECT_THAT(words(bank), UnorderedElementsAre("x", "b", "c", "d", "e", "f")) << "backwards first";

    bank.Pudota_sana_aukkoon(label(bank, "c"), 5);
    EXPECT_EQ(run.gap(5), "c");
    // "c" was wrong in gap 5 but still stands there. This drop goes to another gap, yet first
    // empties gap 5 back to filler and then books "x" as right for gap 4.
    bank.Pudota_sana_aukkoon(label(bank, "x"), 4);
    EXPECT_EQ(run.gap(5), "____") << "the next move undoes the wrong word first";
    bank.Pudota_sana_aukkoon(label(bank, "e"), 5);
    // The label of "e" was used up and now reads "a". "x" and "d" keep theirs although gap 4 is
    // solved.
    EXPECT_THAT(words(bank), UnorderedElementsAre("x", "b", "c", "d", "a", "f"));
    EXPECT_THAT(run.booked, ElementsAre("5:3:100", "4:7:100", "5:7:100"));

    run.inView = {7, 8};
    bank.Täytä_sanapankki();
    // Moving the view replaces "d", whose gap is solved, and "a" with "g" and "h". The other
    // labels stay, though their gaps are out of view.
    EXPECT_THAT(words(bank), UnorderedElementsAre("x", "b", "c", "f", "g", "h"));
}

TEST(WordBank, AWordCarriedBeyondTheBankStaysForItsOwnGap)
{
    GapRun run("[on] [ei] [jo] [on]", Tyyppi::Cloze, 2);
    run.inView = {1, 2};
    Sanapankki& bank = *run.start().Pankki();
    bank.Aseta_rivit(2);
    // The label was made while gaps 1 and 2 were in view, but gap 4 takes the same word. Gap 1
    // still needs "on", so the label remains and "jo" does not move in.
    bank.Pudota_sana_aukkoon(label(bank, "on"), 4);
    EXPECT_EQ(run.gap(4), "on");
    EXPECT_THAT(words(bank), UnorderedElementsAre("on", "ei"));
}

TEST(WordBank, VariantBKeepsAWordWhileAnyGapNeedsIt)
{
    GapRun run("[on] [ei] [on] [jo]", Tyyppi::Cloze, 21);
    // The same distractor twice gives one label, and so do the two gaps that want "on".
    run.run.Tehtävä.Harhasanat = {{"x"}, {"x"}};
    // The last gap lies before the first, which makes the range empty.
    run.inView = {1, 0};
    Sanapankki& bank = *run.start().Pankki();
    bank.Aseta_rivit(3);
    EXPECT_THAT(words(bank), UnorderedElementsAre("x", "on", "ei")) << "filled though no gap is in view";
    bank.Pudota_sana_aukkoon(label(bank, "on"), 1);
    bank.Pudota_sana_aukkoon(label(bank, "ei"), 2);
    run.inView = {3, 4};
    bank.Täytä_sanapankki();
    // "on" has solved gap 1 but gap 3 still needs it, so it stays; "ei" has no open gap left and
    // gives its row to "jo".
    EXPECT_THAT(words(bank), UnorderedElementsAre("x", "on", "jo"));
}

TEST(Placing, MarksShareAPointAndMisplacedWordsGoWhole)
{
    GapRun run("Satoi[...][!] Menin kotiin[.] Loppu[.] Nimi", Tyyppi::Sijoittelu, 1, Ohjelma::Tarinvo);
    run.item(4).Laatikkoavaimet = {"*"};
    Sanapankki& bank = *run.start().Pankki();
    bank.Aseta_rivit(10);
    // Marks to be placed leave no filler. "Menin" and "Loppu" are shown in small letters, since a
    // capital would give the place away, while "Nimi" after item 4, the one with the key "*",
    // keeps its capital.
    EXPECT_EQ(run.text(), "Satoi menin kotiin loppu Nimi");
    // The context reaches to the neighbouring gaps and shows dots beyond them. With "." set in gap
    // 3 the word after it regains its capital; "menin" stays small because its own mark is still
    // to come.
    const Lauseyhteys context = Muodosta_aukon_lauseyhteys(run.model().Teksti(), 3, ".");
    EXPECT_EQ(context.Ennen, ". . .  menin kotiin");
    EXPECT_EQ(context.Jälkeen, " Loppu . . .");

    // A drop inside a word puts the mark exactly there, between "S" and "atoi", and counts as
    // wrong.
    bank.Pudota_sana_kohtaan(label(bank, "..."), 1);
    EXPECT_EQ(run.text(), "S...atoi menin kotiin loppu Nimi");
    // Positions count the text as shown at the moment of the drop. "S...atoi" is eight characters
    // long, so 8 is the end of the word with the stray mark still in it. Once that mark is gone,
    // "Satoi..." is again eight long and the same number serves for "!".
    bank.Pudota_sana_kohtaan(label(bank, "..."), 8);
    bank.Pudota_sana_kohtaan(label(bank, "!"), 8);
    EXPECT_EQ(run.text(), "Satoi...! Menin kotiin loppu Nimi");
    // Each event names the item of its mark's own gap, at that gap's share of the whole.
    EXPECT_THAT(run.booked, ElementsAre("1:3:25", "1:7:25", "2:7:25"));
}

TEST(Placing, TheBlankBetweenTwoWordsIsOnePlace)
{
    GapRun run("Satoi [-]menin", Tyyppi::Sijoittelu, 1, Ohjelma::Tarinvo);
    Sanapankki& bank = *run.start().Pankki();
    bank.Aseta_rivit(10);
    // Position 5 is before the blank and the gap is after it, at 6. The drop is still right, and
    // the mark lands on the gap's side of the blank.
    bank.Pudota_sana_kohtaan(label(bank, "-"), 5);
    EXPECT_EQ(run.text(), "Satoi -menin");
    EXPECT_TRUE(run.ended);
}

TEST(Placing, YoungPupilsPlaceSpaces)
{
    GapRun run("iso[ ]talo", Tyyppi::Sijoittelu, 1, Ohjelma::Mettiset);
    Sanapankki& bank = *run.start().Pankki();
    bank.Aseta_rivit(10);
    EXPECT_EQ(run.text(), "isotalo");
    bank.Pudota_sana_kohtaan(0, 3);
    // text() turns a non-breaking space into "_", so this also checks that an ordinary blank went
    // in.
    EXPECT_EQ(run.text(), "iso talo");
    EXPECT_TRUE(run.ended);
}

TEST(Boxes, KeysAreMergedAndSorted)
{
    // Each case pairs the items' keys with the captions expected. In the first, leading numbers
    // sort by value (1, 2, 10) and are dropped from the caption, and " 2 verbit " joins "2 Verbit"
    // whatever its spaces and capitals. In the second, the empty key makes no box and the capital
    // "C" sorts before the small letters.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"10 Muut", "2 Verbit", " 2 verbit ", "1 Nominit"}, {"Nominit", "Verbit", "Muut"}},
        {{"b", "C", "", "a"}, {"C", "a", "b"}}};
    for (const auto& [keys, captions] : cases) {
        GapRun run("[a] [b] [c] [d]", Tyyppi::Luokittelu);
        for (int item = 1; item <= 4; ++item)
            run.item(item).Laatikkoavaimet = {keys[item - 1]};
        // A distractor's key makes no box here: "Z" is in neither list of captions.
        run.run.Tehtävä.Harhasanat = {{"ohitetaan", "Z"}};
        QStringList shown;
        for (const Laatikkotietue& box : run.start().Laatikosto()->Laatikkolista())
            shown << box.Otsikko;
        EXPECT_EQ(shown, captions);
    }

    // GapRun gives each item one empty key. With nothing else set there are no boxes at all, and
    // no item counts towards the total.
    GapRun keyless("[a] [b]", Tyyppi::Luokittelu);
    EXPECT_EQ(keyless.start().Laatikosto(), nullptr);
    EXPECT_EQ(keyless.model().Kohtia_yhteensä(), 0);
}

TEST(Boxes, AnyWordCanBePickedButOnlyGapsCount)
{
    GapRun run("Otsikko\nIso [koira] ja [kissa].", Tyyppi::Poiminta);
    // These segments include their last character: the title is 0 to 6, the line break is 7, and
    // the sentence runs from 8 to its full stop at 26.
    run.run.Tehtävä.Tekstin_äänisegmentit.Kappaleet = {{0, 6}, {8, 26}};
    run.run.Tehtävä.Harhasanat = {{}, {"muu", "VääräLoota"}};
    run.item(1).Laatikkoavaimet = {"Eläimet"};
    run.item(2).Laatikkoavaimet = {" eläimet"};
    Laatikot& boxes = *run.start().Laatikosto();

    EXPECT_EQ(boxes.Poimi(2), std::nullopt) << "the title is not picked from";
    const Poimittu_sana plain = boxes.Poimi(8).value();
    // Gap 0 marks a word that is no answer. The range ends before its second number, so 8 to 11 is
    // "Iso".
    EXPECT_EQ(plain, (Poimittu_sana{0, {8, 11}}));
    // Putting "Iso" into box 0 and then box 1 books one wrong answer, not two.
    boxes.Pane_laatikkoon(plain, 0);
    boxes.Pane_laatikkoon(plain, 1);
    boxes.Pane_laatikkoon(boxes.Poimi(22).value(), 0);
    // The word that is no answer belongs to no item: it is booked for the exercise, item 0; the word found, for its
    // own item.
    EXPECT_THAT(run.booked, ElementsAre("0:3:50", "2:7:50"));
    EXPECT_EQ(run.model().Ratkaistut_kohdat(), 1);
}

// In Mettiset a click picks: with one box the word goes into it at once; with more, into the box pressed next.
TEST(Boxes, AMettisetPupilPicksByClicking)
{
    // Equal keys merge into one box; "Eläimet" and "Kissat" make two, at index 0 and 1 in that
    // order.
    for (const bool oneBox : {true, false}) {
        GapRun run("Otsikko\nIso [koira] ja [kissa].", Tyyppi::Poiminta, 1, Ohjelma::Mettiset);
        run.run.Tehtävä.Tekstin_äänisegmentit.Kappaleet = {{0, 6}, {8, 26}};
        run.item(1).Laatikkoavaimet = {"Eläimet"};
        run.item(2).Laatikkoavaimet = {oneBox ? "Eläimet" : "Kissat"};
        Aukko_ohjain& controller = run.start();
        const auto click = [&](int at, qint64 ms) {
            controller.Paina({at, at});
            controller.Napsauta({at, at}, ms, false);
        };
        click(13, 0); // "koira"
        if (!oneBox) {
            EXPECT_TRUE(run.booked.isEmpty()) << "two boxes: the word waits for one";
            controller.Paina_laatikkoa(0);
        }
        EXPECT_TRUE(run.model().Aukko(1).Ratkaistu) << oneBox;
        click(9, 5000); // "Iso" is no answer
        if (!oneBox)
            controller.Paina_laatikkoa(1);
        EXPECT_EQ(run.model().Ratkaistut_kohdat(), 1) << oneBox;
        // The colons on both sides make the filter match the event only, not an item number or a
        // percentage of 3.
        EXPECT_EQ(run.booked.filter(":3:").size(), 1) << oneBox;
        controller.Paina_laatikkoa(oneBox ? 0 : 1); // nothing is picked any more
        EXPECT_EQ(run.booked.filter(":3:").size(), 1) << oneBox;
    }
}

TEST(Choices, OptionsKeepTheirNaturalOrder)
{
    struct Case {
        QString model;
        std::vector<Vaihtoehto> wrong;
        QString inText, inList;
    };
    // In the running text the options stand in ascending order, whichever is right, and a blank
    // alternative is left out. The list must keep that order for pairs and for runs such as 1 2 3
    // or a b c. An empty last field marks sets like 3 5 8, where the list may come in another
    // order.
    const Case cases[] = {{"b", {{"a"}}, "a b", "a b"},
                          {"kuka", {{" "}, {"kukka"}}, "kuka kukka", "kuka kukka"},
                          {"2", {{"1"}, {"3"}}, "1 2 3", "1 2 3"},
                          {"5", {{"8"}, {"3"}}, "3 5 8", {}},
                          {"c", {{"a"}, {"b"}}, "a b c", "a b c"},
                          {"0", {{"1"}, {"2"}}, "0 1 2", {}},
                          {"e", {{"a"}, {"b"}}, "a b e", {}}};
    const auto joined = [](const std::vector<Tarjottu_vaihtoehto>& options) {
        QStringList texts;
        for (const Tarjottu_vaihtoehto& option : options)
            texts << option.Teksti;
        return texts.join(' ');
    };
    Random random(3);
    for (const Case& c : cases) {
        const Tehtäväkohta item{.Vastaukset = {{c.model}}, .Vaihtoehdot = c.wrong};
        EXPECT_EQ(joined(Järjestä_tekstiin(item, true, random)), c.inText);
        const QString list = joined(Järjestä_luetteloon(item, random));
        // Where the order is open, only the content is checked: the right option is there, and
        // three single characters with two blanks make a length of 5.
        EXPECT_TRUE(c.inList.isEmpty() ? list.contains(c.model) && list.size() == 5 : list == c.inList)
            << list.toStdString();
    }
}

TEST(Choices, ABlockInTheTextGivesWayToTheRightWord)
{
    // The right answer of the second gap is "_", which stands for no mark: once chosen it leaves
    // nothing, and "ja" is followed directly by the blank before "loppu".
    const std::pair<Ohjelma, QString> blocks[] = {{Ohjelma::Kielivo, "On _(tuli / tuuli) _ ja_(, / _) _ loppu"},
                                                  {Ohjelma::Tarinvo, "On a) tuli\nb) tuuli jaa) ,\nb) _ loppu"}};
    // The options stand one under another, so Down steps to the next as Right does.
    for (const auto& [program, shown] : blocks) {
        for (const Qt::Key next : {Qt::Key_Right, Qt::Key_Down}) {
            GapRun run("On [tuuli] ja[_] loppu", Tyyppi::Valinta, 1, program);
            run.item(1).Vaihtoehdot = {{"tuli"}};
            run.item(2).Vaihtoehdot = {{","}};
            run.start();
            EXPECT_EQ(run.text(), shown);
            // The first Return confirms "tuli", which is wrong; one step and Return confirm
            // "tuuli". The second block then starts at its first option too, so one more step and
            // Return reach "_".
            for (const Qt::Key key : {Qt::Key_Return, next, Qt::Key_Return, next, Qt::Key_Return})
                run.key(key);
            EXPECT_EQ(run.text(), "On tuuli ja loppu");
            EXPECT_THAT(run.booked, ElementsAre("1:3:100", "1:7:100", "2:7:100"));
            EXPECT_TRUE(run.ended);
        }
    }
}

// A young pupil's targets: every alternative in the text is two m's wide or more, and a right choice keeps the width
// its alternatives took, so that the next choice stays where the pupil saw it, on its line or on the next.
TEST(Choices, MettisetsAlternativesAreWideAndTheNextChoiceStaysPut)
{
    for (const bool wrapped : {false, true}) {
        GapRun run("Varo, auto tulee[!] Mikä sinun nimesi on[?] Loppu", Tyyppi::Valinta, 1, Ohjelma::Mettiset);
        run.item(1).Vaihtoehdot = {{"."}, {"?"}};
        run.item(2).Vaihtoehdot = {{"."}, {"!"}};
        run.start();
        Aukkoharjoitus& model = run.model();
        QTextDocument& document = model.Teksti().Asiakirja();
        // Where a position stands: its line and its x.
        const auto at = [&](int position) {
            const QTextBlock block = document.findBlock(position);
            // Called for its effect, not its result: it makes Qt lay out the document as far as
            // this block. Without it the block might have no lines to ask for.
            document.documentLayout()->blockBoundingRect(block);
            const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
            return std::pair{line.lineNumber(), line.cursorToX(position - block.position())};
        };
        const auto x = [&](int position) { return at(position).second; };
        const double m = QFontMetricsF(document.defaultFont()).horizontalAdvance(u'm');
        int fields = 0;
        for (const Aukkotietue& field : model.Teksti().Aukkotaulu()) {
            if (field.Ei_aukko)
                continue;
            ++fields;
            const std::string shown = model.Teksti().Teksti(field.Väli()).toStdString();
            EXPECT_GE(x(field.Aukon_loppu) - x(field.Aukon_alku), 2 * m) << shown;
            // Once the padding is trimmed, a single mark is left in each field.
            EXPECT_EQ(model.Teksti().Teksti(field.Väli()).trimmed().size(), 1) << shown;
        }
        // Two gaps with three alternatives each, every alternative a field of its own.
        EXPECT_EQ(fields, 6);

        // A gap's own field need not be first in its block, so the characters of the alternatives
        // before it are taken off to reach the start.
        const auto blockStart = [&](int gap) {
            return model.Aukko(gap).Aukon_alku - model.Aukko(gap).Vaihtoehdot_ennen;
        };
        if (wrapped) // "on" and its block begin the second line
            document.setTextWidth(x(blockStart(2)) + 2 * m);
        const auto second = at(blockStart(2));
        // The end of the text serves as a fixed point: if a choice changed the width of its block,
        // everything after it on the line would shift, and this position with it.
        const auto end = at(model.Teksti().Tekstin_pituus());
        EXPECT_EQ(end.first, wrapped ? 1 : 0);
        // The later block first where it begins a line: it stays there, whole, and so does what follows it.
        for (const int gap : wrapped ? std::vector{2, 1} : std::vector{1, 2}) {
            Vahvista_tekstin_vaihtoehto(model, gap);
            EXPECT_EQ(run.gap(gap), gap == 1 ? "!" : "?");
            EXPECT_EQ(at(model.Teksti().Tekstin_pituus()), end);
            // The start of block 2 is compared only while gap 2 is open, since solving it takes
            // the alternatives away.
            if (!model.Aukko(2).Ratkaistu) {
                EXPECT_EQ(at(blockStart(2)), second);
            }
        }
        // The width that is kept stands as filler behind the mark and outside the gap: gap() gives
        // "!" alone, text() gives "!_".
        EXPECT_TRUE(run.text().startsWith("Varo, auto tulee!_ Mikä sinun nimesi on?_ Loppu"))
            << run.text().toStdString();
        EXPECT_THAT(run.booked, ElementsAre(wrapped ? "2:7:100" : "1:7:100", wrapped ? "1:7:100" : "2:7:100"));
    }
}

TEST(Choices, OnlyASecondClickInTimeConfirms)
{
    GapRun run("[b]", Tyyppi::Valinta, 1);
    run.item(1).Vaihtoehdot = {{"a"}};
    Aukko_ohjain& controller = run.start();
    // The clicks come 500, 300 and 100 ms apart, yet only one answer is booked, the wrong "a". A
    // quick series therefore does not confirm again with each further click.
    for (const int ms : {0, 500, 800, 900}) {
        controller.Paina({2, 2});
        controller.Napsauta({2, 2}, ms, false);
    }
    EXPECT_THAT(run.booked, ElementsAre("1:3:100"));
}

} // namespace
} // namespace orvi
