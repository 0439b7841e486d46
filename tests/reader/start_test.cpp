/*
 * Checks how the reader starts: the command line is parsed, the kind of start is chosen from it,
 * the splash window shows its lines and hands over, and the user's account is opened for an
 * edition. A command line is a row of key=value pairs joined with "|", and the parsed settings
 * travel on inside the chosen start. Time and chance come from a ManualClock and a seeded Random,
 * so nothing really waits and every run is alike. The account tests share a fixture whose register
 * writes into a temporary folder.
 */
#include "framework/content/edition.h"
#include "framework/signin/workbook_account.h"
#include "platform/base/files.h"
#include "reader/start/splash_window.h"
#include "reader/start/start_plan.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace orvi {
namespace {

TEST(ReaderCommandLine, KeysAreCaseBlindAndValuesTrimmed)
{
    // Numbers are rounded, so 12.6 gives 13, and a text that is no number gives 0; visible=2
    // counts as true. An unknown key such as muu does not disturb the others. The language comes
    // back in lower case, while name and password keep their letters.
    const Komentoriviasetukset a =
        Lue_komentorivi(" KÄYTTÄJÄ = Anna |salasana= kissa on |Dialogi=TRUE|visible=2|left=12.6|top=x|"
                        "width=300|Kieli= SuomiKir |muu=1|height");
    EXPECT_EQ(a.käyttäjä, "Anna");
    EXPECT_EQ(a.salasana, "kissa on");
    EXPECT_TRUE(a.dialogi);
    EXPECT_TRUE(a.visible);
    EXPECT_EQ(a.left, 13);
    EXPECT_EQ(a.top, 0);
    EXPECT_EQ(a.width, 300);
    EXPECT_EQ(a.height, 0); // given without a value
    EXPECT_EQ(a.kieli, "suomikir");

    const Komentoriviasetukset b = Lue_komentorivi("visible=false|dialogi=0");
    EXPECT_FALSE(b.visible);
    EXPECT_FALSE(b.dialogi);
    EXPECT_FALSE(b.salasana);
    // -1 tells that the key was not given at all, unlike the 0 of a key that has no value or an
    // unreadable one.
    EXPECT_EQ(b.width, -1);
    EXPECT_EQ(b.height, -1);

    // What a workbook writes, read back.
    const Komentoriviasetukset c =
        Lue_komentorivi(Oppikirjan_komentorivi("Anna Maria", "suomi", "/mnt/luokka 7b=2/users "));
    EXPECT_EQ(c.käyttäjä, "Anna Maria");
    EXPECT_EQ(c.kieli, "suomi");
    // The folder keeps its equals sign and its trailing blank, although other values are trimmed,
    // since a path must come back exactly as it was.
    EXPECT_EQ(c.käyttäjäkansio, "/mnt/luokka 7b=2/users ");
    EXPECT_TRUE(c.Työkirjan_oppilas());
    EXPECT_FALSE(c.dialogi || c.visible || c.salasana);
    // Every folder goes whole, "|" and "%" too, and a pupil of nobody has none.
    for (const QString kansio : {"/mnt/a|b/users", "/mnt/7b %7C|%25%/users|"})
        EXPECT_EQ(Lue_komentorivi(Oppikirjan_komentorivi("Anna", "suomi", kansio) + "|salasana=kuu").käyttäjäkansio,
                  kansio);
    EXPECT_EQ(Lue_komentorivi(Oppikirjan_komentorivi("", "suomi", "/mnt/luokka/users")).käyttäjäkansio, "");
    EXPECT_FALSE(Lue_komentorivi(Oppikirjan_komentorivi("", "suomi", "/mnt/luokka/users")).Työkirjan_oppilas());
    EXPECT_EQ(Käynnistyksen_kieli(c), "suomi");
    // The second command line names no language, so the start falls back to suomikir.
    EXPECT_EQ(Käynnistyksen_kieli(b), "suomikir");
}

TEST(ReaderStart, FourKindsOfStart)
{
    // A row has the two inputs first, the command line and pois, and then the expected answers.
    // Rows are filled by position, so a new field has to be added to each row at the same place.
    struct Tapaus {
        const char* komentorivi;
        bool pois;
        bool ohjattu, suora, alkukuva, käyttäjä, oletusnäkymä, salasanarivi, visible;
        Resurssiteksti teksti;
    };
    // An empty line, or one with only a language, is an ordinary sign-in when pois is false and a
    // direct start when it is true. Two blanks are not empty and already make a guided start. A
    // row that names a user is not direct even with pois true, and the password line is read in
    // the row that gives the user no password.
    const Tapaus tapaukset[] = {
        {"", false, false, false, true, true, false, false, false, Resurssiteksti::Kirjautumisen_tilarivi},
        {" Kieli = suomi ", false, false, false, true, true, false, false, false,
         Resurssiteksti::Kirjautumisen_tilarivi},
        {"kieli=suomi", true, true, true, true, false, true, false, true, Resurssiteksti::Ohjatun_tilarivi},
        {"  ", false, true, false, false, false, true, false, false, Resurssiteksti::Ohjatun_tilarivi},
        {"", true, true, true, true, false, true, false, true, Resurssiteksti::Ohjatun_tilarivi},
        {"käyttäjä=Anna|kieli=suomi|dialogi=false|visible=false", true, true, false, false, true, false, true, false,
         Resurssiteksti::Ohjatun_tilarivi},
        {"käyttäjä=Anna|salasana=x|dialogi=true|visible=1", false, true, false, true, true, false, false, true,
         Resurssiteksti::Ohjatun_tilarivi},
        {"dialogi=true", false, true, false, true, false, true, false, false, Resurssiteksti::Ohjatun_tilarivi},
    };
    for (const Tapaus& t : tapaukset) {
        const Käynnistystapa tapa = Päätä_käynnistys(t.komentorivi, t.pois);
        SCOPED_TRACE(t.komentorivi);
        EXPECT_EQ(tapa.Ohjattu_tila, t.ohjattu);
        EXPECT_EQ(tapa.Suora_käynnistys, t.suora);
        EXPECT_EQ(tapa.Alkukuva, t.alkukuva);
        EXPECT_EQ(tapa.Käyttäjätiedot_käytössä, t.käyttäjä);
        EXPECT_EQ(tapa.Oletusnäkymä, t.oletusnäkymä);
        EXPECT_EQ(tapa.Lue_salasanarivi, t.salasanarivi);
        EXPECT_EQ(tapa.komentorivi.visible, t.visible);
        EXPECT_EQ(tapa.Ensimmäinen_tilateksti, t.teksti);
        // Worked out from two other columns: the line counts as given when the start is guided but
        // not direct. So kieli=suomi with pois true is guided, yet not counted as a given line.
        EXPECT_EQ(tapa.Komentorivi_annettu, t.ohjattu && !t.suora);
    }
    EXPECT_EQ(Päätä_käynnistys("kieli=suomi", false).komentorivi.kieli, "suomi");
}

TEST(ReaderSplash, TheFirstLineIsEmptyAndOverflowDropsTheOldest)
{
    // Fits while there are fewer than three line breaks, so at most three lines. Each new line
    // brings a break before it: yksi leaves an empty line above itself, and when kolme makes the
    // third break, that empty line falls off.
    const auto kolme_riviä = [](const QString& teksti) { return teksti.count(u"\r\n") < 3; };
    QString teksti;
    for (const char* rivi : {"yksi", "kaksi", "kolme"})
        teksti = Lisää_tilarivi(teksti, rivi, kolme_riviä);
    EXPECT_EQ(teksti, "yksi\r\nkaksi\r\nkolme"); // the empty first line went first
    EXPECT_EQ(Lisää_tilarivi(teksti, "neljä", kolme_riviä), "kaksi\r\nkolme\r\nneljä");
    // Nothing ever fits here, so dropping lines must stop when the text is empty.
    EXPECT_EQ(Lisää_tilarivi("", "", [](const QString&) { return false; }), "");
    // The second number has at least two digits, so 0 becomes 00, and 115 is written whole.
    EXPECT_EQ(Versioteksti(1, 0), "v1.00 NET");
    EXPECT_EQ(Versioteksti(2, 115), "v2.115 NET");
}

TEST(ReaderSplash, FiveLinesAtRandomIntervalsThenTheHandOverOnce)
{
    ManualClock kello;
    Random random(3);
    int luovutuksia = 0;
    fKäynnistys alku(QImage(), Resurssiteksti::Kirjautumisen_tilarivi, kello, random, [&] { ++luovutuksia; });
    alku.Käynnistä();
    // One millisecond short of the 500 at which the first line appears, so both sides of that
    // moment are checked.
    kello.advance(499);
    EXPECT_EQ(alku.Tilarivit(), "");
    kello.advance(1);
    EXPECT_EQ(alku.Tilarivit(), "\r\nValmistellaan kirjautumisnäyttöä...");
    // The other four lines come 50 to 1049 ms apart; the form follows 10 ms after the last.
    qint64 viides = 0;
    qint64 luovutus = 0;
    // Steps of one millisecond are needed to measure the 10 ms between the last line and the
    // hand-over. The bound is four of the longest gaps with 20 ms to spare, so the loop ends even
    // if no hand-over comes.
    for (qint64 ms = 1; ms <= 4 * 1049 + 20 && !luovutuksia; ++ms) {
        kello.advance(1);
        if (!viides && alku.Tilarivit().endsWith("Etsitään olemukset..."))
            viides = ms;
        if (luovutuksia)
            luovutus = ms;
    }
    // This fails also when the fifth line was never seen, because viides is then still 0.
    ASSERT_GT(viides, 4 * 50);
    EXPECT_EQ(luovutus - viides, 10);
    EXPECT_EQ(luovutuksia, 1);
    EXPECT_TRUE(
        alku.Tilarivit().endsWith("Asetellaan tekstit...\r\nSkaalataan taustakuva...\r\nEtsitään olemukset..."));
    kello.advance(20000);
    EXPECT_EQ(luovutuksia, 1);

    // Started by a workbook with its splash: two lines of text and three empty ones.
    fKäynnistys ohjattu(QImage(), Resurssiteksti::Ohjatun_tilarivi, kello, random, [] {});
    ohjattu.Käynnistä();
    // Enough for the first line and four of the longest gaps, whatever Random gives. The filter
    // below keeps the lines that have at least one character.
    kello.advance(500 + 4 * 1049);
    EXPECT_EQ(ohjattu.Tilarivit().split("\r\n").filter(QRegularExpression(".")),
              QStringList({"Käynnistetään kielioppikirja...", "Luetaan käyttäjäkohtaiset asetukset..."}));
}

class ReaderAccount : public ::testing::Test {
protected:
    // Members are made in this order, and the register is given the folder's path and the random
    // source, so both must stand before it.
    QTemporaryDir dir;
    Random random{7};
    Käyttäjärekisteri rekisteri{dir.path(), ".usf", random};
    const Painos& suomi = *Hae_painos("suomi");
    const Painos& kirjallisuus = *Hae_painos("suomikir");

    // The profile is filled through the last argument and stays in the fixture for the test to
    // look at. With uusi false an unknown name is not created.
    Lukijan_tili Avaa(const Painos& painos, const QString& nimi, const QString& salasana, bool uusi = true)
    {
        return Avaa_lukijan_tili(rekisteri, painos, nimi, salasana, uusi, profiili);
    }
    /// The users folder's files, but the lock that the programs take beside a user file.
    QStringList Tiedostot() const
    {
        QStringList tiedostot = QDir(dir.path()).entryList(QDir::Files);
        tiedostot.removeIf([](const QString& nimi) { return nimi.endsWith(".lock"); });
        return tiedostot;
    }

    Profiilitietue profiili;
};

TEST_F(ReaderAccount, ANewNameIsCreatedAndEachEditionGetsItsSlot)
{
    ASSERT_EQ(Avaa(suomi, "Anna", "kissa"), Lukijan_tili::Avattu);
    EXPECT_EQ(profiili.Kielipaikat[suomi.Paikka].Kielikansio, "Suomi\\");
    const QString tiedosto = profiili.Kielipaikat[suomi.Paikka].Tilatiedosto;
    // The same shape as the name in the state file tests: 25 letters, a point and three letters
    // more.
    EXPECT_EQ(tiedosto.size(), 29);

    // The other edition, with the password in another case and blanks round it, fills its own slot and keeps
    // the first.
    ASSERT_EQ(Avaa(kirjallisuus, " anna ", " KISSA "), Lukijan_tili::Avattu);
    EXPECT_EQ(profiili.Kielipaikat[suomi.Paikka].Tilatiedosto, tiedosto);
    EXPECT_EQ(profiili.Kielipaikat[kirjallisuus.Paikka].Kielikansio, "Suomikir\\");
    EXPECT_EQ(*rekisteri.Lue_käyttäjätiedosto("Anna"), profiili);
    // " anna " is the same user as Anna, so no second file appears.
    EXPECT_EQ(Tiedostot().size(), 1);
}

TEST_F(ReaderAccount, AMismatchOrABadNameRunsWithoutAUserAndWritesNothing)
{
    ASSERT_EQ(Avaa(suomi, "Anna", "kissa"), Lukijan_tili::Avattu);
    const QByteArray ennen = readFile(rekisteri.Polku("Anna"));
    // Emptied, so that what the successful opening left here is not taken for the result of a
    // failed one.
    profiili = {};
    // A wrong or empty password, an underscore in the name, 46 letters and an empty name all end
    // alike, with no user and an empty profile. The edition differs from the one Anna was created
    // with, so an opening that went through would fill another slot and change the bytes compared
    // below.
    for (const auto& [nimi, salasana] : std::initializer_list<std::pair<QString, QString>>{
             {"Anna", "väärä"}, {"Anna", ""}, {"Anna_1", "kissa"}, {QString(46, u'a'), "x"}, {"", "x"}}) {
        EXPECT_EQ(Avaa(kirjallisuus, nimi, salasana), Lukijan_tili::Ilman_käyttäjää) << qPrintable(nimi);
        EXPECT_EQ(profiili, Profiilitietue()) << qPrintable(nimi);
    }
    EXPECT_EQ(Avaa(suomi, "Pekka", "x", false), Lukijan_tili::Ilman_käyttäjää);
    EXPECT_EQ(readFile(rekisteri.Polku("Anna")), ennen);
    EXPECT_EQ(Tiedostot().size(), 1);

    // A file that is there but cannot be read is never overwritten.
    saveFile(rekisteri.Polku("Liisa"), "rikki");
    // Creating is allowed here, so a name whose file cannot be read must not be taken for a new
    // name.
    EXPECT_EQ(Avaa(suomi, "Liisa", "x"), Lukijan_tili::Ilman_käyttäjää);
    EXPECT_EQ(readFile(rekisteri.Polku("Liisa")), "rikki");
}

} // namespace
} // namespace orvi
