/*
 * Reads the start-up settings from the INI files, combines them with the pupil's choices and finds
 * the files that these name. Lue_käynnistysasetukset fills the folders first, then the switches,
 * and lets Extra.ini turn the login off; mAsetukset is built on the result. Where the INI file
 * fixes the lightening of backgrounds, it overrides the pupil. File choices are kept as bare names
 * and resolved at each request, so a file that has vanished is replaced by the first of its kind.
 */
#include "framework/content/settings.h"

#include "platform/base/beside.h"

#include "framework/content/menu_style.h"
#include "framework/content/program_file.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/text.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace orvi {
namespace {

class Inilukija {
public:
    /// Relative folders count from the programs' folder, so a class's own copy of the file may lie anywhere.
    Inilukija(const QString& polku, const QString& ohjelmakansio, QString osio, QString omat_tiedot)
        : m_ini(IniFile::read(polku)), m_kansio(ohjelmakansio), m_osio(std::move(osio)),
          m_omat_tiedot(std::move(omat_tiedot))
    {
    }

    // A key in the section "Yhteiset" wins over the same key in the product's own section.
    std::optional<QString> Teksti(const QString& avain) const
    {
        const auto yhteinen = m_ini.value("Yhteiset", avain);
        return yhteinen ? yhteinen : m_ini.value(m_osio, avain);
    }

    double Luku(const QString& avain, double oletus) const
    {
        auto teksti = Teksti(avain);
        // Accepts a decimal comma: "1,5" is read as 1.5.
        return teksti ? leadingNumber(teksti->replace(u',', u'.')) : oletus;
    }

    // The default passes through Luku as 1 or 0, and any number other than 0 means on.
    bool Kytkin(const QString& avain, bool oletus = true) const { return Luku(avain, oletus) != 0; }

    QString Kansio(const QString& avain, const QString& oletus = {}) const
    {
        auto teksti = Teksti(avain);
        if (!teksti)
            return oletus;
        // The macro must be tried first, since a text that begins with it would otherwise be taken
        // for a relative path.
        if (auto omat = Omat_tiedot_kansio(*teksti, m_omat_tiedot))
            return *omat;
        // absoluteFilePath leaves an absolute path as it is and puts the programs' folder before a
        // relative one.
        return locate(m_kansio.absoluteFilePath(teksti->replace(u'\\', u'/')));
    }

private:
    IniFile m_ini;
    QDir m_kansio;
    QString m_osio;
    QString m_omat_tiedot;
};

void Lue_kansiot(Käynnistysasetukset& a, const Inilukija& ini)
{
    a.Datakansio = ini.Kansio("Data", a.Ohjelmakansio);
    a.Kuvakansio = ini.Kansio("Kuvat", a.Ohjelmakansio);
    a.Tehtäväkansio = ini.Kansio("Tehtavat", a.Ohjelmakansio);
    a.Äänikansio = ini.Kansio("Aanet", a.Ohjelmakansio);
    // Falls back on the first sound folder, so that one must have been read already.
    a.Toinen_äänikansio = ini.Kansio("Aanet2", a.Äänikansio);
    a.Oppikirjan_kansio = ini.Kansio("Polku", a.Ohjelmakansio);
    a.Käyttäjäkansio = ini.Kansio("Users");
    a.Tulkintakansio = ini.Kansio("Tulkinta");
    // "0" leaves the folder unset. A missing key passes the test, because an empty optional
    // differs from "0", and then yields an empty path.
    if (ini.Teksti("Vihkot") != "0")
        a.Vihkokansio = ini.Kansio("Vihkot");
}

void Lue_kytkimet(Käynnistysasetukset& a, const Inilukija& ini)
{
    a.Kirjautuminen_päällä = ini.Kytkin("Kirjautuminen");
    // The three folder keys need only be present here; their values are not looked at.
    a.Rekisteri = ini.Kytkin("Rekisteri") && ini.Teksti("Users") && ini.Teksti("Vihkot") && ini.Teksti("Tulkinta");
    a.Apunäyttö = ini.Kytkin("Apunäyttö");
    a.Sanakirja = ini.Kytkin("Sanakirja");
    a.Oppikirja = ini.Kytkin("Oppikirja");
    a.Asetusnäyttö = ini.Kytkin("Asetusnäyttö");
    a.Ääni = ini.Kytkin("Ääni");
    a.Tulostus = ini.Kytkin("Tulostus");
    a.Painikeohjeet = ini.Kytkin("Painikeohjeet");
    a.Termistö = ini.Kytkin("Termistö");
    a.VirheLogi = ini.Kytkin("VirheLogi", false);
    a.Tulkintatietojen_tallennus = ini.Kytkin("Tulkintatietojentallennus", false);
    a.Arvostelutiukkuus = ini.Luku("Arvostelutiukkuus", 1);
    a.Valittu_kirjasarja = roundToEven(ini.Luku("Kirjasarja", 0));
    // A missing key or "oletus" leaves the field unset, so the pupil's own choice counts.
    // Otherwise "0" forces the lightening off and any other text forces it on.
    if (const auto vaalennus = ini.Teksti("Taustavaalennus"); vaalennus && lower(*vaalennus) != u"oletus")
        a.Taustavaalennus = *vaalennus != u"0";
}

QString Olemuskuvio(Olemuslaji laji)
{
    if (laji == Olemuslaji::Painikepalkki)
        return "*.kpz";
    return laji == Olemuslaji::Valikkokuvat ? "*.ppz" : "*.ttz";
}

// The saved choice counts only while it is a plain name of an existing file; otherwise the first
// listed match is taken. With no match the result is a path ending in the pattern itself, such as
// "*.kpz", so it is never empty.
QString Valittu_tai_ensimmäinen(const QString& kansio, const QString& valittu, const QString& kuvio)
{
    if (isPlainName(valittu) && fileExists(pathIn(kansio, valittu)))
        return pathIn(kansio, valittu);
    return listFiles(kansio, kuvio).value(0, QDir(kansio).filePath(kuvio));
}

std::vector<Nimetty_tiedosto> Listaa(const QString& kansio, const QString& kuvio, QString (*lue_nimi)(const QString&))
{
    std::vector<Nimetty_tiedosto> lista;
    for (const QString& polku : listFiles(kansio, kuvio)) {
        // The try block lies inside the loop so that one unreadable file costs only its own entry,
        // not the list.
        try {
            const QFileInfo tiedosto(polku);
            const QString nimi = lue_nimi(polku).trimmed();
            // A file without a title is listed under its name without the last suffix: "a.b.kpz"
            // appears as "a.b".
            lista.push_back({nimi.isEmpty() ? tiedosto.completeBaseName() : nimi, tiedosto.fileName()});
        } catch (const FileError& virhe) {
            qWarning() << virhe.what();
        }
    }
    return lista;
}

QString Hae_NIMI_arvo(const QString& polku)
{
    return Valikkotyylin_nimi(Lue_ohjelmatiedosto(polku));
}

// Returns an empty string for a package without "nimi.txt", for which Listaa puts the file name.
QString Paketin_nimi(const QString& polku)
{
    const Ohjelmapaketti paketti(polku);
    const auto jäsen = paketti.find("nimi.txt");
    return jäsen ? decode(PuraSalaus(paketti.member(*jäsen))) : QString();
}

} // namespace

std::optional<QString> Omat_tiedot_kansio(const QString& teksti, const QString& omat_tiedot)
{
    // The string is never destroyed, so it stays usable while static objects are torn down at
    // exit.
    static const QString& makro = *new QString("$(USERDATA)");
    if (!teksti.startsWith(makro, Qt::CaseInsensitive))
        return std::nullopt;
    // Nothing is put between the two parts: "$(USERDATA)/x" must bring its own separator.
    const QString polku = locate(omat_tiedot + teksti.sliced(makro.size()));
    Luo_kansiopolku(polku);
    return polku;
}

Käynnistysasetukset Lue_käynnistysasetukset(const Tuote& tuote, const QString& ini_polku, const QString& ohjelmakansio,
                                            const QString& omat_tiedot)
{
    const Inilukija ini(ini_polku, ohjelmakansio, tuote.Tuoteosio, omat_tiedot);
    Käynnistysasetukset asetukset{.Ini_polku = ini_polku, .Ohjelmakansio = ohjelmakansio};
    Lue_kansiot(asetukset, ini);
    Lue_kytkimet(asetukset, ini);
    asetukset.SilentLoad = Lue_ExtraIni(ohjelmakansio);
    // Comes after both sources are read: a silent start turns the login off whatever the INI file
    // says.
    asetukset.Kirjautuminen_päällä = asetukset.Kirjautuminen_päällä && !asetukset.SilentLoad;
    return asetukset;
}

bool Lue_ExtraIni(const QString& ohjelmakansio)
{
    const auto arvo = IniFile::readIfPresent(pathIn(ohjelmakansio, "Extra.ini")).value("Options", "SilentLoad");
    // Case does not matter, and a missing value counts as off.
    return arvo && Onko_sana_listassa(lower(*arvo), "kyllä päällä yes on 1");
}

// Gives a pointer to the member instead of its value, so the same mapping serves for reading and
// for changing the choice in any Oppilasasetukset object.
QString Oppilasasetukset::*Olemusvalinta(Olemuslaji laji)
{
    if (laji == Olemuslaji::Painikepalkki)
        return &Oppilasasetukset::Painikepalkkipaketti;
    return laji == Olemuslaji::Valikkokuvat ? &Oppilasasetukset::Valikkokuvapaketti
                                            : &Oppilasasetukset::Taustakuvapaketti;
}

// The base class is initialised before the members, so Uuden_oppilaan_valinnat already finds the
// INI values in place.
mAsetukset::mAsetukset(Tuote tuote, Käynnistysasetukset käynnistys)
    : Käynnistysasetukset(std::move(käynnistys)), tuote(std::move(tuote)), m_valinnat(Uuden_oppilaan_valinnat())
{
}

void mAsetukset::Aseta_valinnat(Oppilasasetukset valinnat)
{
    m_valinnat = std::move(valinnat);
    // Cleaning the letters here keeps the stored levels non-empty, in upper case and in order,
    // which Tasosuodatin relies on.
    m_valinnat.Tasokirjaimet = Tunnetut_tasot(m_valinnat.Tasokirjaimet);
    m_valinnat.Taustojen_vaalennus = Taustavaalennus.value_or(m_valinnat.Taustojen_vaalennus);
    // Must stay last, so that whatever it triggers sees the corrected choices.
    Valinnat_muuttuivat();
}

Oppilasasetukset mAsetukset::Uuden_oppilaan_valinnat() const
{
    Oppilasasetukset valinnat;
    valinnat.Äänet_käytössä = Ääni;
    valinnat.Painikevihjeet_käytössä = Painikeohjeet;
    valinnat.Taustojen_vaalennus = Taustavaalennus.value_or(true);
    return valinnat;
}

QString mAsetukset::Datapolku(const QString& nimi) const
{
    return pathIn(Datakansio, nimi);
}

QString mAsetukset::Kuvapolku(const QString& nimi) const
{
    return pathIn(Kuvakansio, nimi);
}

QString mAsetukset::Tehtäväpolku(const QString& nimi) const
{
    return pathIn(Tehtäväkansio, nimi);
}

QString mAsetukset::Harjoituksen_polku(int numero, const QString& pääte) const
{
    // With product code "FIN", number 7 gives a name that begins with "FIN007".
    return Tehtäväpolku(tuote.Tuotekoodi + zeroPadded(numero, 3) + pääte);
}

// A missing file gives nullopt silently, an unreadable one gives nullopt with a warning in the
// log; the caller cannot tell them apart.
std::optional<QByteArray> mAsetukset::Lue_numeroitu_tiedosto(int numero, const QString& pääte) const
{
    const QString polku = Harjoituksen_polku(numero, pääte);
    if (!fileExists(polku))
        return std::nullopt;
    try {
        return PuraTekstinSalaus(polku);
    } catch (const FileError& virhe) {
        qWarning() << virhe.what();
        return std::nullopt;
    }
}

QString mAsetukset::Olemuspaketti(Olemuslaji laji) const
{
    return Valittu_tai_ensimmäinen(Kuvakansio, m_valinnat.*Olemusvalinta(laji), Olemuskuvio(laji));
}

QString mAsetukset::Valikkotyylin_polku() const
{
    return Valittu_tai_ensimmäinen(Datakansio, m_valinnat.Valikkotyyli, "Oletus.mtk");
}

QString mAsetukset::Arvosteluasteikon_polku() const
{
    return Valittu_tai_ensimmäinen(Datakansio, m_valinnat.Arvosteluasteikko, "*.asr");
}

// Uses the lists prepared by Aloita_olemuspakettien_listaus if there are any. The first call after
// that waits for all of them to be finished. Each prepared list is handed out once, because
// extract removes it; the next request for that kind reads the folder again and so notices new
// packages. Although const, the method changes the stored lists.
std::vector<Nimetty_tiedosto> mAsetukset::Listaa_olemuspaketit(Olemuslaji laji) const
{
    if (m_tulevat_olemuslistat.valid())
        m_olemuslistat = m_tulevat_olemuslistat.get();
    if (const auto listattu = m_olemuslistat.extract(laji))
        return std::move(listattu.mapped());
    return Listaa(Kuvakansio, Olemuskuvio(laji), Paketin_nimi);
}

void mAsetukset::Aloita_olemuspakettien_listaus()
{
    // The lambda captures nothing and gets the folder as an argument, so the listing does not
    // touch this object's fields. Its result is collected in Listaa_olemuspaketit.
    m_tulevat_olemuslistat = beside(
        [](const QString& kansio) {
            Olemuslistat listat;
            for (const Olemuslaji laji :
                 {Olemuslaji::Painikepalkki, Olemuslaji::Valikkokuvat, Olemuslaji::Harjoitustaustat})
                listat[laji] = Listaa(kansio, Olemuskuvio(laji), Paketin_nimi);
            return listat;
        },
        Kuvakansio);
}

std::vector<Nimetty_tiedosto> mAsetukset::Listaa_valikkotyylit() const
{
    return Listaa(Datakansio, "*.mtk", Hae_NIMI_arvo);
}

std::vector<Nimetty_tiedosto> mAsetukset::Listaa_arvosteluasteikot() const
{
    // The first line of a scale file is its title; if it is blank, Listaa shows the file name.
    return Listaa(Datakansio, "*.asr", [](const QString& polku) { return Lue_ohjelmatiedosto(polku).first(); });
}

} // namespace orvi
