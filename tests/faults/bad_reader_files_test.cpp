/*
 * Damages the files of the book reader and the board program and checks how each failure is told.
 * The first test runs a table of readers through readDamaged, on files in the program folder and
 * on package members taken out as loose files. The next three spoil one chosen thing, such as the
 * contents list or one picture, and check which file is blamed. The last saves damaged pupil
 * states and follows each from the failed read to the next save. Tests on the program folder make
 * a ProgramFolder of their own, with ReaderFiles holding the settings and the messages told, and
 * the package must be spoilt before it is opened through ReaderFiles.
 */
#include "faults/bad_file_table.h"
#include "framework/assessment/about_box.h"
#include "framework/content/edition.h"
#include "framework/content/program_file.h"
#include "framework/content/topic_index.h"
#include "framework/signin/profile.h"
#include "platform/audio/sound_file.h"
#include "platform/base/cipher.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/ini.h"
#include "platform/base/package.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/richtext/rtf.h"
#include "programs/mettiset/games/memory_content.h"
#include "programs/mettiset/menu/catalogue.h"
#include "programs/mettiset/menu/layout_file.h"
#include "programs/mettiset/menu/section_info.h"
#include "programs/mettiset/menu/vocabulary.h"
#include "programs/mettiset/reading/big_picture.h"
#include "reader/content/reader_settings.h"
#include "reader/content/section.h"
#include "reader/content/section_document.h"
#include "reader/content/terms.h"
#include "reader/mainwindow/book_files.h"
#include "reader/mainwindow/contents_areas.h"
#include "reader/mainwindow/regions.h"
#include "reader/navigation/book_text.h"
#include "reader/recorded_messages.h"
#include "reader/services/packages.h"
#include "reader/services/skin_lines.h"
#include "reader/services/state_file.h"
#include "reader/services/state_record.h"
#include "reader/skins/skin_list.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gmock/gmock.h>

namespace orvi {
namespace {

// The reader's and the board program's files, damaged as the workbooks' are in the table next door: each reader
// gives a value or a FileError that names the file, and the file stays as it was.

QString textOf(const QString& path)
{
    // The text carries no path, so a reader given only this has no file name to put in an error.
    return decode(readFile(path));
}

/// The reader's settings on the test's own copy of the program folder.
struct ReaderFiles {
    // The ini file, the program folder and the pupils' folder all lie below the same program
    // folder, so a row's damage and the reader's own lookups meet in the same files.
    explicit ReaderFiles(const ProgramFolder& program)
        : settings(Lue_ohjelman_asetukset({.Ini_polku = program.path("OrviLM.ini"),
                                           .Ohjelmakansio = program.folder.path(),
                                           .Omat_tiedot = program.path("oppilaat"),
                                           .Kieli = "suomi",
                                           .Hiljaa = true},
                                          messages))
    {
    }

    // Must stay above settings: members are initialised in the order of declaration, and the
    // constructor passes messages on while it builds settings.
    Kirjatut_ilmoitukset messages;
    Lukumon_asetukset settings;

    /// The edition's packages, once it is sure that the package of `type` is the damaged file.
    Lukijan_paketit packages(Paketin_tyyppi type, const QString& path)
    {
        // A new object for each call, so that a round does not go on with a package object made
        // before the file was damaged again.
        Lukijan_paketit packages(settings.Kansiot(), messages);
        // Without this check a row could damage one file and read another, and pass without
        // testing anything. The second argument is false for the search package and true for the
        // other types.
        EXPECT_EQ(QFileInfo(packages.Paketin_polku(type, type != Paketin_tyyppi::Haku)), QFileInfo(path));
        return packages;
    }
};

/// Takes a member of a package out as a file of its own, so that its text can be damaged alone.
void takeOut(const QString& package, const QString& member, const QString& file)
{
    // The folder of the new file must be there already; the test makes it before the first call.
    saveFile(file, Ohjelmapaketti(package).member(member));
}

// The rows refer to book and random, so both must outlive the table. The test passes the same
// random to readDamaged, so the games row draws from the sequence that also picks the damage:
// adding, moving or removing a row changes the damage of the rows after it.
std::vector<Reader> readers(ReaderFiles& book, Random& random)
{
    const QString texts = "kirja/suomi/tekstit/", pictures = "kirja/suomi/kuvat/", board = "sisalto/mettiset/";
    const auto lines = Lue_ohjelmatiedosto;
    // Opens the whole book through the settings, not through the row's path. Faults that come as
    // messages rather than errors would pile up over the 31 reads of a row, one whole and 30
    // damaged, so the list is emptied after each read.
    const auto wholeBook = [&book] {
        std::optional<Kirja> read = Lue_koppi(book.settings, book.messages);
        book.messages.näytetyt.clear();
        return read;
    };
    // A file may stand in two rows with different readers, as skin.ini does, because each row puts
    // the sample back at its end. The rows under "irrotettu" need the members that the test takes
    // out first.
    return {
        {"kirja/olemukset/*.ozp", [](const QString& path) { Hae_skinit(QFileInfo(path).path()); }},
        {"kirja/olemukset/*.ozp",
         [](const QString& path) {
             const QStringList names = Ohjelmapaketti(path).storedNames();
             Lue_olemustietue({names.begin(), names.end()}, path);
             ;
         }},
        {"irrotettu/skin.ini", [](const QString& path) { Käy_skinirivit(textOf(path), '\r', [](const auto&) {}); }},
        {"irrotettu/skin.ini", IniFile::read},
        {"irrotettu/region.ini",
         [](const QString& path) {
             Näkymäalue area;
             Lue_ikkuna_alueet(area, textOf(path));
         }},
        {"irrotettu/*.rgn", [](const QString& path) { Lue_aluetiedosto(textOf(path)); }},
        {"irrotettu/sisallys.ini", [](const QString& path) { Lue_sisällyksen_asettelu(textOf(path), 40); }},
        {"oppilaat/Lukumo/*.dat", [](const QString& path) { Pura_kielen_tila(readFile(path), path); }},
        {texts + "index.fin", [=](const QString&) { wholeBook(); }},
        {texts + "target.fin", [=](const QString&) { wholeBook(); }},
        {texts + "termit.fin", [&book](const QString& path) { Lue_termit(path, book.messages); }},
        {texts + "text.fin",
         [](const QString& path) {
             // A member that gives no text is passed over; the tags are read only from text that
             // came out.
             for (const int member : {1, 2, 40})
                 if (const auto rtf = Lue_pykäläteksti(path, member))
                     Lue_pykälän_tagit(decode(*rtf));
         }},
        {texts + "search.fin",
         [&book](const QString& path) {
             // The contents list comes whole from the settings, so the search package is the only
             // damaged side here.
             Lue_koko_kirja(book.packages(Paketin_tyyppi::Haku, path),
                            Lue_aiheindeksi(book.settings.Anna_tiedostopolku("koppitiedosto")));
         }},
        {texts + "info.fin",
         [&book](const QString& path) {
             book.packages(Paketin_tyyppi::Tiedot, path).Lue_paketin_tiedosto(Paketin_tyyppi::Tiedot, {}, 1);
         }},
        {pictures + "bjv.fin",
         [&book](const QString& path) {
             book.packages(Paketin_tyyppi::JV, path).Pura_kuva(Paketin_tyyppi::JV, {}, 1);
         }},
        {pictures + "bwp.fin",
         [&book](const QString& path) {
             book.packages(Paketin_tyyppi::WP, path).Pura_kuva(Paketin_tyyppi::WP, {}, 1);
         }},
        {pictures + "BLogin.FIN",
         [&book](const QString& path) {
             // The same member as in the "irrotettu/sisallys.ini" row: there its text alone is
             // damaged, here the package around it.
             Lue_sisällyksen_asettelu(book.packages(Paketin_tyyppi::Kirjautuminen, path)
                                          .Lue_paketin_tiedosto(Paketin_tyyppi::Kirjautuminen, "sisallys.ini"),
                                      40);
         }},
        {pictures + "BFinCommon.ozz",
         [&book](const QString& path) {
             book.packages(Paketin_tyyppi::Yhteinen, path).Pura_kuva(Paketin_tyyppi::Yhteinen, {}, 1);
         }},
        {"kirja/suomi/aanet/bsound.fin",
         [&book](const QString& path) {
             // A spoken word that cannot be decoded is told under its number, as the reader plays it.
             if (const auto bytes = book.packages(Paketin_tyyppi::Äänet, path).Äänen_tavut(1))
                 try {
                     // Only the bytes are handed over, so the sound goes by the name given here.
                     // An error from opening the package arises outside this try and goes on to
                     // readDamaged, which wants the file's name in it.
                     SoundFile(*bytes, "bsound#1").read();
                 } catch (const FileError& error) {
                     // Caught here because "bsound#1" does not contain "bsound.fin", which
                     // readDamaged would look for.
                     EXPECT_THAT(error.what(), testing::HasSubstr("bsound#1"));
                 }
         }},

        {board + "Data/LX.ppd", [=](const QString& path) { Lue_luokkataulukko(lines(path), path); }},
        {board + "Data/L1.ppd", [](const QString& path) { Lue_asettelutiedosto(readFile(path), path); }},
        {board + "Kuvat/*.ppd", [](const QString& path) { Lue_asettelutiedosto(readFile(path), path); }},
        {board + "Data/*.KT", [](const QString& path) { Lue_tehtävätaulukko(readFile(path), path); }},
        {board + "Data/sanasto1.dic", [](const QString& path) { Lue_sanasto(readFile(path)); }},
        {board + "Data/AP3.SAL", [=](const QString& path) { Lue_aihepiirit(lines(path), path); }},
        {board + "Data/Pelit.sis", [&, lines](const QString& path) { Lue_pelisisältö(lines(path), 1, 1, random); }},
        {board + "Data/*.ikd", Lue_isokuvan_kohtatiedosto},
        {board + "Data/*.jku", Lue_jakson_esittely},
        {board + "Data/jksoinfo.poh", Lue_rtf_pohja},
        {board + "Data/rapinfo1.poh", Lue_rtf_pohja},
        {board + "Kuvat/isokuva.kiz", readPictures},
        {board + "Kuvat/*Tietoja.KIZ",
         [](const QString& path) {
             // Opened outside the try, so an error of the package itself passes on unchanged; only
             // what is thrown while the members are read gets wrapped with the path, keeping its
             // kind and its text.
             const Ohjelmapaketti package(path);
             try {
                 Ohjelman_tiedot::Lue([&](const QString& name) { return package.member(name); }, "suomi");
             } catch (const FileError& error) {
                 throw FileError(error.kind(), path, error.what()); // a member's error names the package it is in
             }
         }},
        {board + "Tehtavat/*.sa2", [](const QString& path) { rtfToText(PuraTekstinSalaus(path)); }},
        {board + "Tehtavat/*.sal",
         [](const QString& path) {
             QTextDocument document;
             readRtf(document, PuraTekstinSalaus(path));
         }},
    };
}

/// A pupil's state with notes, colourings, a collection and the histories, so that every count has something to
/// count.
Kielen_tilatietue fullState()
{
    Kielen_tilatietue state;
    state.Olemuksen_otsikko = "Suomi";
    state.Olemuksen_nimi = "bsuomi.ozp";
    state.Viimeksi_käytetty = QDate(2026, 3, 2);
    state.Merkinnät(2).Muistilaput.push_back({.Tyyppi = 1, .Otsikko = "Muista", .Teksti = "Kysy opettajalta."});
    state.Merkinnät(2).Muistilaput.push_back({.Tyyppi = 3, .Otsikko = "Miksi?", .Teksti = "Miksi kettu juoksi?"});
    state.Merkinnät(4).Väritykset.push_back({.Alku = 3, .Loppu = 12, .Väri = 255});
    state.Kokoelmalista.push_back({.Teksti = "Omat", .Avain = "K1"});
    // Its parent key "K1" is the key of the entry above, so the list holds a parent with a child.
    state.Kokoelmalista.push_back({.Teksti = "Runot", .Alisolmu = true, .Avain = "K2", .Isän_avain = "K1"});
    // The trees mix entries that have a flag or a choice set with entries left at their defaults.
    state.Sisällyspuun_tila = {{.Valittu = 2}, {.Auki = true}, {}};
    state.Muistilappupuun_tila = {{}, {.Auki = true}};
    state.Tallennetut_sivuhistoriat[0] = {.Sivut = {"", "Su2", "Su4"}, .Kohta = 2};
    return state;
}

TEST(BadFiles, EveryReaderOfTheBookAndTheBoardGivesAValueOrAnErrorThatNamesTheFile)
{
    const ProgramFolder program;
    ReaderFiles book(program);
    // The rows that read the book need an edition, so the test stops here without one.
    ASSERT_TRUE(book.settings.painos);
    for (const QString folder : {"irrotettu", "oppilaat/Lukumo"})
        ASSERT_TRUE(QDir().mkpath(program.path(folder)));
    const QString skin = program.path("kirja/olemukset/bsuomi.ozp");
    takeOut(skin, "skin.ini", program.path("irrotettu/skin.ini"));
    takeOut(skin, "region.ini", program.path("irrotettu/region.ini"));
    const Ohjelmapaketti skinPackage(skin);
    // Every region file is taken out, though the row uses only the first match as its sample.
    for (const QString& name : skinPackage.names())
        if (name.endsWith(".rgn", Qt::CaseInsensitive))
            takeOut(skin, name, program.path("irrotettu/" + name));
    takeOut(program.path("kirja/suomi/kuvat/BLogin.FIN"), "sisallys.ini", program.path("irrotettu/sisallys.ini"));
    saveFile(program.path("oppilaat/Lukumo/Maija.dat"), Koodaa_kielen_tila(fullState()));

    Random random(13);
    readDamaged(
        readers(book, random), [&](const QString& name) { return program.path(name); }, random);
}

TEST(BadFiles, TheBooksMissingContentsAndDamagedTargetsAreToldOnceNamingTheFile)
{
    for (const QString name : {"index.fin", "target.fin"}) {
        SCOPED_TRACE(name.toStdString());
        // A new folder for each name, so that the contents list removed in the first round is back
        // in the second.
        const ProgramFolder program;
        ReaderFiles book(program);
        const QString path = program.path("kirja/suomi/tekstit/" + name);
        // Any text is a contents list, of fewer sections when cut; only a missing one stops the book.
        if (name == "index.fin")
            QFile::remove(path);
        else
            saveFile(path, readFile(path).first(7));
        // Messages told while the settings were read do not count below.
        book.messages.näytetyt.clear();
        const std::optional<Kirja> read = Lue_koppi(book.settings, book.messages);
        EXPECT_EQ(read.has_value(), name == "target.fin") << "the book opens without its targets";
        // Stops the test on an empty list, since the first message is read next.
        ASSERT_EQ(book.messages.näytetyt.size(), 1) << book.messages.näytetyt.join('\n').toStdString();
        EXPECT_THAT(book.messages.näytetyt[0].toStdString(), testing::HasSubstr(path.toStdString()));
        EXPECT_THAT(book.messages.näytetyt[0].toStdString(), testing::HasSubstr("opettajalle"));
    }
}

// A contents file cut short still reads as a contents list, of fewer sections; the whole-book search then fails
// against it, and the contents are to blame, not the search package, which only a damaged index of its own blames.
TEST(BadFiles, ContentsThatDisagreeWithAWholeSearchPackageAreBlamedForIt)
{
    const ProgramFolder program;
    ReaderFiles book(program);
    const QString contents = book.settings.Anna_tiedostopolku("koppitiedosto");
    const QString search = program.path("kirja/suomi/tekstit/search.fin");
    const Aiheindeksi whole = Lue_aiheindeksi(contents);
    // With three sections or fewer, the cut to three lines below might lose nothing and the two
    // lists would agree.
    ASSERT_GT(whole.Määrä(), 3);
    // Starts as true, and each call below is expected to turn it over: to false, to true, to
    // false. An answer that a call failed to write would therefore show.
    bool contentsToBlame = true;
    EXPECT_TRUE(Lue_koko_kirja(book.packages(Paketin_tyyppi::Haku, search), whole, &contentsToBlame));
    EXPECT_FALSE(contentsToBlame);

    const QList<QByteArray> lines = readFile(contents).split('\n');
    // The cut list exists only in memory; the contents file and the search package on the disk are
    // still whole.
    const Aiheindeksi cut(decode(lines.mid(0, 3).join('\n')));
    EXPECT_FALSE(Lue_koko_kirja(book.packages(Paketin_tyyppi::Haku, search), cut, &contentsToBlame));
    EXPECT_TRUE(contentsToBlame);

    const Ohjelmapaketti package(search);
    std::vector<Ohjelmapaketti::Member> members;
    // Members count from 1 and stored names from 0, so member 1 goes with storedNames()[0]. All
    // are copied unchanged in their order but "search.ind", which keeps its first 9 bytes.
    for (int n = 1; n <= package.count(); ++n) {
        const QByteArray bytes = package.member(n);
        members.push_back({package.storedNames()[n - 1], package.find("search.ind") == n ? bytes.first(9) : bytes});
    }
    QFile::remove(search); // a new file, since the copy's files are links to the built ones
    saveFile(search, Ohjelmapaketti::write(members));
    // The whole contents list is used again, so the package is the only side that is damaged.
    EXPECT_FALSE(Lue_koko_kirja(book.packages(Paketin_tyyppi::Haku, search), whole, &contentsToBlame));
    EXPECT_FALSE(contentsToBlame) << "the package's own index is damaged";
}

TEST(BadFiles, APictureThatCannotBeDecodedIsToldWithItsNumberAndPackage)
{
    const ProgramFolder program;
    ReaderFiles book(program);
    const QString path = program.path("kirja/suomi/kuvat/bwp.fin");
    // Made from the same format, type and number as the floating picture in the tags below, so
    // that the section asks for the very member that is spoilt.
    const QString member = Kuvan_jäsennimi(Kuvan_jäsen("W", "P", "00002"));
    const Ohjelmapaketti package(path);
    std::vector<Ohjelmapaketti::Member> members;
    for (int n = 1; n <= package.count(); ++n) {
        const QString name = package.storedNames()[n - 1];
        members.push_back({name, package.find(member) == n ? QByteArray("ei kuva") : package.member(n)});
    }
    // If the name were not found, the loop would have copied the package unchanged and there would
    // be no bad picture to tell of.
    ASSERT_TRUE(package.find(member));
    QFile::remove(path); // a new file, since the copy's files are links to the built ones
    saveFile(path, Ohjelmapaketti::write(members));

    Pykälän_tagit tags;
    tags.Kelluvat = {{.Kuvanumero = "00002", .Formaatti = "W", .Tyyppi = "P", .Y = 600}};
    // Opened only after the spoilt package is in place.
    Lukijan_paketit packages = book.packages(Paketin_tyyppi::WP, path);
    QTextDocument document;
    // A section's text is its RTF with the encoded tags straight after it. The bad picture is
    // expected as an entry in the result's list of errors, not as an exception.
    const Koottu_pykälä built =
        Rakenna_pykälä(document, "{\\rtf1 Kappale.\\par }" + encode(Kirjoita_pykälän_tagit(tags)), packages, QImage());
    ASSERT_EQ(built.virheet.size(), 1) << built.virheet.join('\n').toStdString();
    EXPECT_THAT(built.virheet[0].toStdString(), testing::HasSubstr("Kuva: 00002"));
    EXPECT_THAT(built.virheet[0].toStdString(), testing::HasSubstr(path.toStdString()));
}

TEST(BadFiles, TheReadersDamagedStateFileIsSetAsideWholeAndThePupilTold)
{
    const Painos& edition = *Hae_painos("suomi");
    Profiilitietue profile;
    // The profile's slot for this edition gives the folder and the file name from which the state
    // gets its path.
    profile.Kielipaikat[edition.Paikka] = {.Tilatiedosto = "MAIJA.DAT", .Kielikansio = "Lukumo\\"};
    const QByteArray sample = Koodaa_kielen_tila(fullState());
    Random random(17);
    SystemClock clock;
    int setAside = 0;
    for (int round = 0; round < 40; ++round) {
        // Folder, messages and state are new in each round, so the counts of one file and one
        // message belong to this round alone.
        const QTemporaryDir folder;
        Kirjatut_ilmoitukset messages;
        mKielen_tila state(messages, clock);
        state.Aseta_paikka(folder.path(), true, profile, edition);
        // The folder must be there before the damaged bytes are saved at the state's path.
        ASSERT_TRUE(QDir().mkpath(folder.filePath("Lukumo")));
        const QByteArray bytes = damaged(sample, random);
        saveFile(state.Polku(), bytes);

        const bool read = state.Lue_kielen_tila();
        // One file is left in either case: under its own name if it was read, under another if it
        // was set aside. Two would mean a copy, none a loss.
        const QStringList files = QDir(folder.filePath("Lukumo")).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
        EXPECT_EQ(readFile(folder.filePath("Lukumo/" + files[0])), bytes) << "kept whole, under its name or beside it";
        // A read that succeeds tells nothing, and one that fails must tell something.
        EXPECT_EQ(read, messages.näytetyt.isEmpty());
        EXPECT_EQ(read, fileExists(state.Polku())) << "only a file that cannot be read is set aside";
        // Some damage still reads, such as a changed letter inside a note, and such a round ends
        // here.
        if (read)
            continue;
        ++setAside;
        // The state was new in this round, so an untouched record equals a default one; a
        // half-read file would leave some of its fields behind.
        EXPECT_EQ(state.tila, Kielen_tilatietue()) << "the record is kept as it was";
        ASSERT_EQ(messages.näytetyt.size(), 1) << "told once";
        const std::string told = messages.näytetyt[0].toStdString();
        EXPECT_THAT(told, testing::HasSubstr(state.Polku().toStdString()));
        EXPECT_THAT(told, testing::HasSubstr(folder.filePath("Lukumo/" + files[0]).toStdString())) << "where it went";
        EXPECT_THAT(told, testing::HasSubstr("opettajalle"));
        EXPECT_THAT(told, testing::Not(testing::HasSubstr("Muistilapun lisääminen")));
        // Setting the file aside has freed its name, so this save does not write over the pupil's
        // damaged file.
        ASSERT_TRUE(state.Tallenna_kielen_tila()) << "the next save starts a new file";
        EXPECT_NO_THROW(Pura_kielen_tila(readFile(state.Polku()), state.Polku()));
    }
    // Without this the test would also pass if all 40 rounds read well and none reached the checks
    // above.
    EXPECT_GT(setAside, 0) << "the damage must reach the counts";
}

} // namespace
} // namespace orvi
