/*
 * Finds the skins in a folder by looking at the member names stored in its packages. Hae_skinit
 * checks the folder, then gives each package's names to Lue_olemustietue, which reads skin and
 * title out of the first fitting one. A missing folder or one without packages ends the listing
 * early with a reason, which Olemuslistauksen_virheteksti puts into words.
 */
#include "reader/skins/skin_list.h"

#include "framework/content/edition.h"
#include "platform/base/files.h"
#include "platform/base/package.h"

#include <QDir>
#include <QFileInfo>

namespace orvi {

std::optional<Olemustietue> Lue_olemustietue(const std::vector<QString>& tallennetut_nimet, const QString& paketti)
{
    for (const QString& rivi : tallennetut_nimet) {
        const qsizetype pääte = rivi.indexOf(u".dat");
        if (pääte < 0)
            continue;
        // Searched backwards from ".dat", so the name starts after the nearest backslash:
        // "a\b\Meri - Sininen.dat" gives "Meri - Sininen".
        const qsizetype kenoviiva = rivi.lastIndexOf(u'\\', pääte);
        if (kenoviiva < 0)
            continue;
        const QString nimi = rivi.mid(kenoviiva + 1, pääte - kenoviiva - 1);
        // The first separator counts: "Meri - A - B" is the skin "Meri" with the title "A - B".
        const qsizetype erotin = nimi.indexOf(u" - ");
        if (erotin < 0)
            return Olemustietue{.Nimi = nimi, .Paketti = paketti};
        return Olemustietue{.Nimi = nimi.left(erotin), .Otsikko = nimi.mid(erotin + 3), .Paketti = paketti};
    }
    return std::nullopt;
}

Olemuslistaus Hae_skinit(const QString& olemuskansio)
{
    Olemuslistaus listaus;
    if (olemuskansio.trimmed().isEmpty() || !folderExists(olemuskansio.trimmed())) {
        listaus.virhe = Olemuslistaus::Virhe::Ei_kansiota;
        return listaus;
    }
    const QStringList paketit = listFiles(olemuskansio.trimmed(), "*.ozp");
    if (paketit.isEmpty()) {
        listaus.virhe = Olemuslistaus::Virhe::Ei_olemuksia;
        return listaus;
    }
    for (const QString& polku : paketit) {
        std::optional<Olemustietue> olemus;
        // Only FileError is caught for a package; another exception ends the whole listing.
        try {
            const QStringList nimet = Ohjelmapaketti(polku).storedNames();
            olemus = Lue_olemustietue({nimet.begin(), nimet.end()}, QFileInfo(polku).fileName());
        } catch (const FileError&) {
            continue; // a damaged package is no skin; the others still are
        }
        if (olemus)
            listaus.olemukset.push_back(*olemus);
    }
    return listaus;
}

QString Olemuslistauksen_virheteksti(Olemuslistaus::Virhe virhe, const QString& olemuskansio)
{
    QString kansio = QDir::toNativeSeparators(olemuskansio.trimmed());
    if (!kansio.endsWith(QDir::separator()))
        kansio += QDir::separator();
    const QString alku = virhe == Olemuslistaus::Virhe::Ei_kansiota
                             ? "Olemuspolku viittaa kansioon, jota ei ole olemassa:"
                             : "Olemuskansiossa ei ole yhtään olemusta!";
    return alku + "\n" + kansio + "\n\nOhjelmaa ei voida käynnistää.";
}

Olemustietue Anna_kielen_oletusskini(const Painos& painos)
{
    // The edition's title becomes the skin's name and the edition's name its package. Otsikko
    // stays empty, so comparing this with a listed skin that has a title gives unequal.
    return {.Nimi = painos.Olemuksen_otsikko, .Paketti = painos.Olemuksen_nimi};
}

} // namespace orvi
