#pragma once

#include "framework/assessment/assessment.h"
#include "framework/common/environment.h"
#include "framework/common/services.h"
#include "framework/common/settings_dialog.h"
#include "framework/exercise/environment.h"
#include "framework/menu/menu.h"
#include "framework/toolbar/toolbar.h"

#include <QEventLoop>
#include <QTimer>

#include <future>

namespace orvi {

class frmKäynnistys;
class frmPäävalikko;

/// The load steps and main window of a program that has a shell of its own in place of the workbooks' menus.
struct Työkirjan_kuori {
    /// Runs with the splash on show and gives it a status line a step. Throws FileError.
    std::function<void(frmKäynnistys&)> Lataa;
    /// The window after sign-in, built with the wait dialog open. Throws FileError.
    std::function<std::unique_ptr<Palkkilomake>()> Päävalikko;
};

/// A running workbook: it builds and owns every module, and leads from sign-in to the main menu and on to the exit.
class Työkirja {
public:
    Työkirja(const Ympäristö& ympäristö, mAsetukset& asetukset);
    ~Työkirja();

    /// Runs the load steps: the shell's when one is set, else the workbooks'. Throws FileError.
    void Lataa(frmKäynnistys& käynnistys);
    void Aseta_kuori(Työkirjan_kuori kuori) { m_kuori = std::move(kuori); }

    // The load steps that a shell shares with the workbooks.
    void Aseta_tietokanta(Harjoitustietokanta tietokanta) { m_tietokanta = std::move(tietokanta); }
    void Lataa_viestit();
    void Lataa_pisteytys();
    void Lataa_palaute();

    /// Returns when the program ends, with its exit code.
    int Suorita();
    /// A logout or a shutdown: what the pupil has not saved is saved without questions, and the program ends as its
    /// exit command ends it. Returns at once.
    void Lopeta_pyynnöstä();
    /// The program is ended from under its event loop, as when the display goes: what a logout saves is saved here
    /// and now, without a window, as there is no display to show one on.
    void Tallenna_katkettaessa();

    mRamoPalkkiKoodi& palkki() { return m_palkki; }
    Arviointi& arviointi() { return m_arviointi; }
    Harjoitustyypit& harjoitustyypit() { return m_harjoitustyypit; }
    Harjoitusympäristö& harjoitukset() { return m_harjoitukset; }
    mValikkoMain& valikko() { return m_valikko; }

    /// For the program's own modules: sent during the main-menu start, with the wait dialog open.
    Signal<> Oppilas_kirjautui;
    /// Filled by a program that has a word book.
    std::vector<Sanastokieli> Sanaston_kielet;

    void Näytä_asetukset();

private:
    enum Jatko { Lopeta = 0, Virhe = 1, Vaihda_käyttäjää = 2 };

    bool Avaa_kirjautuminen();
    void Siirry_päävalikkoon();
    void Valmistele_harjoituksiin();
    void Valmistele_seuraava();
    void Poistu_päävalikosta();
    void Tallenna_lopuksi();
    void Päätä_istunto(Jatko jatko);
    void Lopeta_virheeseen(const FileError& virhe);

    Ympäristö m_ympäristö;
    mAsetukset& m_asetukset;
    Viestitaulu m_viestit;
    Aiheindeksi m_aiheindeksi;
    Harjoitustietokanta m_tietokanta;
    std::vector<int> m_levyluettelo;
    Nykyinen_harjoitus m_harjoitus;
    mKuvaPaketti m_kuvat;
    mSounds m_äänet;
    Virheloki m_loki;
    mOppilastiedot m_oppilas;
    clOdotusDlg m_odotus;
    mSendMessage m_oppikirja;
    Signal<> m_istunto_päättyy;
    const Istunnon_lopetus m_lopetus;
    mRamoPalkkiKoodi m_palkki;
    Arviointi m_arviointi;
    Harjoitustyypit m_harjoitustyypit;
    Harjoitusympäristö m_harjoitukset;
    mValikkoMain m_valikko;
    Työkirjan_kuori m_kuori;
    std::unique_ptr<Palkkilomake> m_päävalikko;

    std::vector<Connection> m_yhteydet;
    std::future<void> m_äänimoduuli; ///< loading while the pupil signs in
    QTimer m_valmistelu;
    std::vector<std::function<void()>> m_valmistelut; ///< the last runs first
    QEventLoop m_istunto;
    std::optional<Jatko> m_jatko;
    bool m_lopussa = false;           ///< the end's save is under way
    bool m_uloskirjautuminen = false; ///< a logout or a shutdown ends the program
};

} // namespace orvi
