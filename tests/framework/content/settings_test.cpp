/*
 * Checks how the start settings are read from an ini file, how the settings then list appearance
 * packages and menu styles, and how the topic index reads its lines. Each settings test writes an
 * ini into a temporary folder, reads it with Lue_käynnistysasetukset and builds mAsetukset from
 * the result. Packages and styles are written only after that, because the settings tell which
 * folders they belong in.
 */
#include "framework/content/settings.h"

#include "framework/content/program_file.h"
#include "framework/content/topic_index.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/package.h"
#include "platform/base/text.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Settings, CommonSectionComesFirstAndFoldersCountFromThePrograms)
{
    // A class's own file lies apart from the programs, and the content folders it names are still theirs.
    const QTemporaryDir dir;
    // The disk has a capital where the ini writes sisältö, and the path expected below follows the
    // disk, so the folder must exist before the settings look for it.
    Luo_kansiopolku(dir.filePath("Sisältö"));
    Luo_kansiopolku(dir.filePath("koulu"));
    // Tulostus is 1 in [suomi] and 0 in [Yhteiset], and the 0 must win though it stands later.
    // Ääni and Data come from [suomi] alone, and the Oppikirja=0 of [suomikir] must not reach this
    // product.
    saveFile(dir.filePath("koulu/a.ini"), "[suomi]\nTulostus=1\nÄäni=0\nData=sisältö\\\n[suomikir]\nOppikirja=0\n"
                                          "[Yhteiset]\nTulostus=0\nArvostelutiukkuus=0,5\nTaustavaalennus=0\n"
                                          "Users=$(USERDATA)\\U\nVihkot=0\n");
    const Tuote tuote = Aseta_tuotetiedot(Ohjelma::Kielivo);
    mAsetukset settings(tuote,
                        Lue_käynnistysasetukset(tuote, dir.filePath("koulu/a.ini"), dir.path(), dir.filePath("oma")));

    EXPECT_FALSE(settings.Tulostus || settings.Valinnat().Äänet_käytössä);
    EXPECT_TRUE(settings.Oppikirja);
    // The ini writes the number with a decimal comma.
    EXPECT_EQ(settings.Arvostelutiukkuus, 0.5);
    EXPECT_EQ(settings.Datakansio, dir.filePath("Sisältö"));
    EXPECT_TRUE(folderExists(dir.filePath("oma/U")));
    // A 0 means no folder at all, not a folder named 0.
    EXPECT_EQ(settings.Vihkokansio, "");
    EXPECT_FALSE(settings.Rekisteri) << "the key Tulkinta is missing";

    settings.Aseta_valinnat({});
    EXPECT_FALSE(settings.Valinnat().Taustojen_vaalennus);
}

TEST(Settings, APackageListingBegunAtStartIsTakenOnceAndThenListedAfresh)
{
    const QTemporaryDir dir;
    saveFile(dir.filePath("a.ini"), "[Yhteiset]\nKuvat=kuvat\\\n");
    const Tuote tuote = Aseta_tuotetiedot(Ohjelma::Kielivo);
    mAsetukset settings(tuote, Lue_käynnistysasetukset(tuote, dir.filePath("a.ini"), dir.path(), dir.filePath("oma")));
    const auto addPackage = [&](const QString& file, const QString& name) {
        saveFile(pathIn(settings.Kuvakansio, file),
                 Ohjelmapaketti::write({{"nimi.txt", SalaaTeksti(encode(name))}, {"esikatselu.jpg", "kuva"}}));
    };
    Luo_kansiopolku(settings.Kuvakansio);
    addPackage("sininen.kpz", "Sininen");
    addPackage("kesä.ttz", "Kesäniitty");
    // The listing begins with two packages on disk, and its result is handed out once for each
    // kind.
    settings.Aloita_olemuspakettien_listaus();

    const auto names = [&](Olemuslaji laji) {
        QStringList shown;
        for (const Nimetty_tiedosto& paketti : settings.Listaa_olemuspaketit(laji))
            shown << paketti.Nimi;
        shown.sort();
        return shown;
    };
    EXPECT_EQ(names(Olemuslaji::Painikepalkki), QStringList{"Sininen"});
    // Written after the first kind was taken, so only a fresh listing can show it.
    addPackage("vihreä.kpz", "Vihreä");
    EXPECT_EQ(names(Olemuslaji::Harjoitustaustat), QStringList{"Kesäniitty"});
    EXPECT_EQ(names(Olemuslaji::Valikkokuvat), QStringList{});
    EXPECT_EQ(names(Olemuslaji::Painikepalkki), (QStringList{"Sininen", "Vihreä"})) << "the second form lists afresh";
}

TEST(Settings, StylesAreListedByTheirFirstNameLineTrimmed)
{
    const QTemporaryDir dir;
    saveFile(dir.filePath("a.ini"), "[Yhteiset]\nData=data\\\n");
    const Tuote tuote = Aseta_tuotetiedot(Ohjelma::Kielivo);
    const mAsetukset settings(tuote,
                              Lue_käynnistysasetukset(tuote, dir.filePath("a.ini"), dir.path(), dir.filePath("oma")));
    Luo_kansiopolku(settings.Datakansio);
    // In b.mtk the first line holding the key counts even behind a semicolon, and its value ends
    // at the second equals sign: Harmaa. The key may be in small letters and without spaces, as in
    // c.mtk.
    const std::map<QString, QStringList> styles{
        {"a.mtk", {"NIMI = Tumma sininen", "VALIKKO = 1 2 3"}},
        {"b.mtk", {"; Vanha nimi = Harmaa = 2", "NIMI = Uusi"}},
        {"c.mtk", {"VALIKKO = 1 2 3", "nimi=Pieni"}},
        {"d.mtk", {"VALIKKO = 1 2 3"}},
    };
    for (const auto& [file, lines] : styles)
        saveFile(pathIn(settings.Datakansio, file), Kirjoita_ohjelmatiedosto(lines));

    std::map<QString, QString> names;
    for (const Nimetty_tiedosto& style : settings.Listaa_valikkotyylit())
        names[style.Tiedosto] = style.Nimi;
    EXPECT_EQ(names, (std::map<QString, QString>{
                         {"a.mtk", "Tumma sininen"}, {"b.mtk", "Harmaa"}, {"c.mtk", "Pieni"}, {"d.mtk", "d"}}))
        << "a file without a name is listed by its own";
}

TEST(TopicIndex, SkipsWhatIsNoTopicAndReadsReferences)
{
    // Only 1 and 1.2 count as topics: a number starting from 0, a comment, a line without a number
    // and an empty line are passed over.
    const Aiheindeksi index("0.1 Orpo\r\n; 9 Kommentti\r\n1 Verbit. Osa\r\nyksin\r\n\r\n1.2 Taivutus\r\n");
    EXPECT_EQ(index.Määrä(), 2);
    EXPECT_EQ(index.Otsikko("1"), "Verbit. Osa");
    // The number is found between other words, and positions start from 1, which leaves 0 to mean
    // no topic.
    EXPECT_EQ(index.Jäsennä_vihjeavain("key 1.2 #Preesens"), 2);
    EXPECT_EQ(index.Jäsennä_vihjeavain("0.1"), 0);
    EXPECT_EQ(index.Etsi_listasta("3"), -1);
}

} // namespace
} // namespace orvi
