/*
 * Runs the notebook against a real file in a temporary folder, on a clock the tests move by hand.
 * Most tests sign a pupil in, change texts through the notebook, and compare its answers, the file
 * read back and the notices it sent. A second sign-in within a test reads the file again and so
 * stands for a later session. The tests at the end check page building and window placing without
 * a file.
 */
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/richtext/rtf.h"
#include "programs/tarinvo/notebook_window.h"
#include "support/manual_clock.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NotebookStore : public testing::Test {
protected:
    // The body runs after the members are built, so the notebook is created before the folder is
    // set. This works because the setting is read at sign-in.
    NotebookStore() { settings.Vihkokansio = folder.path(); }

    void signIn() { notebook.Alusta_vihko("Maija", "tunnus"); }
    Vihkotiedot stored() const { return Lue_vihkotiedosto(readFile(file), file); }

    QTemporaryDir folder;
    const QString file = folder.filePath("tunnus.VHK");
    Käynnistysasetukset settings;
    ManualClock clock;
    // A text's title carries the exercise's place in this list, not its Numero: Riimit has Numero
    // 7 but is titled "4.". The spaces around Runo test that group names are trimmed.
    Harjoitustietokanta database{{{.Numero = 30, .Otsikko = "Säkeet", .Ryhmä = " Runo "},
                                  {.Numero = 5, .Otsikko = "Ryhmätön"},
                                  {.Numero = 12, .Otsikko = "Faabeli", .Ryhmä = "Satu"},
                                  {.Numero = 7, .Otsikko = "Riimit", .Ryhmä = "Runo"}}};
    mVihko notebook{settings, database, clock};
    std::vector<std::string> messages;
    Connection listening =
        notebook.Ilmoita.connect([this](const Ilmoitus& notice) { messages.push_back(notice.Teksti.toStdString()); });
};

TEST_F(NotebookStore, ANewNotebookIsWrittenAtOnceInTheAgreedLayout)
{
    signIn();
    const QByteArray oneElement = QByteArray::fromHex("0100 01000000 01000000");
    // A string is a 16-bit little-endian length followed by its bytes: 0500 before these five
    // scrambled bytes, 0a00 before the ten characters of the date.
    const QByteArray empty = QByteArray::fromHex("0500") + Sekoita_merkit("TYHJ\xC4");
    const QByteArray date = QByteArray::fromHex("0a00") + "09.03.2026";
    const QByteArray expected = oneElement + empty + date + date + empty + QByteArray::fromHex("0000") + oneElement +
                                empty + empty + QByteArray::fromHex("ffff ffff 0000 00000000 0500") + "Maija" +
                                QByteArray::fromHex("0000 0100");
    EXPECT_EQ(readFile(file), expected);
}

TEST_F(NotebookStore, TextsAreFiledByGroupAndEmptiedSlotsAreReused)
{
    signIn();
    // This menu build makes the new notebook's empty slot known, so the first text takes slot 1.
    // The size-limit test builds no menu, and there the first text lands in slot 2.
    notebook.Muodosta_vihkon_valikko();
    notebook.Lisää_teksti_vihkoon(7, "yö", {"3.2", "TYHJÄ"});
    notebook.Lisää_teksti_vihkoon(30, "{\\rtf1 työ}", {});
    EXPECT_EQ(notebook.Teksti(1).Otsikko, "09.03.2026 09:15 4. Riimit");
    EXPECT_FALSE(notebook.Teksti(1).RTF_muoto);
    EXPECT_TRUE(notebook.Teksti(2).RTF_muoto);
    const auto menu = notebook.Muodosta_vihkon_valikko();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].Nimi, "Runo");
    EXPECT_THAT(menu[0].Kohdat, ElementsAre(1, 2));
    EXPECT_THAT(menu[1].Kohdat, IsEmpty());

    // Slots 0 and 3 lie outside the two that exist and are passed over without a notice.
    for (const int slot : {0, 3, 1})
        notebook.Poista_teksti(slot);
    const Vihkoteksti emptied = stored().Tekstit.at(0);
    EXPECT_EQ(emptied.Linkkien_alaraja, 0);
    EXPECT_EQ(emptied.Oppikirjalinkit.size(), 3);

    // An empty slot is known as such only once a menu build has unscrambled it.
    signIn();
    // Slot 1 is empty on disk but not yet recognised, so this text is appended as slot 3. The next
    // add finds slot 1 and reuses it.
    notebook.Lisää_teksti_vihkoon(12, "kolmas", {});
    notebook.Lisää_teksti_vihkoon(12, "neljäs", {});
    EXPECT_EQ(notebook.Teksti(3).Teksti, "kolmas");
    EXPECT_EQ(notebook.Teksti(1).Teksti, "neljäs");
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(NotebookStore, ATextAtTheSizeLimitIsRefusedAndTheEarlierOneStays)
{
    signIn();
    notebook.Lisää_teksti_vihkoon(7, "alku", {});
    clock.advance(60'000);
    notebook.Aseta_teksti(2, QByteArray(255'999, 'a'), 40);
    // 256,000 is the first refused length. The refusal must leave the earlier text, its cursor at
    // 40 and its time 09:16 as they were.
    notebook.Aseta_teksti(2, QByteArray(256'000, 'b'), 50);
    EXPECT_THAT(messages, ElementsAre("Teksti on liian pitkä. Tekstiä ei tallenneta."));

    signIn();
    EXPECT_TRUE(notebook.Teksti(2).Teksti == QString(255'999, u'a'));
    EXPECT_EQ(notebook.Teksti(2).Kohdistin, 40);
    EXPECT_EQ(notebook.Teksti(2).Muokattu, "09.03.2026 09:16");
}

TEST_F(NotebookStore, OnlyAnEmptyFileOrAWholeRecordOfVersionZeroIsReplaced)
{
    const auto ofVersion = [](int version) {
        return Kirjoita_vihkotiedosto({.Tekstit = {{}}, .Omistaja = "Vanha", .Versio = version});
    };
    const char* damaged = ".21 Tiedosto osoittautui vioittuneeksi luettaessa käyttäjän vihkoa.";
    // The last case has ffffff7f, little-endian 2147483647, where a one-element array has
    // 01000000. A count the file cannot hold must be refused as damage.
    const struct {
        QByteArray bytes;
        QString owner; ///< empty when the notebook is unusable
        const char* message = nullptr;
    } cases[] = {
        {{}, "Maija"},
        {ofVersion(0), "Maija"},
        {ofVersion(1) + "left over", "Vanha"},
        {ofVersion(2), {}, "Tekstivihkon versio on tuntematon."},
        {ofVersion(1).chopped(2), {}, damaged},
        {QByteArray::fromHex("0100 ffffff7f 01000000"), {}, damaged},
    };
    for (const auto& [bytes, owner, message] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        messages.clear();
        saveFile(file, bytes);
        signIn();
        // On an unusable notebook this add must neither touch the file nor send a second notice.
        notebook.Lisää_teksti_vihkoon(7, "teksti", {});
        if (message) {
            EXPECT_THAT(messages, ElementsAre(HasSubstr(message)));
            EXPECT_EQ(readFile(file), bytes);
        } else {
            EXPECT_THAT(messages, IsEmpty());
            EXPECT_EQ(stored().Omistaja, owner);
        }
    }
}

TEST_F(NotebookStore, ItIsOffWithoutAPupilAFolderOrASafeName)
{
    const Käynnistysasetukset usual = settings;
    // Puts the usual settings back after the sign-in, so a change made before a call counts for
    // that call alone.
    const auto opens = [&](const QString& id) {
        notebook.Alusta_vihko("Maija", id);
        settings = usual;
        return notebook.Vihko_käytettävissä();
    };
    EXPECT_TRUE(opens("tunnus"));
    EXPECT_FALSE(opens(""));
    settings.SilentLoad = true;
    EXPECT_FALSE(opens("tunnus"));
    settings.Rekisteri = false;
    EXPECT_FALSE(opens("tunnus"));
    EXPECT_FALSE(opens("../tunnus"));
    settings.Vihkokansio += "/puuttuu";
    EXPECT_FALSE(opens("tunnus"));
    EXPECT_TRUE(opens("tunnus"));
    // No exercise has number 99, and the failed add also switches the notebook off.
    notebook.Lisää_teksti_vihkoon(99, "teksti", {});
    EXPECT_FALSE(notebook.Vihko_käytettävissä());
    EXPECT_THAT(messages, ElementsAre(HasSubstr("alustettaessa vihkoa"), HasSubstr("kansiota ei löydy"),
                                      HasSubstr("Tekstiä ei lisätty vihkoon")));
}

TEST_F(NotebookStore, TextsWithoutAGroupAreMentionedOnceASignIn)
{
    const Vihkoteksti lost{.Otsikko = "a", .Ryhmä = "Poistettu"};
    saveFile(file,
             Kirjoita_vihkotiedosto({.Tekstit = {lost, {}, {.Otsikko = "b", .Ryhmä = "Satu"}, lost}, .Versio = 1}));
    // Only the first menu build after a sign-in sends the notice; signing in again makes it due
    // once more.
    for (int session = 0; session < 2; ++session) {
        signIn();
        notebook.Muodosta_vihkon_valikko();
        notebook.Muodosta_vihkon_valikko();
    }
    const auto notice = testing::StartsWith("2 tekstiä jäi linkittämättä valikkoon.");
    EXPECT_THAT(messages, ElementsAre(notice, notice));
}

TEST(NotebookPage, TheBodySurvivesAnyTemplate)
{
    // Both values contain a marker themselves and must come out as typed, so inserted text may not
    // be searched for markers again.
    const Sivun_tiedot values{.Nimi_ja_päiväys = "Maija", .Otsikko = "<teksti>", .Teksti = "yksi\n<otsikko>"};
    // In the first case Maija fills positions 0 to 4 and its break 5, so 6 is the empty line
    // before the heading. The other templates lack a marker, and then the page is the body alone
    // and no position is returned.
    const struct {
        QByteArray pattern;
        QString text;
        std::optional<int> headingEnd;
    } cases[] = {
        {R"({\rtf1 <p\'e4iv\'e4ysjanimi>\par\par <otsikko>\par <teksti>})", "Maija\n\n<teksti>\nyksi\n<otsikko>", 6},
        {R"({\rtf1 <p\'e4iv\'e4ysjanimi>\par\par <otsikko>})", "yksi\n<otsikko>", {}},
        {R"({\rtf1 T\'e4m\'e4 teksti liittyy\par <teksti>})", "yksi\n<otsikko>", {}},
        {"", "yksi\n<otsikko>", {}},
    };
    for (const auto& [pattern, text, headingEnd] : cases) {
        QTextDocument page;
        EXPECT_EQ(Kokoa_teksti_pohjasta(page, pattern, values), headingEnd) << pattern.data();
        EXPECT_EQ(documentText(page), text);
    }
}

TEST(NotebookWindow, CoversOnlyANarrowScreen)
{
    // A screen 800 wide is covered whole. On the wider one an 800 by 600 window is centred: 100 +
    // (1024 - 800) / 2 = 212 and (768 - 600) / 2 = 84.
    EXPECT_EQ(Vihkoikkunan_oletuspaikka({0, 0, 800, 640}), QRect(0, 0, 800, 640));
    EXPECT_EQ(Vihkoikkunan_oletuspaikka({100, 0, 1024, 768}), QRect(212, 84, 800, 600));
}

} // namespace
} // namespace orvi
