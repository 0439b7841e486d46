/*
 * Drives a real sign-in window with simulated keys and clicks and checks its headings, its
 * buttons, the messages shown, the files in a temporary users folder and the result handed to its
 * callback. Each test builds one fixture, opens the window from it, and may open it again to stand
 * for the next start, since the folder, register, recorded messages and clock outlive the window
 * while the previous result is cleared. The later tests open the skin chooser inside the same
 * window and follow the choice through to the skin that the window reports after signing in.
 */
#include "framework/content/edition.h"
#include "framework/signin/user_register.h"
#include "platform/base/files.h"
#include "reader/services/state_file.h"
#include "reader/start/sign_in_window.h"
#include "recorded_messages.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <unistd.h>

namespace orvi {
namespace {

/// The reader's sign-in form over a users folder of its own, driven by keys and clicks as a pupil would.
struct Lomake {
    QTemporaryDir kansio;
    Random random{7};
    ManualClock kello;
    Kirjatut_ilmoitukset ilmoitukset;
    // Built from the folder and the random source, so both must stay declared above it: members
    // are initialised in the order of declaration.
    Käyttäjärekisteri rekisteri{kansio.path() + "/", ".usf", random};
    // The skin Suomi stands in a group also called Suomi, so that text appears on two nodes of the
    // tree. The three skins make two groups, Suomi and Luonto.
    std::vector<Olemustietue> olemukset{{"Suomi kirjallisuus", "Suomi", "bsuomikir.ozp"},
                                        {"Suomi", "Suomi", "bsuomi.ozp"},
                                        {"Metsäretki", "Luonto", "b3.ozp"}};
    // Empty until the window reports how the sign-in ended, so a test can tell "not finished yet"
    // from each of the outcomes.
    std::optional<Kirjautumisen_loppu> loppu;
    Profiilitietue profiili;
    // Declared last and so destroyed first, while the members that its callback writes and the
    // random source it points to still exist.
    std::unique_ptr<fKirjautuminen> ikkuna;

    // Opens the form as a new start of the program would. Files, messages and the clock's time
    // carry over from an earlier opening; only the result is reset. References taken from the
    // previous window must not be used after this call, because that window is destroyed here.
    void Avaa(const char* painos = "suomi", bool käyttäjäkansio = true)
    {
        loppu.reset();
        const auto kuva = [](const QString& nimi) {
            // The frame's 390 by 214 is the size the geometry check expects for the box. Centred
            // in the 1024 wide window it starts at (1024 - 390) / 2 = 317, and its top lies 214 *
            // 1.3, or 278 whole pixels, above the bottom edge.
            QImage kuva(nimi.startsWith(u"kehys") ? QSize(390, 214) : QSize(65, 25), QImage::Format_RGB32);
            kuva.fill(nimi.endsWith(u"_b.jpg") ? Qt::darkGray : Qt::white);
            return kuva;
        };
        Olemuspaneeli::Lähteet lähteet{.kuvat = kuva,
                                       .esikatselu =
                                           [](const QString& paketti) {
                                               // Only Metsäretki's package has a preview picture;
                                               // the others give a null image.
                                               return paketti == "b3.ozp" ? QImage(167, 133, QImage::Format_RGB32)
                                                                          : QImage();
                                           },
                                       .listaa = [this] { return olemukset; },
                                       .random = &random};
        ikkuna = std::make_unique<fKirjautuminen>(rekisteri, *Hae_painos(painos), kansio.path() + "/", käyttäjäkansio,
                                                  lähteet, ilmoitukset, kello,
                                                  [this](Kirjautumisen_loppu l, const Profiilitietue& p) {
                                                      // Copies both values out, so that the tests can look
                                                      // at them after the callback has returned.
                                                      loppu = l;
                                                      profiili = p;
                                                  });
        ikkuna->resize(1024, 768);
        // A child widget counts as visible only when its window is shown too, and several tests
        // ask isVisible.
        ikkuna->show();
    }
    template <class T = QWidget>
    T& Osa(const char* nimi)
    {
        // Finds the widget by its object name anywhere below the window. The name must exist and
        // the widget must be a T, since the result is used without a check.
        return *ikkuna->findChild<T*>(nimi);
    }
    QString Otsikko() { return Osa<QLabel>("lblOtsikko").text(); }
    // Types at the cursor without emptying the field first, so text left there stays in front of
    // the new text. Without Enter the form sees only the changes in the text, which is how the
    // tests watch the match at each key.
    void Kirjoita(const char* kenttä, const QString& teksti, bool enter = true)
    {
        auto& rivi = Osa<QLineEdit>(kenttä);
        QTest::keyClicks(&rivi, teksti);
        if (enter)
            QTest::keyClick(&rivi, Qt::Key_Return);
    }
    /// A new pupil's name and the password twice, as the form asks for them.
    void Kirjoita_uusi(const QString& nimi, const QString& salasana)
    {
        Kirjoita("txtNimi", nimi);
        Kirjoita("txtSalasana", salasana);
        // The same field asks for the repeat, so this relies on the form letting the new typing
        // replace the first password after Enter.
        Kirjoita("txtSalasana", salasana);
    }
    void Napsauta(const char* nappi) { QTest::mouseClick(&Osa(nappi), Qt::LeftButton, {}, QPoint(3, 3)); }
};

// The form looks at the pupil's state at every match of name and password; a state it cannot use is told by the
// book, once, not by the form at every key.
TEST(ReaderSignInForm, LooksAtAStateThatCannotBeUsedWithoutAWord)
{
    Lomake lomake;
    lomake.Avaa();
    lomake.Kirjoita_uusi("Anna", "kissa");
    lomake.Napsauta("btnOK");
    // The profile used below is filled by the callback, so going on makes sense only after a
    // completed sign-in.
    ASSERT_EQ(lomake.loppu, Kirjautumisen_loppu::Käyttäjä);
    mKielen_tila tila(lomake.ilmoitukset, lomake.kello);
    tila.Aseta_paikka(lomake.kansio.path() + "/", true, lomake.profiili, *Hae_painos("suomi"));
    const QTemporaryDir muualla;
    // The first content is a well-formed state with a day of use, the second is not a state at
    // all. Neither may reach the form through the link, so a readable file is refused just as
    // quietly as a broken one.
    for (const QByteArray& toisen : {Koodaa_kielen_tila({.Viimeksi_käytetty = QDate(2026, 1, 5)}), QByteArray("x")}) {
        // On the second round the link of the first is still there, and QFile::link does not
        // replace an existing name.
        QFile::remove(tila.Polku());
        saveFile(muualla.filePath("toisen"), toisen);
        // The link cannot be made before the folder that holds it exists.
        QDir().mkpath(QFileInfo(tila.Polku()).path());
        ASSERT_TRUE(QFile::link(muualla.filePath("toisen"), tila.Polku()));
        lomake.Avaa();
        lomake.Kirjoita("txtNimi", "Anna");
        // A match, none, and a match again.
        lomake.Kirjoita("txtSalasana", "kissa", false);
        // Leaves "kiss", which does not match; the "a" typed next completes the password a second
        // time without Enter.
        QTest::keyClick(&lomake.Osa<QLineEdit>("txtSalasana"), Qt::Key_Backspace);
        lomake.Kirjoita("txtSalasana", "a", false);
        // The messages are not cleared between the rounds, so one shown in the first would fail
        // the second as well.
        EXPECT_TRUE(lomake.ilmoitukset.näytetyt.isEmpty()) << lomake.ilmoitukset.näytetyt.join('|').toStdString();
        EXPECT_EQ(lomake.Osa<QLabel>("lblViimeksiKäytetty").text(), "") << "nothing of the other pupil's";
        EXPECT_TRUE(QFileInfo(tila.Polku()).isSymLink()) << "nothing set aside";
    }
}

// A classmate's file at the pupil's user file's name is told by its owner when the pupil presses Enter, and the book
// opens only without a user.
TEST(ReaderSignInForm, AClassmatesUserFileIsToldByItsOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another login";
    Lomake lomake;
    lomake.Avaa();
    lomake.Kirjoita_uusi("Anna", "kissa");
    lomake.Napsauta("btnOK");
    const QString polku = lomake.rekisteri.Polku("Anna");
    // A group of -1 leaves the file's group as it was, so only the owner changes.
    ASSERT_EQ(chown(QFile::encodeName(polku).constData(), 46102, static_cast<gid_t>(-1)), 0);
    // Drops whatever the first sign-in showed, because the check below compares the whole list and
    // so allows exactly one message.
    lomake.ilmoitukset.näytetyt.clear();
    lomake.Avaa();
    // Enter in the name field alone must bring the message, before any password is asked.
    lomake.Kirjoita("txtNimi", "Anna");
    EXPECT_EQ(lomake.ilmoitukset.näytetyt,
              QStringList{"Virhe!: Tämän nimen käyttäjätiedosto " + QFileInfo(polku).fileName() +
                          " kuuluu käyttäjälle 46102 eikä sinulle, joten nimellä ei voi nyt kirjautua. Kerro asiasta "
                          "opettajalle."});
    EXPECT_FALSE(lomake.loppu);
}

// Follows one pupil through three openings over the same folder: creating the name, coming back in
// the same edition, and coming back in the other one. Each part needs the files written by the
// part before it.
TEST(ReaderSignInForm, ANewPupilSignsInAgainWithTheSamePasswordInEitherEdition)
{
    Lomake lomake;
    lomake.Avaa();
    EXPECT_EQ(lomake.Otsikko(), "Käyttäjätiedot");
    EXPECT_FALSE(lomake.Osa("btnUusi").isEnabled());
    // The box is centred with its bottom 0.3 box heights above the screen's.
    EXPECT_EQ(lomake.Osa("PictureTiedot").geometry(), QRect(317, 768 - 278, 390, 214));

    // Typed in lower case on purpose: the form capitalises the first letter.
    lomake.Kirjoita("txtNimi", "anna");
    EXPECT_EQ(lomake.Osa<QLineEdit>("txtNimi").text(), "Anna");
    lomake.Kirjoita("txtSalasana", "kissa");
    EXPECT_EQ(lomake.Otsikko(), "Anna salasana uudestaan");
    lomake.Kirjoita("txtSalasana", "koira");
    EXPECT_EQ(lomake.Otsikko(), "Salasanat eivät täsmää!");
    // After a mismatch the form starts over from the first password, so the right one has to be
    // given twice more.
    lomake.Kirjoita("txtSalasana", "kissa");
    lomake.Kirjoita("txtSalasana", "kissa");
    EXPECT_EQ(lomake.Otsikko(), "Uusi käyttäjätunnus luotu.");
    // The notice of the new name gives way to the ordinary heading once the clock has moved on;
    // the manual clock saves a real wait.
    lomake.kello.advance(2000);
    EXPECT_EQ(lomake.Otsikko(), "Käyttäjätiedot");
    // Creating the name does not sign the pupil in; that takes the OK button.
    EXPECT_FALSE(lomake.loppu);
    lomake.Napsauta("btnOK");
    ASSERT_EQ(lomake.loppu, Kirjautumisen_loppu::Käyttäjä);
    // Each edition has its own slot in the profile, and the edition's Paikka is the index to it.
    const Kielipaikka suomi = lomake.profiili.Kielipaikat[Hae_painos("suomi")->Paikka];
    EXPECT_EQ(suomi.Kielikansio, "Suomi\\");
    EXPECT_EQ(suomi.Tilatiedosto.size(), 29);
    // The profile handed to the callback must agree with the one on disk, or the next start would
    // look for another state file.
    EXPECT_EQ(lomake.rekisteri.Lue_käyttäjätiedosto("Anna")->Kielipaikat[Hae_painos("suomi")->Paikka].Tilatiedosto,
              suomi.Tilatiedosto);

    // The book keeps the day of use in the pupil's state file, which the next sign-in reads after the match.
    mKielen_tila tila(lomake.ilmoitukset, lomake.kello);
    tila.Aseta_paikka(lomake.kansio.path() + "/", true, lomake.profiili, *Hae_painos("suomi"));
    // Without this file the label checked below would have no day to tell.
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    lomake.Avaa();
    lomake.Kirjoita("txtNimi", "Anna");
    // Other capitals and a trailing space still match, and the day appears without Enter.
    lomake.Kirjoita("txtSalasana", "kisSA ", false);
    EXPECT_EQ(lomake.Osa<QLabel>("lblViimeksiKäytetty").text(), "Käytit ohjelmaa viimeksi: tänään.");
    // The field now holds "kisSA x", which no longer matches, so the day has to vanish again.
    lomake.Kirjoita("txtSalasana", "x", false);
    EXPECT_EQ(lomake.Osa<QLabel>("lblViimeksiKäytetty").text(), "");

    // Next start: a wrong password is refused, the right one in any case opens the other edition's slot too.
    lomake.Avaa("suomikir");
    lomake.Kirjoita("txtNimi", "Anna");
    lomake.Kirjoita("txtSalasana", "koira");
    EXPECT_EQ(lomake.Otsikko(), "Väärä salasana!");
    EXPECT_FALSE(lomake.Osa("btnOK").isEnabled());
    // Replaces the refused password; the button comes back as soon as the text matches, before any
    // Enter.
    lomake.Kirjoita("txtSalasana", "KISSA", false);
    EXPECT_TRUE(lomake.Osa("btnOK").isEnabled());
    EXPECT_EQ(lomake.Osa<QLabel>("lblViimeksiKäytetty").text(), ""); // not used in this edition yet
    QTest::keyClick(&lomake.Osa("btnOK"), Qt::Key_Space);
    ASSERT_EQ(lomake.loppu, Kirjautumisen_loppu::Käyttäjä);
    const Profiilitietue tallennettu = *lomake.rekisteri.Lue_käyttäjätiedosto("Anna");
    // Opening a second edition must fill its own slot and leave the first one's state file name
    // alone, or the pupil would lose touch with the earlier work.
    EXPECT_EQ(tallennettu.Kielipaikat[Hae_painos("suomi")->Paikka].Tilatiedosto, suomi.Tilatiedosto);
    EXPECT_EQ(tallennettu.Kielipaikat[Hae_painos("suomikir")->Paikka].Kielikansio, "Suomikir\\");
    // The file's bytes are upper-cased before the search, so the password would be found in
    // whatever case it was stored as plain text.
    EXPECT_FALSE(readFile(lomake.rekisteri.Polku("Anna")).toUpper().contains("KISSA"));
}

TEST(ReaderSignInForm, ButtonsActOnlyWhenReleasedInsideAndEscCancelsOrAsksToQuit)
{
    Lomake lomake;
    lomake.Avaa();
    auto& ok = lomake.Osa<Kuvanappi>("btnOK");
    QTest::mousePress(&ok, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(ok.Painettuna());
    // The release lands five pixels beyond the right edge, which must undo the press instead of
    // counting as a click.
    QTest::mouseRelease(&ok, Qt::LeftButton, {}, QPoint(ok.width() + 5, 3));
    EXPECT_FALSE(ok.Painettuna());
    EXPECT_FALSE(lomake.loppu);

    // A name begun, even without Enter, brings out the cancel button; emptying the form brings
    // back the quit button in its place.
    lomake.Kirjoita("txtNimi", "Ville", false);
    EXPECT_TRUE(lomake.Osa("btnPeruuta").isVisibleTo(lomake.ikkuna.get()));
    // With text in the form Esc only clears it. The next Esc, on an empty form, asks about
    // quitting.
    QTest::keyClick(lomake.ikkuna.get(), Qt::Key_Escape);
    EXPECT_EQ(lomake.Osa<QLineEdit>("txtNimi").text(), "");
    EXPECT_TRUE(lomake.Osa("btnLopeta").isVisibleTo(lomake.ikkuna.get()));

    // The answers are used in turn: "no" for the Esc below, which keeps the form open, and "OK"
    // for the click on the quit button.
    lomake.ilmoitukset.vastaukset = {Viestin_vastaus::Ei, Viestin_vastaus::OK};
    QTest::keyClick(lomake.ikkuna.get(), Qt::Key_Escape);
    EXPECT_FALSE(lomake.loppu);
    lomake.Napsauta("btnLopeta");
    EXPECT_EQ(lomake.ilmoitukset.näytetyt.size(), 2);
    EXPECT_EQ(lomake.ilmoitukset.näytetyt.back(), "Lopeta: Haluatko varmasti lopettaa ohjelman käytön?");
    EXPECT_EQ(lomake.loppu, Kirjautumisen_loppu::Lopeta);
}

TEST(ReaderSignInForm, WithoutANameOrUsersFolderTheBookOpensAndNothingIsWritten)
{
    // Two ways to have no user: the folder is in use but no name is typed, or there is no users
    // folder and the name field is disabled.
    for (const bool käyttäjäkansio : {true, false}) {
        // Made anew on each round, so the emptiness check at the end sees only what that round
        // wrote.
        Lomake lomake;
        lomake.Avaa("suomi", käyttäjäkansio);
        EXPECT_EQ(lomake.Osa("txtNimi").isEnabled(), käyttäjäkansio);
        EXPECT_EQ(lomake.Osa("btnUusi").isVisibleTo(lomake.ikkuna.get()), käyttäjäkansio);
        lomake.Napsauta("btnOK");
        EXPECT_EQ(lomake.loppu, Kirjautumisen_loppu::Ilman_käyttäjää);
        EXPECT_TRUE(QDir(lomake.kansio.path()).isEmpty());
    }
}

TEST(ReaderSignInForm, ChangedNameAndPasswordSignInAndTheOldNameIsGone)
{
    Lomake lomake;
    lomake.Avaa();
    lomake.Kirjoita_uusi("Anna", "kissa");
    lomake.Napsauta("btnMuuta");
    auto& nimi = lomake.Osa<QLineEdit>("txtNimi");
    // Typing then replaces the old name; otherwise the new letters would be added to it.
    nimi.selectAll();
    lomake.Kirjoita("txtNimi", "Anni", false);
    lomake.Napsauta("btnOK");
    EXPECT_EQ(lomake.Otsikko(), "Tiedot muutettu.");
    EXPECT_FALSE(lomake.rekisteri.Lue_käyttäjätiedosto("Anna"));
    ASSERT_TRUE(lomake.rekisteri.Lue_käyttäjätiedosto("Anni"));
    // The first OK only stores the change and says so; a second one signs in.
    lomake.Napsauta("btnOK");
    EXPECT_EQ(lomake.loppu, Kirjautumisen_loppu::Käyttäjä);
}

} // namespace
} // namespace orvi

namespace orvi {
namespace {

// Clicks the one node with this text. A text found on several nodes, such as Suomi in the
// fixture's list, fails the check. That failure leaves only this helper, and the calling test goes
// on.
void Napsauta_solmua(QTreeWidget& puu, const QString& teksti)
{
    const QList<QTreeWidgetItem*> osumat = puu.findItems(teksti, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(osumat.size(), 1);
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport and not to
    // the tree itself.
    const QRect paikka = puu.visualItemRect(osumat.front());
    QTest::mouseClick(puu.viewport(), Qt::LeftButton, {}, paikka.center());
}

TEST(ReaderSignInForm, TheChooserPreviewsAndEscKeepsTheOldChoiceWhileOKKeepsTheNewOne)
{
    Lomake lomake;
    lomake.Avaa();
    lomake.Napsauta("btnSkini");
    QWidget& paneeli = lomake.Osa("PictureSkini");
    ASSERT_TRUE(paneeli.isVisible());
    EXPECT_FALSE(lomake.Osa("PictureTiedot").isVisible());
    auto& puu = lomake.Osa<QTreeWidget>("TV_Skinit");
    EXPECT_EQ(puu.topLevelItemCount(), 2);
    Napsauta_solmua(puu, "Metsäretki");
    EXPECT_TRUE(lomake.Osa("PicPreview").isVisible());
    EXPECT_EQ(lomake.Osa<QLabel>("lblEsikatselu").text(), "Esikatselu: Metsäretki");
    // Sent to the tree, which has the focus of a pupil browsing there, yet it must close the whole
    // panel.
    QTest::keyClick(&puu, Qt::Key_Escape);
    EXPECT_FALSE(paneeli.isVisible());
    EXPECT_TRUE(lomake.Osa("PictureTiedot").isVisible());

    // Cancelled, so the edition's own skin; then chosen and kept.
    lomake.Napsauta("btnOK");
    EXPECT_EQ(lomake.ikkuna->Olemus(), (Olemusvalitsin::Valinta{"Suomi", "bsuomi.ozp"}));
    lomake.Avaa();
    lomake.Napsauta("btnSkini");
    Napsauta_solmua(lomake.Osa<QTreeWidget>("TV_Skinit"), "Metsäretki");
    lomake.Napsauta("btnOKP0");
    EXPECT_FALSE(lomake.Osa("PictureSkini").isVisible());
    lomake.Napsauta("btnOK");
    // No name was typed, so the book opens without a user, but the skin chosen in the panel still
    // holds.
    EXPECT_EQ(lomake.loppu, Kirjautumisen_loppu::Ilman_käyttäjää);
    EXPECT_EQ(lomake.ikkuna->Olemus(), (Olemusvalitsin::Valinta{"Metsäretki", "b3.ozp"}));
}

TEST(ReaderSignInForm, TheSkinTreePicturesTitlesAndTheirSkinsButNotASkinWithoutATitle)
{
    Lomake lomake;
    // Added before the window opens, so that the list it asks for already has the skin without a
    // title.
    lomake.olemukset.push_back({"Oma", "", "oma.ozp"});
    lomake.Avaa();
    lomake.Napsauta("btnSkini");
    auto& puu = lomake.Osa<QTreeWidget>("TV_Skinit");
    const std::pair<const char*, bool> solmut[] = {
        {"Suomi", true}, {"Suomi kirjallisuus", true}, {"Luonto", true}, {"Metsäretki", true}, {"Oma", false}};
    for (const auto& [teksti, kuva] : solmut) {
        const QList<QTreeWidgetItem*> osumat =
            puu.findItems(QString::fromUtf8(teksti), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(osumat.isEmpty()) << teksti;
        // Suomi is found twice, as a title and as a skin, and both must have a picture.
        for (const QTreeWidgetItem* osuma : osumat)
            EXPECT_EQ(!osuma->icon(0).isNull(), kuva) << teksti;
    }
    EXPECT_EQ(puu.topLevelItemCount(), 3) << "the untitled skin stands at the top";
}

TEST(ReaderSignInForm, TheChooserOpensOnTheSkinThatSigningInWouldGive)
{
    Lomake lomake;
    lomake.Avaa("suomikir");
    lomake.Napsauta("btnSkini");
    auto& puu = lomake.Osa<QTreeWidget>("TV_Skinit");
    ASSERT_TRUE(puu.currentItem()) << "nothing chosen yet: the edition's own skin is shown";
    // The edition's own skin is made current in the tree although the pupil has not chosen
    // anything; leaving with Esc and signing in must then give the same skin.
    EXPECT_EQ(puu.currentItem()->text(0), "Suomi kirjallisuus");
    // The heading shows at most the first 14 characters of a name: "Suomi kirjallisuus" has 18, so
    // it ends after "Suomi kirjalli" and gets three dots.
    EXPECT_EQ(lomake.Osa<QLabel>("lblEsikatselu").text(), "Esikatselu: Suomi kirjalli...");
    QTest::keyClick(&puu, Qt::Key_Escape);
    lomake.Napsauta("btnOK");
    EXPECT_EQ(lomake.ikkuna->Olemus(), (Olemusvalitsin::Valinta{"Suomi kirjallisuus", "bsuomikir.ozp"}));
}

} // namespace
} // namespace orvi
