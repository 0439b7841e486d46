/*
 * Plays whole crosswords through the running application with keys, clicks and waits, then
 * compares pixels, the info line, sounds, tool tips, scores and stored results with the expected
 * ones. A test first starts a Journey in one of the programs, may then overwrite an exercise file,
 * and opens the exercise, which yields the player that later steps act through. That order is
 * binding, since replacing a file needs the journey's paths, and the model and the layout are
 * reached through the opened player. Final results are read after the exercise has been left or
 * stepped away from.
 */
#include "framework/assessment/feedback_window.h"
#include "framework/assessment/help_window.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/richtext/text_view.h"
#include "support/crossword_player.h"
#include "support/tiles.h"

#include <QApplication>
#include <QTextDocumentFragment>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Backgrounds of a cell: yellow at rest, light green along the current word, salmon under the
// cursor. The tests compare them exactly, so a changed shade in the view has to be changed here
// too.
constexpr QColor yellow(255, 255, 128);
constexpr QColor lightGreen(192, 255, 192);
constexpr QColor salmon(255, 128, 128);
// Inks of a letter: navy while it is typed but unchecked, green once its word is found right, dark
// red where the check found the letter wrong.
constexpr QColor navy(0, 0, 128);
constexpr QColor green(0, 128, 0);
constexpr QColor darkRed(192, 0, 0);

/// KISSA across and KOIRA down from one corner. They share no letter in the same case, so Kielivo uses the stored
/// layout.
Harjoitustietue corner()
{
    // In a layout line the fourth and fifth fields are the column and row of the first letter,
    // counted from one, the sixth is 1 for a word that runs down, and the last is the index in
    // Harjoituskohteet. Both words therefore begin in the cell that the tests call (0, 0). KISSA
    // has the topic 5.1 of its own, while KOIRA has none and falls back on the exercise's 6.3.
    return {.Tyyppi = "Ristikko",
            .Ristikon_asettelu = "0;KISSA;0;1;1;0;0;0\n1;KOIRA;0;1;1;1;0;1\n",
            .Kielioppiaiheet = {{"6.3"}},
            .Harjoituskohteet = {
                {.Osat = {{.Sana = "KISSA", .Selite = "naukuu", .Ääninumero = 1}}, .Kielioppiaiheet = {{"5.1"}}},
                {.Osat = {{.Sana = "koira", .Selite = "haukkuu", .Ääninumero = 2}}}}};
}

class Crossword : public testing::Test {
protected:
    // Signs in and then puts a recorder in place of the word search, so that a look-up only adds
    // its word to lookUps. It has to run before replace() and open(), which both dereference the
    // journey.
    void start(Ohjelma program)
    {
        journey.emplace(program);
        journey->signIn();
        journey->workbook().harjoitukset().Sanahaku = [this](const QString& word) { lookUps.append(word); };
    }
    void replace(int number, const Harjoitustietue& record)
    {
        // Overwrites the exercise at the path that the journey's own settings give, so the record
        // has to be saved before the exercise is opened.
        saveFile(journey->services().asetukset.Harjoituksen_polku(number, ".eat"), Kirjoita_harjoitus(record));
    }
    // Makes a new player for each opening. A reference from an earlier call refers to the player
    // that this one replaces, so it must not be used after the next open().
    CrosswordPlayer& open(int number)
    {
        journey->openExercise(number);
        return pupil.emplace(*journey);
    }
    /// Number 80 is for immigrant learners, 81 is not.
    CrosswordPlayer& openInKielivo(const Harjoitustietue& record, int number = 81)
    {
        start(Ohjelma::Kielivo);
        replace(number, record);
        return open(number);
    }
    void closeFront()
    {
        journey->act([this] { journey->window()->close(); });
    }

    // These two go through the player and are valid only after open(), or after pupil has been
    // filled by hand.
    const mIsoristikko& model() const { return pupil->model(); }
    const Ristikkonäkymä& layout() const { return pupil->board().Näkymä(); }
    std::string info() const { return journey->infoText().toStdString(); }
    // Takes an item number and not a word index: item 0 gathers the counts of the whole exercise,
    // and the words follow from 1. In corner() KISSA is item 1 and KOIRA item 2.
    const Kohtatulos& score(int item) const
    {
        return journey->workbook().arviointi().pisteytys.Kohtatulokset().at(item);
    }
    double best(int number) const { return journey->services().oppilas.Tiedot().Pura_tulos(number); }
    /// The share of an item that a wrong answer costs in the open exercise, by the compiled prices.
    double wrongShare() const
    {
        return journey->workbook().arviointi().pisteytys.Anna_vähennyskerroin(Tapahtuma::Väärin);
    }

    QImage picture(QPoint cell) const { return pupil->board().grab(layout().Ruudun_alue(cell)).toImage(); }
    // Two pixels in from the corner the sample shows the background, away from the cell's edge and
    // from the letter in the middle.
    QColor fill(QPoint cell) const { return picture(cell).pixelColor(2, 2); }
    // Scans the middle row of the cell for one pixel of exactly this colour. Blended pixels at the
    // edge of a stroke do not match, so the letter needs solid ink somewhere on that row.
    bool hasInk(QPoint cell, QColor ink) const
    {
        const QImage image = picture(cell);
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, image.height() / 2) == ink)
                return true;
        }
        return false;
    }
    QString tooltipAt(QPoint position)
    {
        // The tip is read after the hover, because it depends on the cell under the pointer. It is
        // then stripped of its markup, so the tests compare bare text.
        journey->hover(pupil->board(), position);
        return QTextDocumentFragment::fromHtml(pupil->board().toolTip()).toPlainText();
    }
    /// The top-level entries of a cell's popup.
    QStringList popupOf(QPoint cell)
    {
        pupil->click(cell, Qt::RightButton);
        QStringList entries;
        if (!QApplication::activePopupWidget())
            return entries;
        // An entry of a submenu is listed as a path with " > " between its parts. Keeping only the
        // first part gives the same name once for each child, which is why the duplicates are
        // removed below.
        for (const QString& entry : journey->popupEntries())
            entries.append(entry.section(" > ", 0, 0));
        entries.removeDuplicates();
        // The popup has to be closed again, or it would take the keys and clicks that the test
        // sends next.
        journey->key(Qt::Key_Escape);
        return entries;
    }

    // Members are destroyed from last to first: the player goes before the journey it was made
    // from, and lookUps outlives the journey whose callback writes to it.
    QStringList lookUps;
    std::optional<Journey> journey;
    std::optional<CrosswordPlayer> pupil;
};

// One exercise from the first key to the stored score, with a single mistake on the way. KISSA
// earns 50, KOIRA is first written wrong and then right, and the result is 100 less the price of
// one wrong try of a word worth 50.
TEST_F(Crossword, FromTheFirstLetterToTheStoredResult)
{
    openInKielivo(corner());
    EXPECT_THAT((std::array{fill({0, 0}), fill({1, 0}), fill({0, 1})}), ElementsAre(salmon, lightGreen, yellow));

    journey->type("kissa");
    EXPECT_TRUE(hasInk({1, 0}, navy));
    journey->type("\n");
    EXPECT_TRUE(hasInk({1, 0}, green));
    EXPECT_THAT(journey->speakers.takeClips(), ElementsAre(1));
    // A word is an item: the first of two is half of the score, and one answer.
    EXPECT_THAT(info(), StartsWith("Tulos: 50,0   Paras tulos: 0,0   Yritykset: 1   0"));
    EXPECT_THAT((std::array{fill({0, 0}), fill({1, 0}), fill({0, 1})}), ElementsAre(lightGreen, yellow, salmon));
    EXPECT_EQ(score(1).Aihe, "5.1");
    EXPECT_EQ(score(2).Aihe, "6.3");

    // Typing goes on from the second letter, so the grid holds KOURA: only the U in (0, 2) is
    // wrong, and the check brings the cursor back to it. One letter is then enough for the next
    // try.
    journey->type("oura\n");
    EXPECT_TRUE(hasInk({0, 2}, darkRed));
    EXPECT_EQ(fill({0, 2}), salmon);
    EXPECT_THAT(info(), StartsWith("Tulos: 50,0   Paras tulos: 0,0   Yritykset: 1   1"))
        << "the right letters of a wrong word earn nothing";

    const double cost = 50 * wrongShare();
    journey->type("i\n");
    EXPECT_EQ(journey->toolbar().Tila().AnnaPalkkiTila(), cPalkkiTila::Tila::Palaute);
    const QString result = formatFixed(100 - cost, 1);
    EXPECT_THAT(info(), StartsWith(("Tulos: " + result + "   Paras tulos: " + result + "   ").toStdString()))
        << "the best is the stored result, as the menu shows it";
    journey->clickBar(Palkkiosa::Palaa);
    ASSERT_TRUE(journey->find<frmPalaute>());
    closeFront();
    journey->wait(10'000);
    EXPECT_FALSE(journey->find<frmPalaute>());
    EXPECT_NEAR(best(81), 100 - cost, 0.01) << "one wrong try of a written word costs its price of its 50";
}

/// The last word moves the crossword to a word that has an extra hint, but a finished crossword has nothing left to
/// hint at: its line shows the result.
TEST_F(Crossword, TheEndShowsTheResultAndNoExtraHint)
{
    // KISSA, the first word, carries the hint, so it is the one to which solving KOIRA leads back.
    Harjoitustietue record = corner();
    record.Harjoituskohteet[0].Osat[0].Vihje = "kehrää";
    openInKielivo(record);
    pupil->solveWord();
    pupil->solveWord();
    EXPECT_EQ(journey->toolbar().Tila().AnnaPalkkiTila(), cPalkkiTila::Tila::Palaute);
    EXPECT_THAT(info(), StartsWith("Tulos: 100,0   Paras tulos: 100,0"));
}

/// TALO across, with TIE and LUU down from its first and third letters.
Harjoitustietue comb()
{
    const auto word = [](const char* text, const char* clue) {
        return Harjoituskohde{.Osat = {{.Sana = text, .Selite = clue}}};
    };
    return {.Tyyppi = "Ristikko",
            .Ristikon_asettelu = "0;TALO;0;1;1;0;0;0\n1;TIE;0;1;1;1;0;1\n2;LUU;0;3;1;1;0;2\n",
            .Kielioppiaiheet = {{"6.3"}},
            .Harjoituskohteet = {word("talo", "koti"), word("tie", "kulkureitti"), word("luu", "koiran herkku")}};
}

TEST_F(Crossword, AWrongWordCostsItselfAndNotTheWordsThatCrossIt)
{
    openInKielivo(comb());
    // Items are numbered by the layout and not by the order of the words in the record, so each
    // item is looked up through the grid.
    const auto itemOf = [this](int word) { return score(model().Ruudukko().Sanan_kohta(word)); };
    // The four letters fill TALO and also put a wrong first letter into TIE and a wrong one into
    // LUU. Only the word that was typed is judged, hence one wrong answer and not three.
    journey->type("qqqq\n");
    EXPECT_THAT(info(), StartsWith("Tulos: 0,0   Paras tulos: 0,0   Yritykset: 0   1"));
    EXPECT_EQ(itemOf(0).Virheet, 1);
    EXPECT_EQ(itemOf(1).Virheet, 0) << "TIE was never tried";
    EXPECT_EQ(itemOf(2).Virheet, 0) << "LUU was never tried";

    // Three words share the 100 points, so one wrong try costs its share of 33.3 and leaves the
    // other two words whole.
    const double cost = 100.0 / 3 * wrongShare();
    journey->type("talo\n");
    pupil->solve();
    EXPECT_THAT(info(), HasSubstr("Yritykset: 3   1"));
    journey->clickBar(Palkkiosa::Palaa);
    closeFront();
    journey->wait(10'000);
    EXPECT_NEAR(best(81), 100 - cost, 0.01) << "one wrong try of one written word of three costs only its own share";
}

TEST_F(Crossword, KeysReachTheGrid)
{
    openInKielivo(corner());
    // The rows form one path, each starting where the one before it ended. End leads to (4, 0)
    // while the direction is across, but to (0, 4) after Down has turned it. Ctrl+A, Ctrl+C and
    // Escape leave the cursor in place, whereas Ctrl+S and Ctrl+O write ß and Œ and so move it by
    // one.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint cell;
    } moves[] = {{Qt::Key_End, {}, {4, 0}},
                 {Qt::Key_Left, Qt::KeypadModifier, {3, 0}},
                 {Qt::Key_Home, {}, {0, 0}},
                 {Qt::Key_Down, {}, {0, 1}},
                 {Qt::Key_Up, Qt::ControlModifier, {0, 0}},
                 {Qt::Key_End, {}, {0, 4}},
                 {Qt::Key_Tab, {}, {0, 0}},
                 {Qt::Key_A, Qt::ControlModifier, {0, 0}},
                 {Qt::Key_C, Qt::ControlModifier, {0, 0}},
                 {Qt::Key_Escape, {}, {0, 0}},
                 {Qt::Key_S, Qt::ControlModifier, {1, 0}},
                 {Qt::Key_O, Qt::ControlModifier, {2, 0}}};
    for (const auto& move : moves) {
        journey->key(move.key, move.modifiers);
        EXPECT_EQ(model().Nykyinen_ruutu(), move.cell) << "step " << &move - moves;
    }
    journey->type("ä");
    // A composed letter arrives as an input method event and not as a key press, so it is sent
    // straight to the object in focus. It must end up in the grid as a capital, like the typed ä.
    journey->act([] {
        QInputMethodEvent deadKey;
        deadKey.setCommitString("é");
        QApplication::sendEvent(QApplication::focusObject(), &deadKey);
    });
    EXPECT_EQ(model().Ruudukko().Kirjoitettu(0), "ßŒÄÉ");
    // The cursor stands on the empty fifth cell. Backspace steps back and clears the É, Left goes
    // to the Ä, and Delete clears it where it stands, which leaves the first two letters.
    journey->key(Qt::Key_Backspace);
    journey->key(Qt::Key_Left);
    journey->key(Qt::Key_Delete);
    EXPECT_EQ(model().Ruudukko().Kirjoitettu(0), "ßŒ");
    journey->key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(model().Väärät_vastaukset(), 1) << "the word that the wrong letters were typed along";
}

TEST_F(Crossword, PicturesChooseWordsAndEveryOpeningIsNew)
{
    start(Ohjelma::Kielivo);
    journey->openExercise(80);
    journey->wait(1);
    ASSERT_TRUE(journey->find<frmPalaute>());
    journey->screenshot("crossword-help");
    pupil.emplace(*journey);
    const Kuvapaikat& places = pupil->window().Paikat();
    const auto firstLayout = model().Ruudukko().Kirjainruudut();
    // Some words must be without a picture slot, or the step back to the last word further down
    // would not have to take a slot from another word.
    ASSERT_GT(model().Sanoja(), sizeOf(places.Sanat()));
    EXPECT_EQ(places.Kehystetty(), 0);

    pupil->solveWord();
    journey->speakers.takeClips();
    // The slots still hold the words in their order, so slot 7 leads to word 7. That word is
    // unsolved, and its picture therefore makes no sound; the picture of the solved word 0 plays
    // its clip below.
    journey->click(pupil->board(), layout().Kuvapaikat[7].Kuva.center());
    EXPECT_EQ(model().Nykyinen_sana(), 7);
    EXPECT_EQ(tooltipAt(layout().Kuvapaikat[7].Kuva.center()), "Vihje: " + model().Sana(7).Vihje);
    EXPECT_THAT(journey->speakers.played, IsEmpty());
    journey->type("xy\n");
    journey->screenshot("crossword-pictures");

    journey->click(pupil->board(), layout().Kuvapaikat[0].Kuva.center());
    EXPECT_THAT(journey->speakers.takeClips(), ElementsAre(model().Sana(0).Tiedot.Numero));
    // From word 0 the step back wraps round to the last word, which has no slot yet. It takes over
    // slot 0, whose word is solved, and the frame stays there.
    journey->key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(places.Sanat().front(), model().Sanoja() - 1);
    EXPECT_EQ(places.Kehystetty(), 0);

    journey->clickBar(Palkkiosa::Palaa);
    closeFront();
    EXPECT_NE(open(80).model().Ruudukko().Kirjainruudut(), firstLayout);
}

TEST_F(Crossword, TooltipsAndTheExtraHint)
{
    Harjoitustietue record = corner();
    record.Harjoituskohteet[1].Osat[0].Vihje = "ihmisen paras ystävä";
    // A1 runs across through the last A of KOIRA, at column 1 and row 5 of the layout, which makes
    // (0, 4) a crossing with two clues.
    record.Harjoituskohteet.push_back({.Osat = {{.Sana = "A1", .Selite = "tie"}}});
    record.Ristikon_asettelu += "2;A1;0;1;5;0;0;2\n";
    record.Harjoituskohteet.push_back({.Osat = {{.Sana = "x"}}}); // never placed, so the generator cannot succeed
    openInKielivo(record, 80);

    // Four kinds of cell are hovered in turn: one of the current word, one of another word, the
    // crossing, which names both directions, and one without a letter, which has no tip.
    EXPECT_EQ(tooltipAt(pupil->centre({2, 0})), "Ratkaise kohta!");
    EXPECT_EQ(tooltipAt(pupil->centre({0, 2})), "haukkuu");
    EXPECT_EQ(tooltipAt(pupil->centre({0, 4})), "Pystysanan vihje: haukkuu Vaakasanan vihje: tie");
    EXPECT_EQ(tooltipAt(pupil->centre({2, 2})), "");

    pupil->solveWord();
    EXPECT_EQ(tooltipAt(pupil->centre({2, 0})), "Kuuntele ratkaistu kohta klikkaamalla sitä hiirellä.");
    // The extra hint holds the info line for 6000 ms, so it is still there at 5999 and gone one
    // millisecond later. The permanent text carries the result meanwhile: one of the three placed
    // words gives 33.3.
    journey->wait(5999);
    EXPECT_EQ(info(), "  Lisävihje: ihmisen paras ystävä");
    EXPECT_THAT(journey->toolbar().Pysyvä_infoteksti().toStdString(), HasSubstr("33,3"));
    journey->wait(1);
    EXPECT_THAT(info(), StartsWith("Tulos: 33,3"));
}

TEST_F(Crossword, ATestShowsNoExtraHint)
{
    Harjoitustietue record = corner();
    record.Harjoituskohteet[0].Osat[0].Vihje = "kolme kirjainta: KIS";
    record.Harjoituskohteet[1].Osat[0].Vihje = "ihmisen paras ystävä";
    start(Ohjelma::Kielivo);
    // The test mode is switched on before the exercise is opened, so it already applies to the
    // hint of the first word.
    journey->changeOptions([](Oppilasasetukset& options) { options.Testitila = true; });
    replace(81, record);
    open(81);
    journey->wait(1000);
    EXPECT_THAT(info(), Not(HasSubstr("Lisävihje")));
    pupil->solveWord();
    EXPECT_THAT(info(), Not(HasSubstr("Lisävihje"))) << "nor for the next word";
    EXPECT_THAT(info(), StartsWith("Tulos:"));
}

TEST_F(Crossword, AidsWorkWithoutPicturesAndCostOnTheWord)
{
    openInKielivo(corner(), 80);
    EXPECT_THAT(popupOf({3, 0}), ElementsAre("Kuuntele sana", "Sanasto", "Kielioppiaiheet", "Apunäyttö"));
    // A right click on a cell of the current word opens the popup and leaves the cursor where it
    // was.
    EXPECT_EQ(model().Nykyinen_ruutu(), QPoint(0, 0));
    pupil->click({3, 0}, Qt::RightButton);
    journey->choosePopupEntry(journey->popupEntries().filter("Lyhyet ja pitkät").value(0));
    EXPECT_THAT(journey->takeReaderCommands(), Contains("open=5.1"));

    pupil->click({0, 3});
    journey->clickBar(Palkkiosa::Oppikirja);
    // KOIRA has no topic of its own, so the menu offers none for the item.
    EXPECT_THAT(journey->popupEntries().filter("Tehtäväkohdan"), IsEmpty());
    journey->key(Qt::Key_Escape);
    journey->clickBar(Palkkiosa::Apuohje);
    ASSERT_TRUE(journey->find<frmApu>());
    EXPECT_THAT(journey->get<TextView>().document().toPlainText().toStdString(), HasSubstr("koira"));
    closeFront();
    // The help names the word but writes nothing into the grid. It is counted for the exercise and
    // for KOIRA alone, and halves that word's value from 50 to 25.
    EXPECT_EQ(model().Ruudukko().Kirjoitettu(1), "");
    EXPECT_EQ(score(0).Apunäytöt, 1);
    EXPECT_EQ(score(1).Apunäytöt, 0); // the corner's across word
    EXPECT_FLOAT_EQ(score(2).Arvo, 25);

    // The space skips a cell, yet the look-up below gets the typed letters joined, as "ki".
    journey->type("k i");
    journey->click(pupil->board(), layout().Vihjerivi.center());
    EXPECT_THAT(journey->speakers.takeClips(), ElementsAre(2));
    EXPECT_EQ(score(0).Kuuntelut, 1);
    pupil->click({0, 3}, Qt::RightButton);
    journey->choosePopupEntry("Sanasto");
    EXPECT_THAT(lookUps, ElementsAre("ki"));
    EXPECT_EQ(score(0).Sanakirjat, 1);

    // From here on neither the clue nor a double click on an unsolved word may sound. A solved
    // word still plays when clicked, and that is not counted as a listening, so the count stays at
    // 1.
    journey->changeOptions([](Oppilasasetukset& options) { options.Testitila = true; });
    journey->click(pupil->board(), layout().Vihjerivi.center());
    journey->doubleClick(pupil->board(), pupil->centre({3, 0}));
    EXPECT_THAT(journey->speakers.played, IsEmpty());
    pupil->solveWord();
    journey->speakers.takeClips();
    pupil->click({3, 0});
    EXPECT_THAT(journey->speakers.takeClips(), ElementsAre(1));
    EXPECT_EQ(score(0).Kuuntelut, 1);
}

TEST_F(Crossword, AnUnusableExerciseIsReportedAndLeft)
{
    start(Ohjelma::Kielivo);
    Harjoitustietue wrongType = corner();
    wrongType.Tyyppi = "yhdistely";
    Harjoitustietue noLayout = corner();
    // Without a stored layout nothing is left to fall back on, because the generator cannot join
    // these two words for Kielivo.
    noLayout.Ristikon_asettelu.clear();
    for (const auto& [record, reason] : {std::pair{wrongType, "Tehtävän tietorakenteen täyttäminen epäonnistui."},
                                         {noLayout, "Sanoista ei saatu muodostettua ristikkoa."}}) {
        replace(81, record);
        journey->openExercise(81);
        EXPECT_EQ(journey->window()->windowTitle(), "Virhe!");
        EXPECT_EQ(journey->messageText(),
                  QString("Tehtävän latauksessa tapahtui virhe!\nTehtävää ei voida käynnistää.\n\nVirhe: ") + reason);
        closeFront();
        EXPECT_FALSE(journey->services().harjoitus.Harjoitus_käynnissä);
    }
}

TEST_F(Crossword, SteppingBuildsTheViewAnewAndStoresUnderTheExerciseShown)
{
    start(Ohjelma::Kielivo);
    open(83);
    EXPECT_EQ(model().Sanoja(), 10);
    journey->type("x\n");
    journey->screenshot("crossword-stored");
    // Stepping back leads from 83 to 82 in the same window. The wrong answer given in 83 must not
    // follow, and the full score must be stored for 82 while 83 stays at 0.
    journey->act([this] { pupil->window().ppEdellinenharjoitus(); });
    EXPECT_EQ(model().Väärät_vastaukset(), 0);
    journey->changeOptions([](Oppilasasetukset& options) { options.Taustojen_vaalennus = false; });
    pupil->solve();
    journey->screenshot("crossword-dark");
    journey->clickBar(Palkkiosa::Palaa);
    closeFront();
    EXPECT_NEAR(best(82), 100, 0.01);
    EXPECT_EQ(best(83), 0);

    open(81);
    EXPECT_FALSE(pupil->window().Paikat().Kehystetty());
    // Steps forward to the first exercise with pictures, where slot 0 is framed. The limit of ten
    // ends the loop if none turns up, and the check after it then fails.
    for (int step = 0; step < 10 && !model().Ruudukko().Kuvallinen(); ++step)
        journey->act([this] { pupil->window().ppSeuraavaharjoitus(); });
    EXPECT_EQ(pupil->window().Paikat().Kehystetty(), 0);
}

TEST_F(Crossword, TarinvoIsSilentAndOffersItsTerms)
{
    start(Ohjelma::Tarinvo);
    open(81);
    pupil->solveWord();
    journey->click(pupil->board(), layout().Vihjerivi.center());
    journey->screenshot("crossword-tarinvo");

    const Sanataulukon_rivi first = model().Sana(0);
    EXPECT_THAT(popupOf(first.Alku), ElementsAre("Termistö", "Oppikirjan aiheet", "Apunäyttö"));
    // Looks for a cell that belongs to word 0 alone. On a crossing the click could choose the
    // other word. The result is dereferenced unchecked, so word 0 of this exercise has to run down
    // and have such a cell.
    const auto alone = std::ranges::find_if(model().Ruudukko().Kirjainruudut(), [&](QPoint cell) {
        return model().Ruudukko()[cell].Pystysana == 0 && !model().Ruudukko()[cell].Vaakasana;
    });
    pupil->click(*alone);
    journey->clickBar(Palkkiosa::Termistö);
    EXPECT_THAT(lookUps, ElementsAre(first.Tiedot.Sana));
    journey->clickBar(Palkkiosa::Apuohje);
    journey->screenshot("crossword-item-help");
    closeFront();
    EXPECT_EQ(journey->services().oppilas.Tiedot().Apunäyttökerrat, 2) << "the word's item, and the count of its own";

    pupil->solve();
    // No button of the bar is pressed: after the wait, closing the front window is enough to leave
    // the finished crossword and have its result stored.
    journey->wait(3000);
    closeFront();
    EXPECT_FALSE(journey->find<frmIsoristikko>());
    EXPECT_GT(best(81), 0);
    EXPECT_THAT(journey->speakers.played, IsEmpty());
}

TEST_F(Crossword, MettisetTilesJoinsItsCluesAndHasNoTopics)
{
    journey.emplace(Ohjelma::Mettiset);
    // Does the work of start() by hand, because the tiles have to be installed between creating
    // the journey and signing in.
    installTiles(*journey, 33);
    journey->signIn();
    journey->workbook().arviointi().apu.Alakoulun_paikka.Valittu_luokka = 3; // the help is not read aloud
    replace(81, {.Harjoituskohteet = {{.Osat = {{.Sana = "kissa", .Vihje = "lemmikki", .Selite = "naukuu"}},
                                       .Kielioppiaiheet = {{"5.1"}}}}});
    open(81);
    journey->key(Qt::Key_C, Qt::ControlModifier);
    journey->screenshot("crossword-mettiset");
    EXPECT_EQ(model().Ruudukko().Kirjoitettu(0), "Ç");
    // The tile's clue joins Selite, with a capital first letter, and Vihje.
    EXPECT_EQ(model().Sana(0).Vihje, "Naukuu  -  lemmikki");
    const QImage shown = pupil->board().grab().toImage();
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(0xccffcc));
    EXPECT_EQ(shown.pixelColor(layout().Pohja.left() + 1, 1), QColor(0xffffcc));

    EXPECT_EQ(tooltipAt(pupil->centre({0, 3})), journey->services().viestit.Hae_viesti(122));
    EXPECT_EQ(journey->infoText(), journey->services().viestit.Hae_viesti(123));
    EXPECT_THAT(popupOf({0, 3}), ElementsAre("Kuuntele sana", "Apunäyttö"));
    // The only word runs down, and the Ç has moved the cursor to its second cell. The popup at (0,
    // 3) leaves it there. The topic 5.1 in the record adds no entry to that popup.
    EXPECT_EQ(model().Nykyinen_ruutu(), QPoint(0, 1));
    journey->act([&] { pupil->window().ppExit(); });
    EXPECT_FALSE(journey->exitCode());

    // An empty record has no words to build from. The failure must reach both the pupil and the
    // log, and the log only once.
    replace(81, {});
    journey->openExercise(81);
    EXPECT_EQ(journey->messageText(), "Ristikkoharjoitusta ei saatu ladattua.");
    EXPECT_TRUE(journey->loggedOnce("Ristikkoharjoitusta ei saatu ladattua."))
        << journey->logLines().join(u'\n').toStdString();
}

} // namespace
} // namespace orvi
