/*
 * Reads the reader's ini file and turns it into folders, file paths and switches for the chosen
 * edition. Asetustiedosto supplies values with their defaults and resolves folders;
 * Lue_ohjelman_asetukset uses it to fill a Lukumon_asetukset, whose methods then answer from the
 * stored paths. The user folder may come from the class instead of the ini, and it is tested for
 * writing before it is marked as usable. When no edition is found, the edition's files stay unset
 * and the lookups return empty strings.
 */
#include "reader/content/reader_settings.h"

#include "framework/content/settings.h"
#include "platform/base/files.h"
#include "platform/base/ini.h"
#include "platform/base/text.h"
#include "reader/services/common.h"
#include "reader/services/messages.h"

#include <QDir>
#include <QFileInfo>

namespace orvi {
namespace {

// Keeps a reference to the source settings, so it must not outlive them; here it lives within one
// call of Lue_ohjelman_asetukset.
class Asetustiedosto {
public:
    Asetustiedosto(const Asetusten_lähde& lähde) : m_ini(IniFile::readIfPresent(lähde.Ini_polku)), m_lähde(lähde) {}

    QString Teksti(const QString& osio, const QString& avain, const QString& oletus) const
    {
        // The cut to 254 characters applies to the default as well as to the value read.
        return m_ini.value(osio, avain).value_or(oletus).left(254);
    }

    /// A located folder; there is no disc root here, so "$(CDPATH)" stands for nothing.
    QString Kansio(const QString& osio, const QString& avain, const QString& oletus) const
    {
        const QString arvo = Teksti(osio, avain, oletus);
        // A value that names the pupil's own data folder is returned as it comes, without the
        // macro and path steps below.
        if (auto omat = Omat_tiedot_kansio(arvo, m_lähde.Omat_tiedot))
            return *omat;
        QString polku = Korvaa_polkumakrot(arvo, m_lähde.Ohjelmakansio, {}, true);
        // QDir works with forward slashes, so the ini's backslashes are turned before the path is
        // joined and cleaned. A relative value such as "kuvat\" then lands under the program
        // folder, without its trailing slash.
        polku.replace(u'\\', u'/');
        return locate(QDir::cleanPath(QDir(m_lähde.Ohjelmakansio).absoluteFilePath(polku)));
    }

private:
    IniFile m_ini;
    const Asetusten_lähde& m_lähde;
};

// Case and surrounding spaces do not matter: " yes " is true. A word in neither list gives
// nothing, which lets the caller keep its default.
std::optional<bool> Totuussana(const QString& sana)
{
    const QString iso = upper(sana.trimmed());
    for (const char* kyllä : {"1", "YES", "KYLLÄ", "KYLLA", "TRUE"})
        if (iso == QString::fromUtf8(kyllä))
            return true;
    for (const char* ei : {"0", "NO", "EI", "FALSE"})
        if (iso == QString::fromUtf8(ei))
            return false;
    return std::nullopt;
}

/// Repeats the step while it fails and the pupil wants to try again.
bool Yritä(const std::function<bool()>& askel, const QString& ensimmäinen_rivi, bool hiljaa,
           Lukijan_ilmoitukset& ilmoitukset)
{
    // The step runs at least once. In silent mode the first failure ends it without a question.
    while (!askel()) {
        if (hiljaa || ilmoitukset.Näytä_viesti("Virhe!",
                                               ensimmäinen_rivi + "\nOhjelmaan ei voida kirjautua nimellä.\n\n"
                                                                  "Yritetäänkö uudestaan?",
                                               Viestikuvake::Huomio, Viestipainikkeet::Kyllä_Ei) != Viestin_vastaus::OK)
            return false;
    }
    return true;
}

// Creating the folder and writing to it are separate steps, each with its own retry question; the
// writing test waits until the folder exists.
bool Käyttäjäkansio_kelpaa(const QString& kansio, bool hiljaa, Lukijan_ilmoitukset& ilmoitukset)
{
    const QString näytetty = QDir::toNativeSeparators(kansio);
    if (!Yritä([&] { return folderExists(kansio) || Luo_kansiopolku(kansio); },
               näytetty + " -kansion luominen epäonnistui!", hiljaa, ilmoitukset))
        return false;
    return Yritä([&] { return canWriteTo(kansio); }, näytetty + " -kansioon kirjoitus epäonnistui!", hiljaa,
                 ilmoitukset);
}

// The edition's suffix is joined straight to each base name, so it has to bring its own dot: ".x"
// gives "index.x". The index, target, search, text and info files get full paths in the text
// folder, while bjv, bwp and bsound stay bare names.
Kielen_tiedostot Rakenna_tiedostot(const Asetustiedosto& ini, const Painos& painos)
{
    Kielen_tiedostot t;
    t.Tekstit = ini.Kansio(painos.Ini_osio, "Tekstit", "$(APPPATH)\\tekstit\\");
    t.Kuvat = ini.Kansio(painos.Ini_osio, "Kuvat", "$(APPPATH)\\kuvat\\");
    t.Äänet = ini.Kansio(painos.Ini_osio, "Äänet", "$(APPPATH)\\äänet");
    const QString& p = painos.Pääte;
    t.index = pathIn(t.Tekstit, "index" + p);
    t.target = pathIn(t.Tekstit, "target" + p);
    t.search = pathIn(t.Tekstit, "search" + p);
    t.text = pathIn(t.Tekstit, "text" + p);
    t.info = pathIn(t.Tekstit, "info" + p);
    t.bjv = "bjv" + p;
    t.bwp = "bwp" + p;
    t.bsound = "bsound" + p;
    return t;
}

} // namespace

// Keys are matched in any letter case; an unknown key gives an empty string, as a missing edition
// does.
QString Lukumon_asetukset::Anna_tiedostopolku(const QString& avain) const
{
    if (!painos)
        return {};
    const QString a = lower(avain);
    if (a == "koppitiedosto")
        return tiedostot.index;
    if (a == "kohdetiedosto")
        return tiedostot.target;
    // Not the same as "teksti" below: this key gives the search file, that one the text file.
    if (a == "tekstitiedosto")
        return tiedostot.search;
    if (a == "teksti")
        return tiedostot.text;
    if (a == "tietoja")
        return tiedostot.info;
    if (a == "tekstipolku")
        return tiedostot.Tekstit;
    return {};
}

QString Lukumon_asetukset::Anna_kielen_tunnus(bool jv) const
{
    if (!painos)
        return {};
    return jv ? tiedostot.bjv : tiedostot.bwp;
}

Lukumon_asetukset Lue_ohjelman_asetukset(const Asetusten_lähde& lähde, Lukijan_ilmoitukset& ilmoitukset)
{
    const Asetustiedosto ini(lähde);
    Lukumon_asetukset a;
    a.Ohjelmakansio = locate(lähde.Ohjelmakansio);
    a.painos = Hae_painos(lähde.Kieli);
    a.Olemuskansio = ini.Kansio("Polut", "Olemukset", "$(APPPATH)\\kuvat\\");

    const QString käyttäjät = ini.Teksti("Polut", "Käyttäjätiedot", "$(APPPATH)\\users\\");
    // A folder given by the class wins over the ini. It must be absolute, exist already and be
    // writable; it is not created and the pupil is not asked. A relative one leaves the path empty
    // and the folder out of use.
    if (!lähde.Luokan_käyttäjäkansio.isEmpty()) {
        const QString& kansio = lähde.Luokan_käyttäjäkansio;
        a.Käyttäjäkansio = QDir::isAbsolutePath(kansio) ? locate(QDir::cleanPath(kansio)) : QString();
        a.Käyttäjäkansio_käytössä =
            !a.Käyttäjäkansio.isEmpty() && folderExists(a.Käyttäjäkansio) && canWriteTo(a.Käyttäjäkansio);
    } else if (Korvaa_polkumakrot(käyttäjät, {}, {}, false) != "0\\") {
        // Read again through Kansio, because `käyttäjät` is the raw text, needed for the "0\"
        // test. A setting that comes out as "0\" skips this branch and leaves the folder unset.
        a.Käyttäjäkansio = ini.Kansio("Polut", "Käyttäjätiedot", "$(APPPATH)\\users\\");
        a.Käyttäjäkansio_käytössä = Käyttäjäkansio_kelpaa(a.Käyttäjäkansio, lähde.Hiljaa, ilmoitukset);
    }

    // The ini says whether logging in is on and the field whether it is off, hence the negation:
    // "NO" gives true. An unknown word leaves the field at its default.
    if (const auto pois = Totuussana(ini.Teksti("Asetukset", "Kirjautuminen", "TRUE")))
        a.Kirjautuminen_pois = !*pois;
    if (a.painos)
        a.tiedostot = Rakenna_tiedostot(ini, *a.painos);
    return a;
}

// Without an edition, Olemuskansio is the one folder here that has been read from the ini.
Painoksen_kansiot Lukumon_asetukset::Kansiot() const
{
    return {painos, Olemuskansio, tiedostot.Kuvat, tiedostot.Äänet, tiedostot.Tekstit};
}

} // namespace orvi
