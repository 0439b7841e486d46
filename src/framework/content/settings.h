#pragma once

#include "framework/content/product.h"
#include "framework/content/pupil_options.h"
#include "platform/base/ini.h"
#include "platform/base/signal.h"

#include <future>
#include <map>
#include <optional>
#include <vector>

namespace orvi {

/// The school's settings from OrviVR.ini and Extra.ini. Folders are located paths; join names to them with pathIn.
struct Käynnistysasetukset {
    QString Ini_polku;
    QString Ohjelmakansio;
    QString Datakansio;
    QString Kuvakansio;
    QString Tehtäväkansio;
    QString Äänikansio;
    QString Toinen_äänikansio;
    QString Oppikirjan_kansio;
    QString Käyttäjäkansio;
    QString Vihkokansio; ///< empty when the notebook is switched off
    QString Tulkintakansio;

    bool Kirjautuminen_päällä = true;
    bool Rekisteri = true; ///< pupils can sign in by name and keep their work
    bool SilentLoad = false;
    bool Apunäyttö = true;
    bool Sanakirja = true;
    bool Oppikirja = true;
    bool Asetusnäyttö = true;
    bool Ääni = true;
    bool Tulostus = true;
    bool Painikeohjeet = true;
    bool Termistö = true;
    bool VirheLogi = false;
    bool Tulkintatietojen_tallennus = false;
    std::optional<bool> Taustavaalennus; ///< set when the school decides for every pupil
    double Arvostelutiukkuus = 1;
    int Valittu_kirjasarja = 0;
};

/// Reads the INI file, "Yhteiset" before the product's own section, and Extra.ini of the program folder.
/// "$(USERDATA)" at the start of a folder stands for `omat_tiedot`; such folders are created. Throws FileError.
Käynnistysasetukset Lue_käynnistysasetukset(const Tuote& tuote, const QString& ini_polku, const QString& ohjelmakansio,
                                            const QString& omat_tiedot);

/// A folder value that begins with "$(USERDATA)", the desktop user's own data folder `omat_tiedot`: the folder,
/// created. Nothing for any other value.
std::optional<QString> Omat_tiedot_kansio(const QString& teksti, const QString& omat_tiedot);

/// Whether Extra.ini of the folder asks for a start without sign-in.
bool Lue_ExtraIni(const QString& ohjelmakansio);

/// A file that a pupil can choose, with the name shown for it.
struct Nimetty_tiedosto {
    QString Nimi;
    QString Tiedosto; ///< without its folder
};

enum class Olemuslaji { Painikepalkki, Valikkokuvat, Harjoitustaustat };

/// The product, the school's settings and the options of the pupil who is signed in.
class mAsetukset : public Käynnistysasetukset {
public:
    mAsetukset(Tuote tuote, Käynnistysasetukset käynnistys);

    const Tuote tuote;

    const Oppilasasetukset& Valinnat() const { return m_valinnat; }
    /// Takes the options into use and tells the open windows.
    void Aseta_valinnat(Oppilasasetukset valinnat);
    Signal<> Valinnat_muuttuivat;
    Oppilasasetukset Uuden_oppilaan_valinnat() const;

    /// The path of a file in one of the content folders.
    QString Datapolku(const QString& nimi) const;
    QString Kuvapolku(const QString& nimi) const;
    QString Tehtäväpolku(const QString& nimi) const;
    /// The product code, the number in three digits and the extension, in the exercise folder.
    QString Harjoituksen_polku(int numero, const QString& pääte) const;
    /// The deciphered text of such a file, as a story or a screen help of an exercise: none when it is missing or
    /// cannot be read, and the exercise goes on without it.
    std::optional<QByteArray> Lue_numeroitu_tiedosto(int numero, const QString& pääte) const;

    /// The path of the pupil's appearance package, or of the first of its kind when that one is gone.
    QString Olemuspaketti(Olemuslaji laji) const;
    /// The paths of the pupil's menu style and grade scale, likewise.
    QString Valikkotyylin_polku() const;
    QString Arvosteluasteikon_polku() const;

    /// These leave out files that cannot be read.
    std::vector<Nimetty_tiedosto> Listaa_olemuspaketit(Olemuslaji laji) const;
    /// Lists every kind's packages on a thread of its own, for the sign-in form that comes after the loading: its
    /// first listing of each kind takes that list.
    void Aloita_olemuspakettien_listaus();
    std::vector<Nimetty_tiedosto> Listaa_valikkotyylit() const;
    std::vector<Nimetty_tiedosto> Listaa_arvosteluasteikot() const;

private:
    Oppilasasetukset m_valinnat;
    using Olemuslistat = std::map<Olemuslaji, std::vector<Nimetty_tiedosto>>;
    mutable std::future<Olemuslistat> m_tulevat_olemuslistat;
    mutable Olemuslistat m_olemuslistat;
};

/// The member of the options that names the package of a kind.
QString Oppilasasetukset::*Olemusvalinta(Olemuslaji laji);

} // namespace orvi
