#include "reader/navigation/navigation_panel.h"

#include "platform/richtext/text_view.h"
#include "reader/content/book.h"
#include "reader/content/reader_settings.h"
#include "reader/content/tabs.h"
#include "reader/recorded_messages.h"
#include "reader/sample_settings.h"
#include "reader/services/packages.h"
#include "reader/services/state_file.h"
#include "support/manual_clock.h"
#include "support/patience.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Message boxes that also accept the name a question offers.
struct Hyväksyvät_ilmoitukset : Kirjatut_ilmoitukset {
    QString Kysy_teksti(const QString& otsikko, const QString& kehote, const QString& oletus) override
    {
        Kirjatut_ilmoitukset::Kysy_teksti(otsikko, kehote, oletus);
        // Accepting the suggestion makes a new heading come out as "Otsikko 1" without any
        // prepared answer.
        return oletus;
    }
};

// One line per section, number first. The position in this list is the section's running number,
// shown after the § sign: 1.2 is the third line, hence § 3.
const QString Sisällys = "1 Sanaluokat\n1.1 Substantiivit\n1.2 Verbit\n2 Lauseet\n2.1 Subjekti\n";

/// The book window as the panel sees it: sections of plain text, one tab with its history.
class Kirjaikkuna_testiin : public Kirjan_ohjaus {
public:
    explicit Kirjaikkuna_testiin(Lukijan_ilmoitukset& ilmoitukset) : m_tila(ilmoitukset, m_kello) {}

    // The type needs its namespace here because the member function Kirja() below hides its name
    // inside the class.
    orvi::Kirja kirja{Aiheindeksi(Sisällys), "Su"};
    // Each text repeats its heading as a first line. The selections expected in the tests count
    // from there, so a changed heading moves them.
    std::map<QString, QString> tekstit = {
        {"1", "1 Sanaluokat\nSanat jaetaan sanaluokkiin."},
        {"1.1", "1.1 Substantiivit\nSubstantiivi nimeää asian: talo, koira ja äiti."},
        {"1.2", "1.2 Verbit\nVerbi kertoo tekemisestä. Apuverbi auttaa pääverbiä: hän on lukenut."},
        {"2", "2 Lauseet\nLause kertoo jotain."},
        {"2.1", "2.1 Subjekti\nVerbi taipuu subjektin mukaan."},
    };
    Välilehdet välilehdet;
    TextView teksti;
    std::vector<std::pair<int, int>> valinnat;
    std::vector<std::pair<QString, int>> näytetyt_laput;
    // Counts the calls that say the notes have changed, so a test can tell one change from none or
    // several.
    int muutoksia = 0;

    const orvi::Kirja& Kirja() const override { return kirja; }
    mKielen_tila& Tila() override { return m_tila; }
    // An unknown number changes nothing and gives false. Otherwise the view and the history are
    // both up to date before Pykälä_avattu(), so whatever it sets off reads the new section and
    // not the previous one.
    bool Avaa_pykälä(const QString& numero, const QString& paikka) override
    {
        if (!Näytä_pykälä(numero))
            return false;
        // A heading inside a section is kept after a # sign, as in "1.1#Yksikkö ja monikko".
        // Avaa() cuts that part off again to find the section.
        välilehdet.Historia().Lisää_historiaan(paikka.isEmpty() ? numero : numero + u'#' + paikka);
        Pykälä_avattu();
        return true;
    }
    void Näytä_sisällys() override
    {
        välilehdet.Näkymä() = {};
        Pykälä_avattu();
    }
    void Näytä_kuva() override
    {
        välilehdet.Näkymä() = {.Sisällysnäkymä = false, .Kuvanäkymä = true};
        Pykälä_avattu();
    }
    // Moving back or forward goes through Avaa(), which adds nothing to the history. Using
    // Avaa_pykälä() here would add a new entry for each step.
    void Taakse() override { Avaa(välilehdet.Historia().Taakse(kirja)); }
    void Eteen() override { Avaa(välilehdet.Historia().Eteen(kirja)); }
    const Välilehden_historia& Historia() const override { return välilehdet.Sivuhistoriat[välilehdet.Aktiivinen_TX]; }
    void Avaa_historiasta(int rivi) override { Avaa(välilehdet.Historia().Valitse(kirja, rivi)); }
    const Näkymätila& Näkymä() const override { return välilehdet.Näkymätilat[välilehdet.Aktiivinen_TX]; }
    // Null while the contents or the picture is shown; a search limited to the section is refused
    // in that case.
    TextView* Aktiivinen_teksti() override { return Näkymä().Pykälä_auki() ? &teksti : nullptr; }
    void Valitse(int alku, int pituus) override { valinnat.emplace_back(alku, pituus); }
    void Vieritä(qint32) override {}
    void Muistilaput_muuttuneet() override { ++muutoksia; }
    // Shows the section without calling Pykälä_avattu() or touching the history, and records which
    // note was asked for.
    void Näytä_muistilappu(const QString& numero, int lappu) override
    {
        Näytä_pykälä(numero);
        näytetyt_laput.emplace_back(numero, lappu);
    }

private:
    bool Näytä_pykälä(const QString& numero)
    {
        // The index counts from 1, so anything lower means that the book has no such section.
        if (kirja.Anna_pykälän_indeksi(numero) < 1)
            return false;
        välilehdet.Näkymä() = {.Sisällysnäkymä = false, .Kuvanäkymä = false, .Pykälä = numero};
        teksti.document().setPlainText(tekstit[numero]);
        return true;
    }
    void Avaa(const std::optional<QString>& merkintä)
    {
        // Without an entry, as at either end of the history, the view stays as it is.
        if (merkintä && Näytä_pykälä(merkintä->section(u'#', 0, 0)))
            Pykälä_avattu();
    }

    // The clock is declared before the state, whose constructor takes it; members are built in
    // this order.
    ManualClock m_kello;
    mKielen_tila m_tila;
};

// Lists rows in tree order, closed branches included, so a test need not expand anything to
// compare texts. A row with a parent gets two blanks whatever its depth, so the result can't tell
// a second level from a third.
QStringList Rivit(const QTreeWidget& puu)
{
    QStringList rivit;
    for (QTreeWidgetItemIterator i(const_cast<QTreeWidget*>(&puu)); *i; ++i)
        rivit << QString((*i)->parent() ? "  " : "") + (*i)->text(0);
    return rivit;
}

QTreeWidgetItem* Rivi(QTreeWidget& puu, const QString& teksti)
{
    for (QTreeWidgetItemIterator i(&puu); *i; ++i)
        if ((*i)->text(0) == teksti)
            return *i;
    return nullptr;
}

// Finds a row by its key, which stays the same when numbering changes the visible text. Null when
// no row has it.
QTreeWidgetItem* Avaimella(QTreeWidget& puu, const QString& avain)
{
    for (QTreeWidgetItemIterator i(&puu); *i; ++i)
        if ((*i)->data(0, Qt::UserRole).toString() == avain)
            return *i;
    return nullptr;
}

void Napsauta(QTreeWidget& puu, QTreeWidgetItem* rivi, bool kahdesti = false)
{
    // A failed assertion leaves this helper only; the calling test goes on with its next line.
    ASSERT_TRUE(rivi);
    // The row has to be in view first, since the click goes to the middle of its rectangle in the
    // viewport.
    puu.scrollToItem(rivi);
    const QPoint kohta = puu.visualItemRect(rivi).center();
    QTest::mouseClick(puu.viewport(), Qt::LeftButton, {}, kohta);
    if (kahdesti)
        Q_EMIT puu.itemDoubleClicked(rivi, 0); // the view's own double click needs a real pointer's timing
}

// Pictures for a person to look at: nothing compares them, and a failed save does not fail the
// test.
void Kuvakaappaus(QWidget& ikkuna, const QString& vaihe)
{
    QDir().mkpath(ORVI_BUILD_DIR "/screens");
    ikkuna.grab().save(ORVI_BUILD_DIR "/screens/reader-navigation-" + vaihe + ".png");
}

// The panel works on the window, and both are given the same messages, so the messages come first
// and the panel after the window. SetUp() hands over the icons and the whole book's text before
// the panel is shown.
struct PanelJourney : testing::Test {
    Hyväksyvät_ilmoitukset ilmoitukset;
    Lukumon_asetukset asetukset = Näytteen_asetukset("suomi", ORVI_BUILD_DIR "/panel-journey-user", ilmoitukset);
    Lukijan_paketit paketit{asetukset.Kansiot(), ilmoitukset};
    Kirjaikkuna_testiin ikkuna{ilmoitukset};
    frmNavigointi paneeli{ikkuna, ilmoitukset, nullptr};
    frmNavigointi::Kuvakkeet kuvakkeet = Puun_kuvakkeet(paketit);

    void SetUp() override
    {
        paneeli.Aseta_kuvakkeet(kuvakkeet);
        // The texts go in by position, so their order has to match the sections of the book.
        paneeli.Aseta_koko_kirja(Kokoa_koko_kirja({ikkuna.tekstit["1"], ikkuna.tekstit["1.1"], ikkuna.tekstit["1.2"],
                                                   ikkuna.tekstit["2"], ikkuna.tekstit["2.1"]},
                                                  ikkuna.kirja.Pykälät()));
        paneeli.Näytä(true);
    }
    void Odota_haku()
    {
        // The search advances through the event loop, so waiting means processing events. The time
        // limit ends the wait without failing; a search that is still running shows up in the
        // checks that follow.
        QElapsedTimer aika;
        aika.start();
        while (paneeli.Haku_käynnissä() && aika.elapsed() < patienceMs)
            QCoreApplication::processEvents();
    }
};

TEST_F(PanelJourney, TabsTitleThePagesAndTheContentsAndHistoryOpenSections)
{
    const QStringList otsikot = {"Sisällysluettelo", "Etsi", "Oma kokoelma", "Muistilaput", "Sivuhistoria"};
    // The buttons are 40 pixels apart: the first click lands at height 56, the last at 216. Page
    // numbers count from 1, hence i + 1.
    for (int i = 0; i < 5; ++i) {
        // The five tab buttons stand down the left edge.
        QTest::mouseClick(&paneeli, Qt::LeftButton, {}, QPoint(28, int((600 + 600 * i + 250) / 15.0)));
        EXPECT_EQ(paneeli.Otsikko(), otsikot[i]);
        EXPECT_TRUE(paneeli.Puu(Paneelin_sivu(i + 1)).isVisible()) << i;
    }
    EXPECT_FALSE(paneeli.Puu(Paneelin_sivu::Sisällys).topLevelItem(0)->icon(0).isNull()) << "the pack step drew it";
    paneeli.Aktivoi_sivu(7);
    EXPECT_EQ(paneeli.Sivu(), Paneelin_sivu::Sisällys) << "an unknown page number shows the contents";

    QTreeWidget& sisällys = paneeli.Puu(Paneelin_sivu::Sisällys);
    EXPECT_EQ(Rivit(sisällys).mid(0, 4),
              QStringList({"Kuva", "Sisällysluettelo", "1 Sanaluokat  § 1", "  1.1 Substantiivit  § 2"}))
        << "the numbering names chapters and sections alike";
    Napsauta(sisällys, Avaimella(sisällys, "key1"));
    sisällys.expandAll();
    for (const QString pykälä : {"1.1", "1.2", "2.1"}) {
        Napsauta(sisällys, Avaimella(sisällys, "key" + pykälä));
        EXPECT_EQ(ikkuna.Näkymä().Pykälä, pykälä);
    }
    QTreeWidget& historia = paneeli.Puu(Paneelin_sivu::Historia);
    paneeli.Aktivoi_sivu(5);
    // Four sections were opened, 1, 1.1, 1.2 and 2.1, and the oldest stands first, so row 1 is
    // section 1.1.
    EXPECT_EQ(historia.topLevelItemCount(), 4);
    Napsauta(historia, historia.topLevelItem(1));
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.1");
    EXPECT_EQ(historia.topLevelItemCount(), 4) << "a history entry opens without being recorded";
    EXPECT_EQ(historia.currentItem(), historia.topLevelItem(1));
    EXPECT_EQ(sisällys.currentItem()->data(0, Qt::UserRole).toString(), "key1.1") << "the contents follow";
    // Backspace goes one entry back from where the history stands now, from 1.1 to 1, not back
    // from the newest entry.
    QTest::keyClick(&historia, Qt::Key_Backspace);
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1");
    Kuvakaappaus(paneeli, "history");

    // Numbering off relabels the trees; it lives in the pupil's state.
    paneeli.Sisällysvalikko(true).front().action();
    EXPECT_FALSE(ikkuna.Tila().tila.Numerointi_näkyvissä);
    EXPECT_EQ(historia.topLevelItem(2)->text(0), "Verbit");
    EXPECT_TRUE(Rivi(sisällys, "Subjekti"));
    EXPECT_EQ(paneeli.Sisällysvalikko(true).size(), 1u) << "the history's menu only numbers";
}

TEST_F(PanelJourney, ThePanelStaysOnTheScreenAndResizesInItsShape)
{
    const QRect näyttö = paneeli.screen()->geometry();
    paneeli.move(näyttö.topLeft() + QPoint(100, 100));
    // A point in the title bar, by which the panel is dragged. The target lies far outside the
    // screen to force the stop at its edges.
    const QPoint otsikko(150, 12);
    QTest::mousePress(&paneeli, Qt::LeftButton, {}, otsikko);
    QTest::mouseMove(&paneeli, otsikko + QPoint(5000, 5000));
    QTest::mouseRelease(&paneeli, Qt::LeftButton, {}, otsikko + QPoint(5000, 5000));
    EXPECT_TRUE(näyttö.contains(paneeli.frameGeometry())) << "stopped at the right and bottom edges";
    EXPECT_EQ(paneeli.frameGeometry().right(), näyttö.right());

    const QSize alku = paneeli.size();
    // Six pixels in from the lower right corner, where a drag resizes the panel instead of moving
    // it.
    const QPoint kulma(paneeli.width() - 6, paneeli.height() - 6);
    QTest::mousePress(&paneeli, Qt::LeftButton, {}, kulma);
    QTest::mouseMove(&paneeli, kulma - QPoint(400, 400));
    QTest::mouseRelease(&paneeli, Qt::LeftButton, {}, kulma - QPoint(400, 400));
    EXPECT_EQ(paneeli.width(), 320) << "far up and left: the least width";
    // The height follows the width, so the proportions stay; the tolerance allows for rounding to
    // whole pixels.
    EXPECT_NEAR(double(paneeli.height()) / paneeli.width(), double(alku.height()) / alku.width(), 0.01);
    Kuvakaappaus(paneeli, "small");
    paneeli.Aktivoi_sivu(2);
    // At the least width a label can still lose its end, so each one's wanted width is measured
    // against the width it got.
    for (const char* nimi : {"lblSamaKirjainkoko", "lblKokonaisetSanat", "lblVainTästäPykälästä", "lblKokoKirjasta"}) {
        const QLabel* nimike = paneeli.findChild<QLabel*>(QString::fromUtf8(nimi));
        EXPECT_LE(nimike->sizeHint().width(), nimike->width()) << nimi << " is not cut";
    }
    Kuvakaappaus(paneeli, "small-search");
}

TEST_F(PanelJourney, ASectionSearchListsSnippetsAndOpensTheWord)
{
    paneeli.Aktivoi_sivu(2);
    QTest::keyClicks(&paneeli.Hakulaatikko(), "verbi");
    QTest::keyClick(&paneeli.Hakulaatikko(), Qt::Key_Return);
    EXPECT_EQ(ilmoitukset.näytetyt,
              QStringList({"Toimintoa ei voi suorittaa: Siirry ensin pykälään, josta haluat suorittaa etsinnän."}));

    // The word is still in the box, so once a section is open the same key press is enough to
    // search.
    ikkuna.Avaa_pykälä("1.2", {});
    ilmoitukset.näytetyt.clear();
    QTest::keyClick(&paneeli.Hakulaatikko(), Qt::Key_Return);
    QTreeWidget& tulokset = paneeli.Puu(Paneelin_sivu::Etsi);
    // One row for each hit, so a sentence with two hits comes twice. A full stop ends a snippet,
    // even the one inside "1.2", which is why the heading is listed as "2 Verbit".
    EXPECT_EQ(Rivit(tulokset),
              QStringList({"2 Verbit", "Verbi kertoo tekemisestä", "Apuverbi auttaa pääverbiä: hän on lukenut",
                           "Apuverbi auttaa pääverbiä: hän on lukenut"}))
        << "the heading's word, and both of the sentence's longer words";
    Kuvakaappaus(paneeli, "search");

    paneeli.Vaihda_kokonaiset_sanat();
    QTest::keyClick(&paneeli.Hakulaatikko(), Qt::Key_Return);
    EXPECT_EQ(tulokset.topLevelItemCount(), 1) << "not Verbit, not inside apuverbi or pääverbiä";
    Napsauta(tulokset, tulokset.topLevelItem(0), true);
    ASSERT_FALSE(ikkuna.valinnat.empty());
    // "1.2 Verbit" and its line break fill positions 0 to 10, so "Verbi" starts at 11 and is 5
    // characters long.
    EXPECT_EQ(ikkuna.valinnat.back(), std::pair(11, 5));

    // From another section the pupil is asked first.
    ikkuna.Avaa_pykälä("2.1", {});
    // The hits belong to section 1.2 and their positions mean nothing in 2.1. On OK the panel
    // returns to the searched section.
    ilmoitukset.vastaukset = {Viestin_vastaus::OK};
    Napsauta(tulokset, tulokset.topLevelItem(0), true);
    EXPECT_EQ(ilmoitukset.näytetyt.back().section(u'\n', 0, 1),
              "Virhe!: Etsintä on suoritettu pykälästä: \n1.2. Verbit  § 3");
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.2");

    // The semicolon separates search words. The empty part after it must not count as a word, or
    // it could bring hits of its own.
    paneeli.Hakulaatikko().setText("vetehinen;");
    QTest::keyClick(&paneeli.Hakulaatikko(), Qt::Key_Return);
    EXPECT_EQ(ilmoitukset.näytetyt.back(), "Etsi: Antamiasi hakusanoja ei löytynyt.");
}

TEST_F(PanelJourney, TheSearchBoxTakesFortyCharactersAndPlainQuotes)
{
    QLineEdit& laatikko = paneeli.Hakulaatikko();
    // Typed one at a time as key events, because setText() would not go through the box's key
    // handling that turns curly quotes into plain ones.
    for (const QChar merkki : QString("“iso”"))
        QTest::sendKeyEvent(QTest::Click, &laatikko, Qt::Key_unknown, QString(merkki), {});
    EXPECT_EQ(laatikko.text(), "\"iso\"");
    // With Ctrl these keys type letters: S gives ß and C gives ç, or Ç with Shift. So Ctrl+C does
    // not copy in this box.
    QTest::keyClick(&laatikko, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&laatikko, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&laatikko, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(laatikko.text(), "\"iso\"ßçÇ");
    // Eight characters are in the box already, so 32 of the 50 are taken and the rest are dropped.
    QTest::keyClicks(&laatikko, QString(50, u'a'));
    EXPECT_EQ(laatikko.text().size(), 40);

    // A label works as its box; the chosen scope stays chosen when clicked again.
    auto* nimike = paneeli.findChild<QLabel*>("lblKokoKirjasta");
    ASSERT_TRUE(nimike);
    paneeli.Aktivoi_sivu(2);
    QTest::mouseClick(nimike, Qt::LeftButton);
    EXPECT_TRUE(paneeli.Ehdot().Koko_kirjasta);
    // The scope is one choice out of two, so a second click must not switch it back, as it would
    // with a check box.
    QTest::mouseClick(nimike, Qt::LeftButton);
    EXPECT_TRUE(paneeli.Ehdot().Koko_kirjasta);
    QTest::mouseClick(paneeli.findChild<QLabel*>("lblSamaKirjainkoko"), Qt::LeftButton);
    EXPECT_TRUE(paneeli.Ehdot().Sama_kirjainkoko);
}

TEST_F(PanelJourney, ABookSearchGroupsBySectionAndOpensExactlyTheWord)
{
    paneeli.Aktivoi_sivu(2);
    paneeli.Valitse_laajuus(true);
    paneeli.Hakulaatikko().setText("verbi; \"lause\"");
    paneeli.Btn_Etsi_Click();
    Odota_haku();
    QTreeWidget& tulokset = paneeli.Puu(Paneelin_sivu::Etsi);
    // The groups follow the order of the search words: the sections with "verbi" come first, then
    // those with "lause", which puts 2 after 2.1. The quoted word still matches inside "Lauseet",
    // and sections without a hit get no row.
    EXPECT_EQ(Rivit(tulokset),
              QStringList({"1.2 Verbit  § 3", "  2 Verbit", "  Verbi kertoo tekemisestä",
                           "  Apuverbi auttaa pääverbiä: hän on lukenut", "  Apuverbi auttaa pääverbiä: hän on lukenut",
                           "2.1 Subjekti  § 5", "  Verbi taipuu subjektin mukaan", "2 Lauseet  § 4", "  2 Lauseet",
                           "  Lause kertoo jotain"}));
    EXPECT_EQ(paneeli.Otsikko(), "Etsi");
    tulokset.expandAll();
    Napsauta(tulokset, Rivi(tulokset, "Lause kertoo jotain"), true);
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "2");
    ASSERT_FALSE(ikkuna.valinnat.empty());
    // The position counts from the start of the section, not of the whole book: "2 Lauseet" and
    // its line break take 0 to 9.
    EXPECT_EQ(ikkuna.valinnat.back(), std::pair(10, 5)) << "the word in its chapter, not one off";
    EXPECT_EQ(ikkuna.teksti.document().toPlainText().mid(10, 5), "Lause");

    paneeli.Sisällysvalikko(false).front().action();
    EXPECT_EQ(tulokset.topLevelItem(0)->text(0), "Verbit") << "numbering off relabels the sections of the hits";

    // Stands for a book that could not be read. The search must refuse and not start, or the panel
    // would be left waiting in its searching state.
    paneeli.Aseta_koko_kirja(std::nullopt);
    paneeli.Btn_Etsi_Click();
    EXPECT_EQ(ilmoitukset.näytetyt.back(),
              "Virhe!: Etsintää ei voi suorittaa koko kirjasta, koska koko kirjan lukeminen ei ole onnistunut!");
    EXPECT_FALSE(paneeli.Haku_käynnissä());
}

TEST_F(PanelJourney, ALongBookSearchStaysLiveAndEscapeKeepsTheHitsSoFar)
{
    // A book of a thousand sections, each with the word once.
    QString taulu;
    std::vector<QString> tekstit;
    // The 200 filling sentences make each section slow enough to search that the work is still
    // unfinished after the few event rounds below.
    for (int i = 1; i <= 1000; ++i) {
        taulu += QString("%1 Osa %1\n").arg(i);
        tekstit.push_back(QString("Osa %1\n").arg(i) + QString("Tavallinen virke ilman hakusanaa. ").repeated(200) +
                          "Tässä on harvinainen sana.");
    }
    // The window's book is replaced before the panel gets the new text, so that hits and section
    // names come from the same thousand sections.
    ikkuna.kirja = orvi::Kirja(Aiheindeksi(taulu), "Su");
    paneeli.Aseta_koko_kirja(Kokoa_koko_kirja(tekstit, ikkuna.kirja.Pykälät()));
    paneeli.Aktivoi_sivu(2);
    paneeli.Valitse_laajuus(true);
    paneeli.Hakulaatikko().setText("harvinainen");
    paneeli.Btn_Etsi_Click();
    // The click returns while the search is still running; the rest of the test depends on this.
    ASSERT_TRUE(paneeli.Haku_käynnissä());
    EXPECT_EQ(paneeli.Otsikko(), "Etsitään: harvinainen");
    EXPECT_TRUE(paneeli.Edistymispalkki().isVisible());
    EXPECT_FALSE(paneeli.Hakulaatikko().isVisible());
    // A few rounds let the search find something but not finish, which is what the two bounds on
    // the hits check.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QPoint paikka = paneeli.pos();
    paneeli.move(paikka + QPoint(10, 0)); // the panel moves meanwhile
    EXPECT_EQ(paneeli.Hakuvalikko().front().caption, "Keskeytä etsintä");
    QTest::keyClick(&ikkuna.teksti, Qt::Key_Escape); // the keyboard is in the book
    EXPECT_FALSE(paneeli.Haku_käynnissä());
    // Each section holds the word once and gets one row at the top level, so the rows count the
    // sections that were reached.
    const int löydetyt = paneeli.Puu(Paneelin_sivu::Etsi).topLevelItemCount();
    EXPECT_GT(löydetyt, 0);
    EXPECT_LT(löydetyt, 1000);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty()) << "no message after a stop";
    EXPECT_EQ(paneeli.Otsikko(), "Etsi");
    EXPECT_TRUE(paneeli.Hakulaatikko().isVisible());
}

TEST_F(PanelJourney, SectionsDroppedOnTheCollectionGoUnderTheirHeading)
{
    paneeli.Aktivoi_sivu(3);
    auto& kokoelma = static_cast<Navigointipuu&>(paneeli.Puu(Paneelin_sivu::Kokoelma));
    // Dropped on empty space in an empty collection, so a heading has to be made first. Its
    // suggested name is accepted by the message double.
    kokoelma.Pudotus(nullptr, "1.2");
    EXPECT_EQ(Rivit(kokoelma), QStringList({"Otsikko 1", "  1.2 Verbit  § 3"}));
    ASSERT_TRUE(kokoelma.topLevelItem(0)->isExpanded());
    EXPECT_EQ(kokoelma.topLevelItem(0)->icon(0).cacheKey(), kuvakkeet("auki").cacheKey())
        << "a heading filled in open shows an open book";
    // A drop on an entry counts as a drop on the heading above it, where 1.2 already stands.
    kokoelma.Pudotus(kokoelma.topLevelItem(0)->child(0), "1.2");
    EXPECT_EQ(ilmoitukset.näytetyt.back(), "Virhe!: Tämä pykälä on jo lisätty valitsemasi otsikon alle.");

    QTreeWidgetItem* otsikko = kokoelma.topLevelItem(0);
    // Changing an icon counts as a change of the item, just as a new name does. If the panel took
    // it for a renaming it would rebuild the tree, and the row pointer would no longer be the
    // same.
    otsikko->setExpanded(false);
    otsikko->setExpanded(true); // its icon changes, its name does not
    QCoreApplication::processEvents();
    EXPECT_EQ(kokoelma.topLevelItem(0), otsikko) << "nothing was rebuilt";
    // Sets the text as an edit in the tree would. The events have to run before the list is read,
    // and the row is fetched anew afterwards, because a rebuilt tree has new items.
    kokoelma.topLevelItem(0)->setText(0, "Verbien kertaus");
    QCoreApplication::processEvents();
    const auto& lista = ikkuna.Tila().tila.Kokoelmalista;
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Avain, "otsikko:Verbien kertaus");
    EXPECT_EQ(lista[1].Avain, "key1.2|Verbien kertaus") << "the entry keeps naming its heading";
    EXPECT_EQ(lista[1].Isän_avain, "otsikko:Verbien kertaus");
    ASSERT_TRUE(kokoelma.topLevelItem(0)->isExpanded());
    Napsauta(kokoelma, kokoelma.topLevelItem(0)->child(0), true);
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.2");
    Kuvakaappaus(paneeli, "collection");
}

TEST_F(PanelJourney, TheNoteListOpensNotesAndDeletesThemAll)
{
    auto& tila = ikkuna.Tila().tila;
    // Sections count from 1 in the order of the contents, so 2 is section 1.1 and 5 is section
    // 2.1.
    tila.Merkinnät(2).Muistilaput.push_back({.Tyyppi = 1, .Otsikko = "Muista", .Teksti = "Muista\ntalo", .Ylä = 3000});
    tila.Merkinnät(5).Muistilaput.push_back({.Tyyppi = 2, .Otsikko = "Subjekti", .Teksti = "Subjekti", .Ylä = 900});
    // The notes went straight into the state, so the panel has not heard of them and must be told
    // to rebuild.
    paneeli.Päivitä_puut();
    paneeli.Aktivoi_sivu(4);
    QTreeWidget& laput = paneeli.Puu(Paneelin_sivu::Muistilaput);
    laput.expandAll();
    EXPECT_EQ(Rivit(laput), QStringList({"1.1  Substantiivit  § 2", "  Muista", "2.1  Subjekti  § 5", "  Subjekti"}));
    Napsauta(laput, Rivi(laput, "Subjekti"), true);
    // Notes count from 1 within their section, so the first one in 2.1 is 1, not 0.
    EXPECT_EQ(ikkuna.näytetyt_laput.back(), std::pair(QString("2.1"), 1));

    laput.setCurrentItem(laput.topLevelItem(0));
    // The menu is built for the row that is current now: entry 1 concerns that section's notes,
    // entry 2 those of the whole book.
    const std::vector<MenuEntry> valikko = paneeli.Muistilappuvalikko();
    EXPECT_FALSE(valikko[0].enabled) << "a section's row is no note";
    ilmoitukset.vastaukset = {Viestin_vastaus::Ei};
    valikko[1].action();
    EXPECT_EQ(ilmoitukset.näytetyt.back(),
              "Varmistus!: Haluatko varmasti poistaa kaikki muistilaput pykälästä: \r1.1 Substantiivit  § 2");
    EXPECT_EQ(laput.topLevelItemCount(), 2) << "the pupil said no";
    ilmoitukset.vastaukset = {Viestin_vastaus::OK};
    valikko[2].action();
    EXPECT_EQ(laput.topLevelItemCount(), 0);
    // The refused deletion reported nothing, and the confirmed one reported once for all the notes
    // together, not once for each.
    EXPECT_EQ(ikkuna.muutoksia, 1);
}

TEST_F(PanelJourney, TheContentsTakeTheNumberingsTextsAndTheTargetsTheirOwn)
{
    QTreeWidget& sisällys = paneeli.Puu(Paneelin_sivu::Sisällys);
    // Skips the rows for the picture and the contents, which come before the first chapter.
    const auto rivit = [&] { return Rivit(sisällys).mid(2, 2); };
    const auto numerointi = [&] { paneeli.Sisällysvalikko(false)[0].action(); };
    const auto kohteet = [&] { paneeli.Sisällysvalikko(false)[1].action(); };
    sisällys.expandAll();
    kohteet(); // hidden: the rows keep the numbering's texts
    EXPECT_EQ(rivit(), QStringList({"1 Sanaluokat  § 1", "  1.1 Substantiivit  § 2"}));
    numerointi();
    EXPECT_EQ(rivit(), QStringList({"Sanaluokat", "  Substantiivit"}));
    numerointi();
    EXPECT_EQ(rivit(), QStringList({"1 Sanaluokat  § 1", "  1.1 Substantiivit  § 2"}));
    kohteet(); // a book without targets keeps its rows
    EXPECT_EQ(rivit(), QStringList({"1 Sanaluokat  § 1", "  1.1 Substantiivit  § 2"}));

    // A target names its section by file, and Suki002.sal is the second section, 1.1.
    ASSERT_TRUE(ikkuna.kirja.Aseta_kohteet({"Suki002.sal|Yksikkö ja monikko"}));
    // The targets are shown at this point, so the first call hides them and the second builds the
    // rows again with the new target.
    kohteet();
    kohteet(); // shown: the targets' builder labels the sections in its own way
    sisällys.expandAll();
    // With targets shown the section's label has three blanks and no blank after the § sign,
    // unlike the labels above.
    EXPECT_EQ(Rivit(sisällys).mid(2, 3),
              QStringList({"1 Sanaluokat  § 1", "  1.1 Substantiivit   §2", "  Yksikkö ja monikko"}));
}

TEST_F(PanelJourney, AHeadingOpenedFromTheContentsOrByGoingBackStaysChosenInTheContents)
{
    ASSERT_TRUE(ikkuna.kirja.Aseta_kohteet({"Suki002.sal|Yksikkö ja monikko"}));
    paneeli.Päivitä_puut();
    QTreeWidget& sisällys = paneeli.Puu(Paneelin_sivu::Sisällys);
    sisällys.expandAll();
    // A heading's key is its section's key with # and the heading's text added.
    const QString otsikko = "key1.1#Yksikkö ja monikko";
    Napsauta(sisällys, Avaimella(sisällys, otsikko));
    EXPECT_EQ(ikkuna.Näkymä().Pykälä, "1.1");
    ASSERT_TRUE(sisällys.currentItem());
    EXPECT_EQ(sisällys.currentItem()->data(0, Qt::UserRole).toString(), otsikko);
    Napsauta(sisällys, Avaimella(sisällys, "key2"));
    ikkuna.Taakse();
    // The view knows just the section number, 1.1. The heading comes from the history entry, which
    // kept the part after the # sign.
    EXPECT_EQ(sisällys.currentItem()->data(0, Qt::UserRole).toString(), otsikko);
    Napsauta(sisällys, Avaimella(sisällys, "key1.1"));
    EXPECT_EQ(sisällys.currentItem()->data(0, Qt::UserRole).toString(), "key1.1") << "the section itself";
}

TEST_F(PanelJourney, ExpandedRowsComeBackWithThePupilsState)
{
    auto& tila = ikkuna.Tila().tila;
    // A note of kind 0, which the tree shows with the "question" icon further down.
    tila.Merkinnät(5).Muistilaput.push_back({.Tyyppi = 0, .Otsikko = "Lappu", .Teksti = "Lappu"});
    paneeli.Päivitä_puut();
    QTreeWidget& sisällys = paneeli.Puu(Paneelin_sivu::Sisällys);
    Avaimella(sisällys, "key2")->setExpanded(true);
    sisällys.setCurrentItem(Avaimella(sisällys, "key2.1"));
    paneeli.Puu(Paneelin_sivu::Muistilaput).topLevelItem(0)->setExpanded(true);
    paneeli.Sisällysvalikko(false).front().action(); // numbering off rebuilds every tree
    // Fetched after the rebuild, since a pointer taken before it would belong to a deleted row.
    QTreeWidgetItem* pykälä = paneeli.Puu(Paneelin_sivu::Muistilaput).topLevelItem(0);
    EXPECT_TRUE(pykälä->isExpanded());
    // The section's row shows an open book while it is expanded, and a closed one again after.
    ASSERT_FALSE(kuvakkeet("auki").isNull());
    EXPECT_EQ(pykälä->icon(0).cacheKey(), kuvakkeet("auki").cacheKey());
    EXPECT_EQ(pykälä->child(0)->icon(0).cacheKey(), kuvakkeet("question").cacheKey()) << "a note keeps its kind";
    pykälä->setExpanded(false);
    EXPECT_EQ(pykälä->icon(0).cacheKey(), kuvakkeet("kiinni").cacheKey());
    pykälä->setExpanded(true);

    Kielen_tilatietue kirjoitettu = tila;
    // Expanded rows are gathered from the trees at this moment. A plain copy of the state would
    // not have to contain them.
    ikkuna.Tila().Kerää(kirjoitettu); // as a write of the state does
    {
        Kirjaikkuna_testiin toinen_ajo(ilmoitukset);
        // The state is put in place before the new panel is built on it, as at a fresh start. The
        // inner block ends the second panel before its window.
        toinen_ajo.Tila().tila = kirjoitettu;
        frmNavigointi uusi(toinen_ajo, ilmoitukset, nullptr);
        uusi.Palauta_puiden_tila();
        QTreeWidget& puu = uusi.Puu(Paneelin_sivu::Sisällys);
        EXPECT_TRUE(Avaimella(puu, "key2")->isExpanded());
        // Chapter 1 was never opened, so this shows that the rows come back one by one and the
        // tree is not simply expanded.
        EXPECT_FALSE(Avaimella(puu, "key1")->isExpanded());
        EXPECT_TRUE(uusi.Puu(Paneelin_sivu::Muistilaput).topLevelItem(0)->isExpanded());
    }
}

} // namespace
} // namespace orvi
