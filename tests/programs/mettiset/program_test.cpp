#include "framework/content/exercise_types.h"
#include "framework/toolbar/info_text.h"
#include "platform/base/files.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/units.h"
#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/games/memory_window.h"
#include "programs/mettiset/games/which_one_window.h"
#include "programs/mettiset/menu/board.h"
#include "programs/mettiset/menu/catalogue.h"
#include "programs/mettiset/report_windows.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"
#include "support/pdf_printing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QToolTip>

#include <gmock/gmock.h>

#include <set>

namespace orvi {
namespace {

// A type of Mettiset's column of the table without a window opens nothing. The triple and the dialogue run as the
// types of their rows, and the first word test, "Tutustuminen", opens the picture words' window from the word tests:
// they are the only ones.
TEST(MettisetStart, EachTypeOfTheProgramOpensByTheNameOfItsRow)
{
    BoardJourney journey;
    journey.signIn();
    const Harjoitustyypit& ikkunat = journey.workbook().harjoitukset().tyypit;
    QStringList ilman_ikkunaa;
    for (const auto& rivi : Harjoitustyyppien_taulu)
        if (rivi.Mettiset > 0 && !ikkunat.Hae(rivi.Nimiteksti()))
            ilman_ikkunaa << rivi.Nimiteksti();
    EXPECT_EQ(ilman_ikkunaa, QStringList({"Tripla", "Tutustuminen", "Dialogi"}));
}

TEST(MettisetStart, AMissingOrDamagedTableEndsTheStartNamingIt)
{
    const struct {
        const char* file;
        bool damaged;
        const char* message;
    } cases[] = {{"Data/sanasto1.dic", false, "puuttuu ohjelman sanasto: \"SANASTO1.DIC\""},
                 {"Data/LX.ppd", false, "puuttuu tiedosto: LX.ppd."},
                 {"Data/zad.KT", true, "Tiedosto zad.KT voi olla varattu tai vioittunut."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        BoardJourney journey;
        EXPECT_THAT(journey.startWithout(c.file, c.damaged).toStdString(), testing::HasSubstr(c.message));
        journey.clickButton("OK");
        EXPECT_EQ(journey.exitCode(), 1);
    }
}

TEST(MettisetMenu, TheGradeIsKeptWithThePupilAcrossASignIn)
{
    BoardJourney journey;
    journey.signIn();
    EXPECT_EQ(journey.menu().Valittu_luokka(), 1);
    EXPECT_EQ(journey.menu().Aloitus().Luettelo().jaksot.size(), 3u);

    journey.click(journey.menu().Aloitus().Luokkanappi(3));
    EXPECT_EQ(journey.menu().Valittu_luokka(), 3);
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.popupEntries(), (QStringList{"Palaa kirjautumisnäyttöön", "Poistu ohjelmasta"}));
    journey.choosePopupEntry("Palaa kirjautumisnäyttöön");
    journey.signIn();
    EXPECT_EQ(journey.menu().Valittu_luokka(), 3);
}

TEST(MettisetMenu, ClickingTheGradeOnShowLeavesTheStartScreenAsItIs)
{
    BoardJourney journey;
    journey.signIn();
    journey.click(journey.menu().Aloitus().Jaksonappi(3));
    ASSERT_EQ(journey.menu().Valittu_jakso(), 3);
    journey.clickBar(Palkkiosa::Palaa);
    ASSERT_TRUE(journey.menu().Aloitus().isVisible());

    journey.click(journey.menu().Aloitus().Luokkanappi(1));
    EXPECT_EQ(journey.menu().Valittu_jakso(), 3) << "the screen was built anew";
    journey.click(journey.menu().Aloitus().Luokkanappi(2));
    EXPECT_EQ(journey.menu().Valittu_luokka(), 2);
    EXPECT_EQ(journey.menu().Valittu_jakso(), 1);
}

// The grade buttons stretch their pictures, which carry the grade's name: drawn in about the buttons' own shape on
// wide and on square screens, the letters are not squashed.
TEST(MettisetMenu, TheGradeButtonsPicturesHaveAboutTheShapeOfTheButtons)
{
    BoardJourney journey;
    journey.signIn();
    const QImage picture = journey.services().kuvat.Kuva("Lbtns.ozz", 2);
    ASSERT_FALSE(picture.isNull());
    const double shape = double(picture.width()) / picture.height();
    for (const QSize screen :
         {QSize(1920, 990), QSize(1280, 625), QSize(1024, 650), QSize(960, 470), QSize(512, 330)}) {
        journey.act([&] { journey.menu().Aloitus().resize(screen); });
        const QRectF face = journey.menu().Aloitus().Luokkanappi(1).Malli().Kuvan_alue();
        EXPECT_NEAR(shape / (face.width() / face.height()), 1, 0.2) << screen.width() << " x " << screen.height();
    }
}

TEST(MettisetMenu, BackLeadsFromTheBoardToTheStartScreenAndWithoutSignInOut)
{
    BoardJourney journey;
    journey.setIni("Kirjautuminen", "0");
    journey.signIn();
    journey.openSection(1, 2);
    EXPECT_EQ(journey.menu().Kulku().näkymä, Valikon_kulku::Näkymä::Jakso);
    EXPECT_EQ(journey.menu().Harjoitusnumero(1), 21);
    EXPECT_TRUE(journey.menu().Jakso().isVisible());

    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.menu().Kulku().näkymä, Valikon_kulku::Näkymä::Aloitus);
    EXPECT_TRUE(journey.menu().Aloitus().isVisible());
    journey.wait(1500);
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.exitCode(), 0);
}

// A child's run of quick clicks on the close button leaves the exercise and the board and stops on the start screen;
// a click there after a pause ends the program.
TEST(MettisetMenu, QuickClicksOnTheCloseButtonStopOnTheStartScreen)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    journey.openBoardExercise(2);
    ASSERT_FALSE(journey.onMenu());
    for (int napautus = 0; napautus < 6; ++napautus) {
        journey.clickBar(Palkkiosa::Sulje);
        journey.wait(300);
    }
    EXPECT_FALSE(journey.exitCode());
    EXPECT_EQ(journey.menu().Kulku().näkymä, Valikon_kulku::Näkymä::Aloitus);
    EXPECT_TRUE(journey.menu().Aloitus().isVisible());

    journey.wait(1500);
    journey.clickBar(Palkkiosa::Sulje);
    EXPECT_EQ(journey.exitCode(), 0);
}

TEST(MettisetMenu, TheReportButtonShowsTheDiplomaAndTheSettingsButtonTheGradesContents)
{
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing);
        BoardJourney journey;
        journey.setIni("Tulostus", printing ? "1" : "0");
        journey.signIn();
        journey.clickBar(Palkkiosa::Raportti);
        const auto& diploma = journey.get<frmTodistus>();
        EXPECT_TRUE(diploma.Sivu().isValid());
        EXPECT_EQ(journey.window()->findChildren<QAbstractButton*>().size(), printing ? 2 : 1)
            << "Close, and Print when printing is allowed";
        journey.key(Qt::Key_Escape);

        journey.click(journey.menu().Aloitus().Luokkanappi(2));
        journey.clickBar(Palkkiosa::Asetukset);
        const QString contents = journey.get<frmOhjelmaInfo>().findChild<TextView*>()->document().toPlainText();
        EXPECT_THAT(contents.toStdString(), testing::HasSubstr("Toinen luokka  -  Aakkoset"));
        EXPECT_THAT(contents.toStdString(), testing::HasSubstr("( 61) Aakkosjärjestys (Aukko)"));
        EXPECT_FALSE(contents.contains(u'<')) << "no placeholder is left";
        EXPECT_EQ(journey.window()->findChildren<QAbstractButton*>().size(), printing ? 2 : 1);
        journey.key(Qt::Key_Escape);
    }
}

// The printed sheet is the diploma as the screen shows it, filling the page: its picture's frame, and the name in
// the upper middle.
TEST(MettisetMenu, ThePrintedDiplomaFillsItsPageAsOnTheScreen)
{
    BoardJourney journey;
    journey.setIni("Tulostus", "1");
    journey.signIn();
    journey.clickBar(Palkkiosa::Raportti);
    const QImage screen = journey.get<frmTodistus>().grab(journey.get<frmTodistus>().Sivu()).toImage();
    journey.clickButton("Tulosta");
    printToPdf(journey, journey.path("kunniakirja.pdf"));
    const QImage page = pdfPageImage(journey.path("kunniakirja.pdf"), 1, 40);
    ASSERT_FALSE(page.isNull());
    page.save(QT_TESTCASE_BUILDDIR "/../screens/mettiset-diploma-printed.png");
    EXPECT_NEAR(double(page.width()) / page.height(), 210 / 297.0, 0.01) << "an A4 sheet";

    // Compared at the same size, the printed page and the screen's agree nearly everywhere.
    const QImage a = page.scaled(60, 85, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = screen.scaled(60, 85, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            differ +=
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 90;
        }
    EXPECT_LT(differ, a.width() * a.height() / 20);
}

// The menu from the keyboard: a number picks the section or exercise, the arrows move on, Enter opens, F1 is the
// screen help and Esc goes back.
TEST(MettisetMenu, TheMenuCanBeUsedFromTheKeyboard)
{
    BoardJourney journey;
    journey.signIn();
    journey.type("2");
    EXPECT_TRUE(journey.menu().Aloitus().Jaksonappi(2).hasFocus());
    journey.key(Qt::Key_Right);
    EXPECT_TRUE(journey.menu().Aloitus().Jaksonappi(3).hasFocus());
    journey.key(Qt::Key_Left);
    journey.key(Qt::Key_Return);
    ASSERT_EQ(journey.menu().Kulku().näkymä, Valikon_kulku::Näkymä::Jakso);
    EXPECT_EQ(journey.menu().Valittu_jakso(), 2);
    EXPECT_TRUE(journey.menu().Jakso().Nappi(1).hasFocus());
    EXPECT_THAT(journey.infoText().toStdString(), testing::HasSubstr("Harjoitus: "))
        << "the focus shows as the pointer does";

    const int k = journey.boardButton(24);
    ASSERT_GT(k, 0);
    journey.type(QString::number(k));
    EXPECT_TRUE(journey.menu().Jakso().Nappi(k).hasFocus());
    journey.key(Qt::Key_Space);
    journey.wait(0);
    EXPECT_FALSE(journey.onMenu()) << "the exercise opened";
    EXPECT_EQ(journey.services().harjoitus.Harjoituksen_numero, 24);
    ASSERT_TRUE(journey.returnToBoard());

    journey.key(Qt::Key_F1);
    EXPECT_FALSE(journey.onMenu()) << "the screen help is in front";
    journey.key(Qt::Key_Escape);
    ASSERT_TRUE(journey.onMenu());
    journey.key(Qt::Key_Escape);
    EXPECT_EQ(journey.menu().Kulku().näkymä, Valikon_kulku::Näkymä::Aloitus);
    EXPECT_TRUE(journey.menu().Aloitus().Jaksonappi(2).hasFocus()) << "back on the section it came from";
}

TEST(MettisetMenu, FiveGoodResultsOpenTheInfoFlashWhichReadsItsTextFromTheSlidersSentenceToTheEnd)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    EXPECT_TRUE(journey.menu().Jakso().Tietoisku().isHidden());
    auto& results = journey.services().oppilas.Tiedot();
    for (const int number : {1, 2, 3, 4, 5}) {
        results.Harjoitustulokset[number][0] = 80;
        results.Suorituskerrat[number] = 1;
    }
    journey.clickBar(Palkkiosa::Palaa);
    journey.openSection(1, 1);
    ASSERT_TRUE(journey.menu().Jakso().Tietoisku().isVisible());

    journey.click(journey.menu().Jakso().Tietoisku());
    auto& flash = journey.menu().Tietoisku();
    ASSERT_TRUE(flash.isVisible());
    EXPECT_TRUE(flash.Teksti().document().toPlainText().startsWith("\nSuomen aakkosissa on 29 kirjainta."));
    EXPECT_EQ(flash.Kohta().maximum(), 4) << "its sentences";
    journey.screenshot("info-flash");
    EXPECT_EQ(journey.toolbar().Tila().Elementti(Palkkiosa::Sulje).Vihje, "Poistu tietoiskusta");

    journey.act([&] { flash.Kohta().setValue(3); });
    journey.speakers.played.clear();
    journey.click(flash.Soita());
    ASSERT_EQ(journey.speakers.played.size(), 1U);
    const int fromThird = journey.speakers.played.front().lengthMs;
    EXPECT_EQ(journey.speakers.takeNames(), QStringList{"zad_TI#4100003"}) << "one stretch to the text's end";
    // The slider follows the speech from the start, which reads the whole text; read to its end, Play reads it
    // again, but with the slider dragged to its end it reads nothing.
    journey.act([&] { flash.Kohta().setValue(0); });
    journey.click(flash.Soita());
    ASSERT_EQ(journey.speakers.played.size(), 1U);
    EXPECT_GT(journey.speakers.played.front().lengthMs, fromThird);
    EXPECT_EQ(journey.speakers.takeNames(), QStringList{"zad_TI#4100001"});
    journey.wait(12'000);
    EXPECT_GT(flash.Kohta().value(), 1);
    journey.wait(60'000);
    EXPECT_EQ(flash.Kohta().value(), 0);
    journey.click(flash.Soita());
    EXPECT_EQ(journey.speakers.takeNames(), QStringList{"zad_TI#4100001"});
    journey.click(flash.Pysäytä());
    journey.act([&] { flash.Kohta().setValue(4); });
    journey.speakers.takeNames();
    journey.click(flash.Soita());
    EXPECT_TRUE(journey.speakers.takeNames().isEmpty());

    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_TRUE(journey.menu().Jakso().isVisible());
    EXPECT_EQ(journey.menu().Kulku().näkymä, Valikon_kulku::Näkymä::Jakso);
}

// A picture in a fill-in text stands well above its line, so that a child who cannot read yet can tell what it shows.
TEST(MettisetMenu, PicturesInAGapTextAreLargeEnoughToTell)
{
    BoardJourney journey;
    journey.signIn();
    journey.openNumbered(1, 1, 5);
    const TextView* text = journey.window()->findChild<TextView*>();
    ASSERT_NE(text, nullptr);
    int pictures = 0;
    for (QTextBlock block = text->document().begin(); block.isValid(); block = block.next()) {
        double textSize = 0;
        std::vector<double> heights;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                heights.push_back(format.toImageFormat().height());
            else
                textSize = std::max(textSize, format.fontPointSize());
        }
        for (const double height : heights)
            EXPECT_GE(height, 2.5 * textSize);
        pictures += sizeOf(heights);
    }
    EXPECT_EQ(pictures, 4);
}

// The youngest pupils hear all of the screen help: the exercise's own words and those of its kind. Spoken at less
// than 400 ms a word, a clip of its own words alone falls short.
TEST(MettisetMenu, TheScreenHelpIsHeardWhole)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    journey.speakers.played.clear();
    journey.click(journey.menu().Jakso().Nappi(journey.boardButton(3)));
    journey.wait(0);
    ASSERT_EQ(journey.window()->windowTitle(), " Näytön ohje");
    const TextView* text = journey.window()->findChild<TextView*>();
    ASSERT_NE(text, nullptr);
    const QString shown = text->document().toPlainText();
    EXPECT_TRUE(shown.contains("puuttuva kirjain")) << shown.toStdString();
    const auto words = shown.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size();
    ASSERT_EQ(journey.speakers.played.size(), 1U);
    EXPECT_GE(journey.speakers.played.front().lengthMs, 400 * words) << shown.toStdString();
}

// Where an exercise's own help says what the message of its kind says, the screen shows it once.
TEST(MettisetMenu, TheScreenHelpSaysNothingTwice)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    journey.click(journey.menu().Jakso().Nappi(journey.boardButton(7)));
    journey.wait(0);
    ASSERT_EQ(journey.window()->windowTitle(), " Näytön ohje");
    const QString shown = journey.window()->findChild<TextView*>()->document().toPlainText();
    EXPECT_EQ(shown.count(journey.services().viestit.Hae_viesti(520)), 1) << shown.toStdString();
}

// A child hears one instruction: the line of a kind that an exercise's own words say again in other words is left
// out, as the spoken help made by the same rule leaves it out; a line that says what they leave out stays.
TEST(MettisetMenu, TheScreenHelpSaysNoInstructionTwiceInOtherWords)
{
    BoardJourney journey;
    journey.signIn();
    const struct {
        int grade, section, number;
        const char* left;
        const char* kept;
    } cases[] = {
        {1, 2, 25, "Katso isoa kuvaa. Vedä sanakortti oikean numeron päälle.", "kortti ja numero muuttuvat"},
        {2, 6, 178, "Katso isoa kuvaa. Vedä sanakortti oikean numeron päälle.", "kortti ja numero muuttuvat"},
        {2, 2, 85, "Kuuntele lause. Kirjoita se ja paina Enter.", "Kun olet kirjoittanut lauseen, paina Enter."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        journey.openSection(c.grade, c.section);
        const int button = journey.boardButton(c.number);
        ASSERT_NE(button, 0);
        journey.click(journey.menu().Jakso().Nappi(button));
        journey.wait(0);
        // Where the help does not come up by itself, the bar's button brings it.
        if (journey.window()->windowTitle() != " Näytön ohje")
            journey.clickBar(Palkkiosa::NäytönOhje);
        ASSERT_EQ(journey.window()->windowTitle(), " Näytön ohje");
        const QString shown = journey.window()->findChild<TextView*>()->document().toPlainText().simplified();
        EXPECT_FALSE(shown.contains(c.left)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.kept)) << shown.toStdString();
        journey.key(Qt::Key_Escape);
        ASSERT_TRUE(journey.returnToBoard());
        journey.clickBar(Palkkiosa::Palaa);
    }
}

// The line that the screen help adds for a kind holds for every exercise of it: a syllable dragged into a word is
// no word dragged onto a sentence.
TEST(MettisetMenu, TheScreenHelpOfAKindIsTrueOfEachExercise)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 2);
    journey.click(journey.menu().Jakso().Nappi(journey.boardButton(34)));
    journey.wait(0);
    ASSERT_EQ(journey.window()->windowTitle(), " Näytön ohje");
    const QString shown = journey.window()->findChild<TextView*>()->document().toPlainText();
    EXPECT_TRUE(shown.contains("Vedä tavu oikeaan sanaan")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Vedä sana")) << shown.toStdString();
}

// A section's hover text counts the exercises tried, whether or not they have a result yet.
TEST(MettisetMenu, ASectionsHoverTextCountsTheExercisesTried)
{
    BoardJourney journey;
    journey.signIn();
    auto& pupil = journey.services().oppilas.Tiedot();
    pupil.Harjoitustulokset[1][0] = 80;
    pupil.Jaksojen_tehdyt[Laske_osion_indeksi(journey.menu().Luokat(), 1, 1)] = 3;
    Näppäin& section = journey.menu().Aloitus().Jaksonappi(1);
    journey.hover(section, section.rect().center());
    const QString shown = journey.toolbar().Nykyinen_infoteksti();
    EXPECT_TRUE(shown.endsWith(Jakson_infoteksti(1, 3, "").section("Tehty", 1))) << shown.toStdString();
}

// A 0 is a result: an exercise finished with 0 is done, green on its board with its grade, and counts in the
// section's grade and count as on the diploma; a run left at 0 is tried and left, orange, and counts in neither.
TEST(MettisetMenu, AZeroIsAResultOnTheBoardInTheSectionsGradeAndCount)
{
    BoardJourney journey;
    journey.signIn();
    auto& pupil = journey.services().oppilas.Tiedot();
    // As the scoring keeps finished runs: 41 with 0, 42 with 100 and 43 with 92.9, the three of section 1.3 done.
    for (const auto& [number, result] : {std::pair{41, 0.0}, {42, 100.0}, {43, 92.9}}) {
        pupil.Suorituskerrat[number] = 1;
        pupil.Harjoitustulokset[number][0] = result;
    }
    pupil.Jaksojen_tehdyt[Laske_osion_indeksi(journey.menu().Luokat(), 1, 3)] = 3;

    // 50 is left at 0 after a wrong first try.
    journey.openNumbered(1, 3, 50);
    ASSERT_TRUE(tryWrongFirst(journey));
    ASSERT_TRUE(journey.returnToBoard());
    EXPECT_EQ(pupil.Suoritukset(50), 0);
    EXPECT_EQ(pupil.Pura_tulos(50), 0);
    EXPECT_TRUE(pupil.Harjoitustulokset.contains(50)) << "tried";
    journey.screenshot("mettiset-board-zero");

    Jaksovalikko& board = journey.menu().Jakso();
    const auto frame = [&](int number) {
        return board.Nappi(journey.boardButton(number)).Malli().Ominaisuudet().frameColor;
    };
    const QColor green(0, 192, 0), orange(255, 140, 0), red(255, 0, 0);
    EXPECT_EQ(frame(41), green) << "finished with 0";
    EXPECT_EQ(frame(42), green);
    EXPECT_EQ(frame(50), orange) << "left at 0";
    EXPECT_EQ(frame(51), red) << "never tried";
    const auto hovered = [&](int number) {
        Näppäin& button = board.Nappi(journey.boardButton(number));
        journey.hover(button, button.rect().center());
        return journey.toolbar().Nykyinen_infoteksti();
    };
    EXPECT_TRUE(hovered(41).endsWith(Muodosta_koodietuliite(u'v', 4) + "4")) << hovered(41).toStdString();
    EXPECT_TRUE(hovered(50).endsWith(Muodosta_koodietuliite(u'v', 4) + "-")) << hovered(50).toStdString();

    // (0 + 100 + 92.9) / 3 is 64: grade 7, of three done.
    journey.clickBar(Palkkiosa::Palaa);
    Näppäin& section = journey.menu().Aloitus().Jaksonappi(3);
    journey.hover(section, section.rect().center());
    EXPECT_EQ(journey.toolbar().Nykyinen_infoteksti(), Jakson_infoteksti(3, 3, "7"));
}

TEST(MettisetMenu, TheBoardsMemoryGameUsesUpAPlayOnlyWhenAPairWasFound)
{
    BoardJourney journey;
    journey.signIn();
    auto& pupil = journey.services().oppilas.Tiedot();
    for (int number = 1; number <= 10; ++number) {
        pupil.Harjoitustulokset[number][0] = 80;
        pupil.Suorituskerrat[number] = 1;
    }
    const int index = Laske_osion_indeksi(journey.menu().Luokat(), 1, 1);
    pupil.Muistipelejä_jäljellä[index] = 3;
    journey.openSection(1, 1);
    ASSERT_TRUE(journey.menu().Jakso().Muistipeli().isVisible());
    auto& help = journey.workbook().arviointi().apu.Alakoulun_paikka;
    const auto menuState = [&] { return journey.toolbar().Toiminnot().Valikon_tila(); };

    // Closed before a pair: the play is kept. The line under the game does not tell of the exercise last pointed at.
    Näppäin& first = journey.menu().Jakso().Nappi(1);
    journey.hover(first, first.rect().center());
    ASSERT_TRUE(journey.toolbar().Nykyinen_infoteksti().contains("Harjoitus"));
    journey.click(journey.menu().Jakso().Muistipeli());
    auto* game = journey.find<frmMuistipeli>();
    ASSERT_TRUE(game);
    EXPECT_FALSE(journey.toolbar().Nykyinen_infoteksti().contains("Harjoitus"))
        << journey.toolbar().Nykyinen_infoteksti().toStdString();
    journey.screenshot("mettiset-board-memory-start");
    EXPECT_TRUE(menuState().Muistipeli_auki);
    EXPECT_EQ(help.Ikkuna, Ohjeen_ikkuna::Erikoisikkuna::Muistipeli);
    EXPECT_EQ(game->Peli().Korttien_määrä(), 12) << "a block of six pairs of the section";
    journey.act([game] { game->ppPalaa(); });
    EXPECT_TRUE(journey.onMenu());
    EXPECT_FALSE(menuState().Muistipeli_auki);
    EXPECT_EQ(help.Ikkuna, Ohjeen_ikkuna::Erikoisikkuna::Ei_mikään);
    EXPECT_EQ(pupil.Muistipelejä_jäljellä[index], 3);

    // A found pair uses one up.
    journey.click(journey.menu().Jakso().Muistipeli());
    game = &journey.get<frmMuistipeli>();
    const int half = game->Peli().Korttien_määrä() / 2;
    for (const int card : {0, half}) {
        journey.click(*game, game->Kortin_alue(card).center());
        journey.wait(500);
    }
    journey.screenshot("mettiset-board-memory-pair");
    journey.act([game] { game->ppPalaa(); });
    EXPECT_EQ(pupil.Muistipelejä_jäljellä[index], 2);
    EXPECT_TRUE(journey.menu().Jakso().Muistipeli().isVisible());
}

TEST(MettisetMenu, TheTopicPickerAppliesOnlyAnAcceptedChoiceAndItsCloseSquareKeepsTheOldOne)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(2, 8);
    auto& page = journey.menu().Sanakokeet();
    auto& picker = journey.menu().Aihepiirit();
    // The menu is built anew at each sign-in.
    const auto testWords = [&journey] {
        auto& boxes = journey.menu().Sanakokeet();
        journey.click(boxes, toPixels(boxes.Ruutu(5)).center());
        journey.wait(0);
        const auto count = journey.services().harjoitus.Tietue.Harjoituskohteet.size();
        EXPECT_TRUE(journey.returnToBoard());
        return count;
    };
    const auto everything = testWords();

    const auto& viestit = journey.services().viestit;
    journey.hover(page, toPixels(page.Ruutu(0)).center());
    EXPECT_TRUE(journey.toolbar().Nykyinen_infoteksti().endsWith(viestit.Hae_viesti(560)));
    // The two buttons that lead on are framed quietly, not in the red of an error.
    EXPECT_NE(page.Aihepiirinappi().Malli().Ominaisuudet().frameColor, QColor(255, 0, 0));
    EXPECT_NE(picker.Hyväksy().Malli().Ominaisuudet().frameColor, QColor(255, 0, 0));
    journey.click(page.Aihepiirinappi());
    ASSERT_TRUE(picker.isVisible());
    journey.hover(picker.Pääaihepiiri(0), picker.Pääaihepiiri(0).rect().center());
    EXPECT_TRUE(journey.toolbar().Nykyinen_infoteksti().endsWith(viestit.Hae_viesti(568)))
        << journey.toolbar().Nykyinen_infoteksti().toStdString();
    EXPECT_FALSE(viestit.Hae_viesti(568).isEmpty());
    journey.click(picker.Pääaihepiiri(0));
    EXPECT_TRUE(picker.Alaluettelo_auki());
    EXPECT_TRUE(journey.toolbar().Nykyinen_infoteksti().endsWith(viestit.Hae_viesti(570)))
        << "the status line tells what the open sub-topics do: "
        << journey.toolbar().Nykyinen_infoteksti().toStdString();
    // The group's text keeps the blank that its line puts before it, so two blanks follow the colon.
    const QString otsikko = picker.Otsikko().CaptionText();
    EXPECT_TRUE(otsikko.startsWith("Pääaihepiiri:  ") && otsikko[15] != u' ') << otsikko.toStdString();
    EXPECT_TRUE(picker.Otsikko().CaptionText().endsWith(" - Vihreät ovat valittuja aihepiirejä"));
    journey.screenshot("mettiset-topic-picker-open");
    EXPECT_FALSE(journey.toolbar().Tila().Käytössä(Palkkiosa::Palaa)) << "the toolbar is empty while a topic is open";
    EXPECT_EQ(picker.Ala_aihepiiri(0).Tekstin_tausta(), QColor(0, 0x80, 0)) << "every sub-topic starts chosen";
    journey.click(picker.Ala_aihepiiri(0));
    EXPECT_EQ(picker.Ala_aihepiiri(0).Tekstin_tausta(), QColor(0xFF, 0x80, 0x80));
    journey.click(picker.Ala_aihepiiri(1));
    journey.click(picker.Ala_aihepiiri(2));
    journey.hover(picker.Hyväksy(), picker.Hyväksy().rect().center());
    EXPECT_TRUE(journey.toolbar().Nykyinen_infoteksti().endsWith("Palaa takaisin aihepiirivalikkoon."));
    journey.click(picker.Hyväksy());
    EXPECT_EQ(journey.messageText(), "Valitse vähintään yksi ala-aihepiiri!");
    journey.clickButton("OK");
    journey.click(picker.Ala_aihepiiri(0));
    journey.click(picker.Hyväksy());
    EXPECT_FALSE(picker.Alaluettelo_auki());
    EXPECT_EQ(picker.Pääaihepiiri(0).Tekstin_tausta(), QColor(0, 0x80, 0)) << "the topic in use stays green";
    EXPECT_EQ(picker.Pääaihepiiri(1).Tekstin_tausta(), QColor(0xFF, 0x80, 0x80));
    EXPECT_TRUE(journey.toolbar().Tila().Käytössä(Palkkiosa::Palaa));
    journey.clickBar(Palkkiosa::Palaa);
    ASSERT_TRUE(page.isVisible());
    EXPECT_EQ(testWords(), 8u) << "the pets alone";

    // The close square drops the marks and restores the toolbar; the choice made before holds.
    journey.click(page.Aihepiirinappi());
    journey.click(picker.Pääaihepiiri(1));
    journey.click(picker.Otsikko(), QPoint(picker.Otsikko().width() - 5, picker.Otsikko().height() / 2));
    EXPECT_FALSE(picker.Alaluettelo_auki());
    EXPECT_TRUE(journey.toolbar().Tila().Käytössä(Palkkiosa::Palaa));
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(testWords(), 8u);

    // The next pupil has the whole vocabulary again.
    journey.clickBar(Palkkiosa::Palaa);
    journey.clickBar(Palkkiosa::Palaa);
    journey.choosePopupEntry("Palaa kirjautumisnäyttöön");
    journey.signIn("Eero", "tähti");
    journey.openSection(2, 8);
    EXPECT_EQ(testWords(), everything);
}

} // namespace
} // namespace orvi
