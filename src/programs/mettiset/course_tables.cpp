#include "programs/mettiset/course_tables.h"

#include "framework/content/program_file.h"
#include "framework/start/splash.h"
#include "framework/start/workbook.h"
#include "platform/base/beside.h"
#include "platform/base/files.h"

#include <QDir>
#include <QFileInfo>

namespace orvi {
namespace {

/// A vocabulary that is not there ends the start with a message of its own, which names the data folder.
std::vector<Sanastotietue> Lue_sanastot(const QString& datakansio, const QString& nimi)
{
    const QString polku = pathIn(datakansio, nimi);
    if (!fileExists(polku)) {
        FileError virhe(FileError::Kind::Missing, polku, "no vocabulary");
        virhe.ownMessage = "Ohjelman käynnistyksessä tapahtui virhe!\n\nTietokoneesi hakemistosta " +
                           QDir::toNativeSeparators(datakansio) + " puuttuu ohjelman sanasto: \"" + nimi.toUpper() +
                           "\"\n\nOhjelman suoritus lopetetaan.";
        throw virhe;
    }
    return Lue_sanasto(readFile(polku));
}

} // namespace
Mettisten_taulut Lataa_mettisten_taulut(Työkirja& työkirja, frmKäynnistys& käynnistys)
{
    const auto& asetukset = työkirja.harjoitukset().palvelut.asetukset;
    const QString koodi = asetukset.tuote.Tuotekoodi;
    // The start window shows each step's line as the workbooks' start does, painting at once only the first.
    const auto vaihe = [&käynnistys](const QString& tilarivi) { käynnistys.Lisää_tilarivi(tilarivi); };
    Mettisten_taulut taulut;
    käynnistys.Aseta_vaiheita(11);
    // The exercise table, the largest of this start's own, is read beside the start window's first painting; its
    // step takes it, or what its reading threw.
    const QString taulukkopolku = asetukset.Datapolku(koodi + ".KT");
    auto tehtävätaulukko =
        beside([](const QString& polku) { return Lue_tehtävätaulukko(readFile(polku), polku); }, taulukkopolku);
    // Decoded at the size shown, beside the loading.
    käynnistys.Aseta_kuva(työkirja.harjoitukset().palvelut.kuvat.Keskiosan_purku(
                              "S" + koodi + ".KIZ", "StartTausta.jpg", käynnistys.Kuvan_koko()),
                          "versio 1.0");

    vaihe("Ladataan valikkotietokanta...");
    const QString luokkapolku = asetukset.Datapolku("LX.ppd");
    taulut.luokat = Lue_luokkataulukko(Lue_ohjelmatiedosto(luokkapolku), luokkapolku);

    vaihe("Ladataan harjoitustietokanta...");
    taulut.harjoitukset = tehtävätaulukko.get();
    taulut.lista = Harjoituslista(taulut.harjoitukset, taulut.luokat);
    työkirja.Aseta_tietokanta(Harjoituslistan_tietokanta(taulut.lista));

    vaihe("Ladataan sanastot...");
    const QString datakansio = QFileInfo(asetukset.Datapolku("sanasto1.dic")).path();
    auto tavutettu = Lue_sanastot(datakansio, "sanasto1.dic");
    auto tavuttamaton = Lue_sanastot(datakansio, "sanasto2.dic");

    vaihe("Ladataan aihepiirit...");
    const QString aihepolku = asetukset.Datapolku("AP3.SAL");
    taulut.sanasto = std::make_unique<mSanasto>(std::move(tavutettu), std::move(tavuttamaton),
                                                Lue_aihepiirit(Lue_ohjelmatiedosto(aihepolku), aihepolku));

    vaihe("Ladataan muistipelin sisältö...");
    taulut.pelisisältö = Lue_ohjelmatiedosto(asetukset.Datapolku("Pelit.sis"));

    vaihe("Haetaan ääniviestit...");
    työkirja.Lataa_viestit();

    vaihe("Ladataan pisteytystiedot...");
    työkirja.Lataa_pisteytys();

    vaihe("Ladataan palautetiedot...");
    työkirja.Lataa_palaute();

    vaihe("Alustetaan taustakuvat...");
    taulut.kuvanimet = Lue_ohjelmatiedosto(asetukset.Datapolku("kuv" + koodi + ".khk"));

    vaihe("Alustetaan kirjautuminen...");
    vaihe("Siirrytään kirjautumisnäyttöön...");
    return taulut;
}

} // namespace orvi
