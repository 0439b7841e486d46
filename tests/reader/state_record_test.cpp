/*
 * Checks the record of a pupil's notes, strokes, histories and view settings: its bytes, its file
 * and the merging of two versions. Koodaa_kielen_tila and Pura_kielen_tila turn the record into
 * bytes and back, and mKielen_tila saves and reads these in the file that the profile's slot
 * names. Yhdistä_kielen_tilat joins what two readers changed since the same reading, and a save
 * uses such merging when the file has changed on disk. The file tests share a fixture with a
 * temporary folder, recorded messages with answers set beforehand, and a clock moved by hand,
 * which drives the waiting for a lock.
 */
#include "reader/services/state_file.h"
#include "reader/services/state_merge.h"

#include "framework/content/edition.h"
#include "framework/signin/profile.h"
#include "platform/base/binary.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "recorded_messages.h"
#include "support/full_disk.h"
#include "support/manual_clock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace orvi {
namespace {

// Has something in each of the record's lists, so that a round trip or a merge touches them all.
// Asking a changeable record for Merkinnät(3) makes the sections up to 3. The history begins with
// an empty element 0, and its place 2 counts from there.
Kielen_tilatietue Täysi_tila()
{
    Kielen_tilatietue t;
    t.Olemuksen_otsikko = "Suomi kirjallisuus";
    t.Olemuksen_nimi = "bsuomikir.ozp";
    t.Viimeksi_käytetty = QDate(2026, 12, 28);
    t.Merkinnät(2).Muistilaput = {{.Tyyppi = 2,
                                   .Otsikko = "Muistilappu1",
                                   .Teksti = "Salainen ajatus",
                                   .Auki = true,
                                   .Vasen = 300,
                                   .Ylä = 4500,
                                   .Korkeus = 2000,
                                   .Leveys = 3000}};
    t.Merkinnät(3).Väritykset = {{10, 25, 0x00FFFF}, {30, 31, 0xFF0000}};
    t.Kokoelmalista = {{.Teksti = "Otsikko 1", .Avain = "o1"},
                       {.Teksti = "1.2 Faabeli", .Alisolmu = true, .Avain = "key1.2", .Isän_avain = "o1"}};
    t.Muistilapun_leveys = 3000;
    t.Sisällyspuun_tila = {{.Valittu = 3}, {.Auki = true}, {}, {.Auki = true}};
    t.Tallennetut_sivuhistoriat[1] = {{"", "1.2", "2.1#Sanaluokat"}, 2};
    return t;
}

TEST(StateRecord, ANewRecordIsItsFixedFieldsAndEmptyArrays)
{
    const QByteArray tavut = Koodaa_kielen_tila({});
    // The size is settled first, since the reads below go by fixed offsets.
    ASSERT_EQ(tavut.size(), 66);
    EXPECT_EQ(tavut.first(12).toHex(' '), "ff ff ff ff 00 00 00 00 00 00 01 00");
    BinaryReader in(tavut, "x");
    // The twelve bytes checked above and fourteen more lead to the eight-byte date at offset 26.
    // The two empty arrays after it are two bytes each, just their counts.
    in.raw(12 + 4 + 2 + 2 + 2 + 4);
    EXPECT_EQ(in.float64(), 0.0) << "never used";
    EXPECT_EQ(in.raw(4).toHex(), "00000000") << "no sections, no collection";
}

TEST(StateRecord, ListsKeepTheirEmptyFirstElementAndSecretsAreEnciphered)
{
    const Kielen_tilatietue tila = Täysi_tila();
    const QByteArray tavut = Koodaa_kielen_tila(tila);
    EXPECT_EQ(Pura_kielen_tila(tavut, "x"), tila);
    // These are texts from the notes, the collection and the skin fields, and none may be found in
    // the file as it stands.
    for (const char* selvä : {"Salainen", "Muistilappu1", "Otsikko 1", "bsuomikir", "key1.2"})
        EXPECT_FALSE(tavut.contains(selvä)) << selvä;
    EXPECT_TRUE(tavut.contains("2.1#Sanaluokat")) << "histories stay plain";
    // A two-byte length with its low byte first, then the letters. The size 4 is given because the
    // zero byte would otherwise end the literal.
    EXPECT_TRUE(tavut.contains(QByteArray("\x02\x00o1", 4))) << "so does the parent's key";

    BinaryReader in(tavut, "x");
    // Steps to the first array by hand: 6 bytes, two texts with their lengths, then 24 bytes. In
    // an empty record each text is only its two-byte length, so this comes to 6 + 2 + 2 + 24 = 34,
    // just past the date at 26.
    in.raw(6);
    in.bytes();
    in.bytes();
    in.raw(24);
    // The counts must be read in the order of the file: each section has its notes and then its
    // strokes. An array that holds something counts its empty element 0 too, so one note gives 2,
    // while an empty array is written as 0.
    EXPECT_EQ(in.array().count, 4) << "element 0 and sections 1-3";
    EXPECT_EQ(in.array().count, 0) << "section 0 has no notes";
    EXPECT_EQ(in.array().count, 0);
    EXPECT_EQ(in.array().count, 0) << "section 1 neither";
    EXPECT_EQ(in.array().count, 0);
    EXPECT_EQ(in.array().count, 2) << "section 2: element 0 and its note";
}

// An edited file's places are brought to ones that a section can have, whatever the views then do with them.
TEST(StateRecord, PlacesOutsideAnySectionAreBroughtInside)
{
    constexpr qint32 Suurin = std::numeric_limits<qint32>::max();
    constexpr qint32 pienin = std::numeric_limits<qint32>::min();
    // The first four fields are stored and the last four are what must be read back, in the same
    // order.
    struct Tapaus {
        Muistilappu_tietue lappu;
        Väritys väritys;
        qint16 valittu;
        qint16 kohta;
        Muistilappu_tietue lappu_luettuna;
        Väritys väritys_luettuna;
        qint16 valittu_luettuna;
        qint16 kohta_luettuna;
    };
    // A note's place may be negative, down to minus the greatest note size, but its size may not.
    // Strokes are held between 0 and the greatest character place. The limits themselves come from
    // named constants, so the rows follow if these change.
    const Tapaus tapaukset[] = {
        // Places that the reader itself stores come back as they were.
        {{.Vasen = 300, .Ylä = 4500, .Korkeus = 2000, .Leveys = 3000},
         {10, 25, 255},
         3,
         2,
         {.Vasen = 300, .Ylä = 4500, .Korkeus = 2000, .Leveys = 3000},
         {10, 25, 255},
         3,
         2},
        {{.Vasen = -200, .Ylä = -15}, {0, 0, 0}, 0, 0, {.Vasen = -200, .Ylä = -15}, {0, 0, 0}, 0, 0},
        {{.Vasen = Suurin, .Ylä = Suurin, .Korkeus = Suurin, .Leveys = Suurin},
         {Suurin, Suurin, 1},
         32767,
         32767,
         {.Vasen = Suurin_muistilapun_paikka,
          .Ylä = Suurin_muistilapun_paikka,
          .Korkeus = Suurin_muistilapun_koko,
          .Leveys = Suurin_muistilapun_koko},
         {Suurin_merkkikohta, Suurin_merkkikohta, 1},
         0,
         2},
        {{.Vasen = pienin, .Ylä = pienin, .Korkeus = pienin, .Leveys = -1},
         {pienin, -5, 2},
         -1,
         -32768,
         {.Vasen = -Suurin_muistilapun_koko, .Ylä = -Suurin_muistilapun_koko},
         {0, 0, 2},
         0,
         0},
        {{}, {-4, 9, 3}, 4, 3, {}, {0, 9, 3}, 0, 2},
    };
    for (const Tapaus& t : tapaukset) {
        Kielen_tilatietue tila;
        tila.Merkinnät(1).Muistilaput = {t.lappu};
        tila.Merkinnät(1).Väritykset = {t.väritys};
        // Four entries allow the choices 0 to 3, and three history elements the places 0 to 2.
        // They are mended differently: a choice outside goes back to 0, so 4 becomes 0, while a
        // history place goes to the nearest end, so 3 becomes 2.
        tila.Sisällyspuun_tila = {{.Valittu = t.valittu}, {.Auki = true}, {}, {}};
        tila.Tallennetut_sivuhistoriat[0] = {{"", "1.2", "2.1"}, t.kohta};
        const Kielen_tilatietue luettu = Pura_kielen_tila(Koodaa_kielen_tila(tila), "x");
        EXPECT_EQ(luettu.Merkinnät(1)->Muistilaput.at(0), t.lappu_luettuna) << t.lappu.Vasen;
        // Only places are moved. The colour comes back as stored, and the stroke from -4 to 9
        // keeps its end when its start becomes 0.
        EXPECT_EQ(luettu.Merkinnät(1)->Väritykset.at(0), t.väritys_luettuna) << t.väritys.Alku;
        EXPECT_EQ(luettu.Sisällyspuun_tila.at(0).Valittu, t.valittu_luettuna);
        EXPECT_EQ(luettu.Tallennetut_sivuhistoriat[0].Kohta, t.kohta_luettuna);
    }
}

TEST(StateRecord, EveryShortenedFileIsDamagedAndLongTextsSurvive)
{
    const QByteArray tavut = Koodaa_kielen_tila(Täysi_tila());
    // Cut at any length, from nothing to one byte short, the file must be refused with FileError
    // and never give part of a record.
    for (qsizetype pituus = 0; pituus < tavut.size(); ++pituus)
        EXPECT_THROW(Pura_kielen_tila(tavut.first(pituus), "x"), FileError) << pituus;

    Kielen_tilatietue pitkä;
    // 70000 characters are more than the 65535 that a two-byte length can count, so a long text
    // needs its length written in another form.
    pitkä.Merkinnät(1).Muistilaput.push_back({.Teksti = QString(70000, u'ä')});
    EXPECT_EQ(Pura_kielen_tila(Koodaa_kielen_tila(pitkä), "x"), pitkä);
}

struct StateFile : testing::Test {
    QTemporaryDir dir;
    // The messages and the clock are handed to tila, so they have to be declared before it.
    Kirjatut_ilmoitukset ilmoitukset;
    ManualClock kello;
    mKielen_tila tila{ilmoitukset, kello};
    Profiilitietue profiili;

    StateFile()
    {
        // The edition ranska set below leads to this slot, yet the files go to Suomikir: the
        // folder comes from the slot and not from the edition's name.
        profiili.Kielipaikat[1] = {"ABCDEFGHIJKLMNOPQRSTUVWXY.ZZZ", "Suomikir\\"};
        tila.Aseta_paikka(dir.path(), true, profiili, *Hae_painos("ranska"));
    }
};

TEST_F(StateFile, WritesAndReadsBackTheSlotsFile)
{
    tila.tila = Täysi_tila();
    int kerätty = 0;
    // Called at saving, so that the views can put their latest values into the record before it is
    // written. The counter shows that one save collects once: the height is 2000 after the first
    // call and would be 2001 after a second.
    tila.Kerää = [&](Kielen_tilatietue& t) { t.Muistilapun_korkeus = 2000 + kerätty++; };
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    // The slot's folder ends in a backslash, which becomes an ordinary separator in the path.
    EXPECT_EQ(tila.Polku(), dir.filePath("Suomikir/ABCDEFGHIJKLMNOPQRSTUVWXY.ZZZ"));
    const Kielen_tilatietue kirjoitettu = tila.tila;
    EXPECT_EQ(kirjoitettu.Viimeksi_käytetty, kello.now().date());

    // Emptied, so that the values compared below can come only from the file.
    tila.tila = {};
    ASSERT_TRUE(tila.Lue_kielen_tila());
    EXPECT_EQ(tila.tila, kirjoitettu);
    EXPECT_EQ(tila.tila.Muistilapun_korkeus, 2000);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());
}

TEST_F(StateFile, WithoutAPlaceNothingIsWrittenAndAMissingFileKeepsTheRecord)
{
    tila.tila.Muistilapun_leveys = 77;
    // There is no file yet: reading answers false and leaves the record in memory alone, without
    // its width of 77 being lost.
    EXPECT_FALSE(tila.Lue_kielen_tila());
    EXPECT_EQ(tila.tila.Muistilapun_leveys, 77);

    // An empty file name, a name of two dots and a folder that leads upwards are refused as
    // places, and the save answers false.
    for (const auto& paikka :
         {Kielipaikka{"", "Suomikir\\"}, Kielipaikka{"..", "Suomikir\\"}, Kielipaikka{"A.B", "..\\"}}) {
        profiili.Kielipaikat[1] = paikka;
        tila.Aseta_paikka(dir.path(), true, profiili, *Hae_painos("suomikir"));
        EXPECT_FALSE(tila.Tallenna_kielen_tila());
    }
    profiili.Kielipaikat[1] = {"A.B", "Suomikir\\"};
    // This slot names a usable file, but the second argument is false, and nothing is saved.
    tila.Aseta_paikka(dir.path(), false, profiili, *Hae_painos("suomikir"));
    EXPECT_FALSE(tila.Tallenna_kielen_tila());
    // The refused saves must not leave even an empty folder behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(StateFile, AFailedWriteAsksAgainAndKeepsTheOldFile)
{
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    const QByteArray vanha = readFile(tila.Polku());
    tila.tila.Merkinnät(1).Muistilaput.push_back({.Teksti = "uusi"});
    {
        const FullDisk täysi;
        // OK means another try and Peruuta giving up. The disk stays full through both tries, so
        // two messages are shown and the save answers false.
        ilmoitukset.vastaukset = {Viestin_vastaus::OK, Viestin_vastaus::Peruuta};
        EXPECT_FALSE(tila.Tallenna_kielen_tila());
    }
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 2);
    EXPECT_TRUE(ilmoitukset.näytetyt[0].startsWith("Virhe!: Käyttäjätietojen tallennus epäonnistui!\n\n" +
                                                   tila.Polku() + "\n"));
    EXPECT_TRUE(ilmoitukset.näytetyt[0].endsWith("\n\nYritetäänkö uudestaan?"));
    EXPECT_EQ(readFile(tila.Polku()), vanha);

    // Held in an optional so that the disk can be freed while the message is on show. The OK that
    // follows then leads to a try that succeeds within the same call.
    std::optional<FullDisk> täysi;
    täysi.emplace();
    ilmoitukset.näytettäessä = [&] { täysi.reset(); };
    ilmoitukset.vastaukset = {Viestin_vastaus::OK};
    EXPECT_TRUE(tila.Tallenna_kielen_tila());
    const Kielen_tilatietue luettu = Pura_kielen_tila(readFile(tila.Polku()), "x");
    EXPECT_EQ(luettu.Merkinnät(1)->Muistilaput[0].Teksti, "uusi");
}

TEST_F(StateFile, ADamagedFileIsToldAndSetAsideAndTheRecordKept)
{
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    // Twenty bytes end inside the fixed fields, as even an empty record has 66.
    saveFile(tila.Polku(), readFile(tila.Polku()).first(20));
    tila.tila.Muistilapun_leveys = 55;
    // The damaged file is renamed and not deleted, so its bytes remain for rescue and the old path
    // is free for the next save. The width of 55 set after the save shows that the record in
    // memory was not replaced.
    EXPECT_FALSE(tila.Lue_kielen_tila());
    EXPECT_EQ(tila.tila.Muistilapun_leveys, 55);
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_TRUE(ilmoitukset.näytetyt[0].startsWith("Virhe!: Käyttäjätietojen lukeminen epäonnistui!\n\nTiedosto " +
                                                   tila.Polku() + " on vioittunut"));
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains(tila.Polku() + ".vioittunut"));
    EXPECT_FALSE(fileExists(tila.Polku()));
    EXPECT_TRUE(fileExists(tila.Polku() + ".vioittunut"));
}

// Saved, such a state could never be read again, and every note would vanish from view.
TEST_F(StateFile, AStateTooLargeForItsFileIsToldUnsavedAndTheNextSmallerSaveGoesThrough)
{
    tila.tila.Merkinnät(1).Muistilaput.push_back({.Teksti = "vanha"});
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    const QByteArray vanha = readFile(tila.Polku());
    // This text alone has one character more than the greatest size allowed for the file, whatever
    // the rest of the record takes.
    tila.tila.Merkinnät(2).Muistilaput.push_back({.Teksti = QString(Tilatiedoston_enimmäiskoko + 1, u'a')});
    EXPECT_FALSE(tila.Tallenna_kielen_tila());
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_TRUE(ilmoitukset.näytetyt[0].startsWith("Virhe!: Käyttäjätietojen tallennus epäonnistui!\n\n"
                                                   "Muistilappujasi, korostuksiasi ja muita merkintöjäsi on enemmän"))
        << ilmoitukset.näytetyt[0].toStdString();
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains("Aiemmin tallennettu on ennallaan."));
    // The size has to be found out before the old file is touched, since its bytes must be the
    // same afterwards.
    EXPECT_EQ(readFile(tila.Polku()), vanha);

    // With the long note gone, the same object saves and reads again, and no new message is added,
    // so the refusal leaves nothing behind that would stop later saves.
    tila.tila.Merkinnät(2).Muistilaput.clear();
    tila.tila.Merkinnät(2).Muistilaput.push_back({.Teksti = "lyhyt"});
    EXPECT_TRUE(tila.Tallenna_kielen_tila());
    EXPECT_TRUE(tila.Lue_kielen_tila());
    EXPECT_EQ(tila.tila.Merkinnät(2).Muistilaput[0].Teksti, "lyhyt");
    EXPECT_EQ(ilmoitukset.näytetyt.size(), 1);
}

// A file that cannot be read this time may be whole: it is told and left as it is, and the session writes nothing.
TEST_F(StateFile, AnUnreadableFileIsToldAndNeverWrittenOver)
{
    // Permissions do not hold back the superuser, so the reading below would succeed and the test
    // would say nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    tila.tila = Täysi_tila();
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    const QString polku = tila.Polku();
    const QByteArray vanha = readFile(polku);
    // With all permissions taken away the file cannot be opened, though its contents are whole.
    // That is why it is not set aside like a damaged one.
    ASSERT_TRUE(QFile::setPermissions(polku, QFileDevice::Permissions()));
    EXPECT_FALSE(tila.Lue_kielen_tila());
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_TRUE(ilmoitukset.näytetyt[0].contains(polku));
    // After the failed reading this session has not seen what the file holds, and a save would
    // replace it unseen. It answers false and shows no second message.
    EXPECT_FALSE(tila.Tallenna_kielen_tila());
    // Given back so that the test itself can read the file and compare it.
    QFile::setPermissions(polku, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readFile(polku), vanha);
    EXPECT_EQ(ilmoitukset.näytetyt.size(), 1) << "told once";
}

TEST(StateMerge, KeepsWhatEitherSideAddedAndDropsWhatEitherDeleted)
{
    // Three records take part: luettu is what both sides started from, oma is changed here and
    // levyllä elsewhere. Only a comparison with luettu can tell that something missing on one side
    // was deleted there and not added on the other.
    Kielen_tilatietue luettu = Täysi_tila();
    luettu.Merkinnät(3).Väritykset.push_back({40, 45, 0x0000FF});
    const Muistilappu_tietue lappu = luettu.Merkinnät(2).Muistilaput[0];

    Kielen_tilatietue oma = luettu;
    oma.Merkinnät(3).Väritykset.erase(oma.Merkinnät(3).Väritykset.begin()); // {10, 25} erased here
    oma.Merkinnät(3).Väritykset.push_back({50, 60, 0x00FF00});
    oma.Merkinnät(5).Muistilaput.push_back({.Teksti = "täällä"});
    oma.Numerointi_näkyvissä = false;
    oma.Tallennetut_sivuhistoriat[0] = {{"", "5.2", "2.7"}, 2};

    Kielen_tilatietue levyllä = luettu;
    levyllä.Merkinnät(3).Väritykset.pop_back(); // {40, 45} erased there
    levyllä.Merkinnät(3).Väritykset.push_back({70, 80, 0xFF0000});
    levyllä.Merkinnät(3).Väritykset.push_back({50, 60, 0x00FF00}); // the same stroke on both sides counts once
    // An edited note counts as the old one deleted and a new one added. As this side left the note
    // as it was, only the edited form remains in the result.
    levyllä.Merkinnät(2).Muistilaput[0].Teksti = "muokattu muualla";
    levyllä.Merkinnät(7).Muistilaput.push_back({.Teksti = "muualla"});
    levyllä.Kokoelmalista.push_back({.Teksti = "2.1 Runo", .Avain = "key2.1"});
    levyllä.Olemuksen_nimi = "bsuomi.ozp";
    levyllä.Kohteet_näkyvissä = false;
    levyllä.Viimeksi_käytetty = luettu.Viimeksi_käytetty.addDays(1);

    const Kielen_tilatietue tulos = Yhdistä_kielen_tilat(luettu, oma, levyllä);
    // Started as 10, 30 and 40 by their first characters. This side dropped 10 and added 50, the
    // other dropped 40 and added 70 and 50, so 30, 50 and 70 remain, with 50 once.
    EXPECT_EQ(tulos.Merkinnät(3)->Väritykset,
              (std::vector<Väritys>{{30, 31, 0xFF0000}, {50, 60, 0x00FF00}, {70, 80, 0xFF0000}}));
    Muistilappu_tietue muokattu = lappu;
    muokattu.Teksti = "muokattu muualla";
    EXPECT_EQ(tulos.Merkinnät(2)->Muistilaput, std::vector{muokattu});
    EXPECT_EQ(tulos.Merkinnät(5)->Muistilaput.at(0).Teksti, "täällä");
    EXPECT_EQ(tulos.Merkinnät(7)->Muistilaput.at(0).Teksti, "muualla");
    EXPECT_EQ(tulos.Kokoelmalista, levyllä.Kokoelmalista);
    // For a single value, the side that differs from luettu decides: the numbering was turned off
    // here and the targets there, and both changes survive.
    EXPECT_FALSE(tulos.Numerointi_näkyvissä) << "changed here";
    EXPECT_FALSE(tulos.Kohteet_näkyvissä) << "changed there";
    EXPECT_EQ(tulos.Olemuksen_nimi, "bsuomi.ozp");
    EXPECT_EQ(tulos.Viimeksi_käytetty, levyllä.Viimeksi_käytetty);
    EXPECT_EQ(tulos.Tallennetut_sivuhistoriat, oma.Tallennetut_sivuhistoriat);
    EXPECT_EQ(tulos.Sisällyspuun_tila, oma.Sisällyspuun_tila);

    // A note edited on both sides is kept in both forms.
    oma.Merkinnät(2).Muistilaput[0].Teksti = "muokattu täällä";
    // Both sides deleted the old form and each added its own, so two notes come out and neither
    // edit is lost.
    EXPECT_EQ(sizeOf(Yhdistä_kielen_tilat(luettu, oma, levyllä).Merkinnät(2).Muistilaput), 2);
}

// Two readers of one pupil, on two machines, on one state file.
TEST_F(StateFile, AnIdleReaderWritesNothingAndABusyOneMergesWhatTheOtherSaved)
{
    tila.tila = Täysi_tila();
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    // A second reader on the same file with a record of its own in memory. It shares the messages
    // and the clock, so the empty list of messages at the end speaks for both.
    mKielen_tila toinen{ilmoitukset, kello};
    toinen.Aseta_paikka(dir.path(), true, profiili, *Hae_painos("ranska"));
    ASSERT_TRUE(toinen.Lue_kielen_tila());
    int näytetty_uudelleen = 0;
    toinen.Muuttui_muualla = [&] { ++näytetty_uudelleen; };

    // A reference into the first reader's record, last used before the save below that has to
    // merge. It should not be relied on after a merge, which changes the record.
    auto& väritykset = tila.tila.Merkinnät(3).Väritykset;
    väritykset.push_back({40, 45, 0x0000FF});
    väritykset.push_back({50, 55, 0x00FF00});
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    // The const on the returned record is needed: it picks the const Merkinnät, whose result is
    // used with an arrow. The file is decoded anew at each call, so it shows what is on disk at
    // that moment.
    const auto levyllä = [&]() -> const Kielen_tilatietue { return Pura_kielen_tila(readFile(tila.Polku()), "x"); };
    const QByteArray kahdella = readFile(tila.Polku());

    // The second reader changed nothing since its reading, so the save succeeds without writing
    // and without taking over the first reader's strokes, and no view is told to refresh.
    EXPECT_TRUE(toinen.Tallenna_kielen_tila());
    EXPECT_TRUE(readFile(tila.Polku()) == kahdella) << "the idle reader wrote nothing";
    EXPECT_EQ(näytetty_uudelleen, 0);

    toinen.tila.Merkinnät(4).Muistilaput.push_back({.Teksti = "toisella koneella"});
    ASSERT_TRUE(toinen.Tallenna_kielen_tila());
    // The two strokes of the sample and the two that the first reader added, though the second
    // reader had read only the first two.
    EXPECT_EQ(sizeOf(levyllä().Merkinnät(3)->Väritykset), 4);
    EXPECT_EQ(levyllä().Merkinnät(4)->Muistilaput.at(0).Teksti, "toisella koneella");
    EXPECT_EQ(toinen.tila, levyllä()) << "the second reader shows what the first saved";
    // Called once, by the save that brought in something from the other reader.
    EXPECT_EQ(näytetty_uudelleen, 1);

    // The first reader takes one of its strokes away: the other machine's note stays.
    väritykset.pop_back();
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    // The stroke taken away here is not brought back from the disk, where it still was, and the
    // note that this reader had never seen is not taken for a deleted one.
    EXPECT_EQ(sizeOf(levyllä().Merkinnät(3)->Väritykset), 3);
    EXPECT_EQ(sizeOf(levyllä().Merkinnät(4)->Muistilaput), 1);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());
}

// Another reader of the pupil's saving meanwhile holds the lock: the window waits for nothing, the timer saves once the
// lock is let go, and nothing is lost. A save never writes while another reader holds the lock.
TEST_F(StateFile, ASaveThatFindsTheLockHeldWaitsOnATimerUntilItIsLetGo)
{
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    const SharedFolder kansio(dir.path());
    const QString lukko = tila.Polku() + ".lock";
    // Takes the same lock file that the save uses, beside the state file, and keeps it until the
    // optional is reset.
    std::optional<HeldLock> toinen = kansio.hold(lukko, 0);
    ASSERT_TRUE(toinen->held());
    const auto levyllä = [&]() -> const Kielen_tilatietue { return Pura_kielen_tila(readFile(tila.Polku()), "x"); };
    const QByteArray ennen = readFile(tila.Polku());
    tila.tila.Merkinnät(1).Muistilaput.push_back({.Teksti = "odotti"});
    // True means here that the save has been taken on, not that it is written: the file is still
    // the old one, and Odottaa_lukkoa tells the difference.
    EXPECT_TRUE(tila.Tallenna_kielen_tila());
    EXPECT_TRUE(tila.Odottaa_lukkoa());
    kello.advance(1000);
    EXPECT_EQ(readFile(tila.Polku()), ennen) << "written while another reader held the lock";
    // Added while the first save still waits. The later write must take the record as it is then,
    // so that both notes get into the file.
    tila.tila.Merkinnät(1).Muistilaput.push_back({.Teksti = "odotti vielä"});
    EXPECT_TRUE(tila.Tallenna_kielen_tila());
    EXPECT_EQ(readFile(tila.Polku()), ennen);

    toinen.reset();
    // After the lock is let go, 100 ms on the clock are enough for the timer to try again and
    // write.
    kello.advance(100);
    EXPECT_FALSE(tila.Odottaa_lukkoa());
    EXPECT_EQ(sizeOf(levyllä().Merkinnät(1)->Muistilaput), 2);
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());
}

// A reader that holds the lock and is stuck (stopped, or on a share that stalls) costs neither the window nor the
// notes: after the wait the save goes on without the lock and tells the pupil once what held it, and a save at the
// end goes at once.
TEST_F(StateFile, AStuckHolderOfTheLockIsToldOnceAndTheNotesAreSavedWithoutIt)
{
    ASSERT_TRUE(tila.Tallenna_kielen_tila());
    // Never let go during this test, so each write below happens without the lock.
    const HeldLock toinen = SharedFolder(dir.path()).hold(tila.Polku() + ".lock", 0);
    ASSERT_TRUE(toinen.held());
    const auto muistilappuja = [&] {
        return sizeOf(Pura_kielen_tila(readFile(tila.Polku()), "x").Merkinnät(1).Muistilaput);
    };
    tila.tila.Merkinnät(1).Muistilaput.push_back({.Teksti = "ensimmäinen"});
    EXPECT_TRUE(tila.Tallenna_kielen_tila());
    // The limit of the wait lies between 4900 and 5100 ms: at the first the save still waits in
    // silence, at the second it has written the note and told the pupil.
    kello.advance(4900);
    EXPECT_TRUE(tila.Odottaa_lukkoa());
    EXPECT_TRUE(ilmoitukset.näytetyt.isEmpty());
    kello.advance(200);
    EXPECT_FALSE(tila.Odottaa_lukkoa());
    EXPECT_EQ(muistilappuja(), 1);
    ASSERT_EQ(ilmoitukset.näytetyt.size(), 1);
    EXPECT_THAT(ilmoitukset.näytetyt[0].toStdString(),
                testing::HasSubstr("Oppikirjasi on auki myös toisessa ikkunassa tai toisella koneella"));

    tila.tila.Merkinnät(1).Muistilaput.push_back({.Teksti = "toinen"});
    EXPECT_TRUE(tila.Tallenna_kielen_tila());
    EXPECT_TRUE(tila.Odottaa_lukkoa());
    // The way to save at the end: with Ei_odoteta the waiting save is written within the call,
    // with no need for the clock to move.
    EXPECT_TRUE(tila.Tallenna_kielen_tila(mKielen_tila::Odotus::Ei_odoteta));
    EXPECT_EQ(muistilappuja(), 2);
    // Twice the time of a full wait passes, and neither the second wait nor the save without
    // waiting adds a message.
    kello.advance(10'000);
    EXPECT_EQ(ilmoitukset.näytetyt.size(), 1) << "told once";
}

} // namespace
} // namespace orvi
