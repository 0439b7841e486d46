#pragma once

#include "framework/exercise/environment.h"
#include "framework/exercise/hint_texts.h"
#include "framework/exercise/topics.h"
#include "framework/media/end_timer.h"
#include "framework/scoring/help_screens.h"
#include "framework/scoring/scoring.h"
#include "framework/toolbar/bar_window.h"

namespace orvi {

/// The life that every exercise window shares: loading behind the wait dialog, the screen help, the info line, the
/// textbook popup, the end timer with the final feedback, leaving, and stepping to a neighbouring exercise.
///
/// A type supplies `Lataa` and `Asettele_näkymä`, books its events with `Kirjaa`, and calls `Harjoitus_valmis` at the
/// end.
class Harjoituslomake : public Palkkilomake {
public:
    Harjoituslomake(Harjoitusympäristö& ympäristö, QWidget* valikko);

    /// Loads the running exercise, shows it and returns when the pupil has left.
    void Suorita();

    void ppPalaa() override;
    void ppPoistu() override { ppPalaa(); }
    void ppExit() override;
    void ppOppikirja() override;
    void ppTermistö() override;
    void ppEdellinenharjoitus() override { Askella(-1); }
    void ppSeuraavaharjoitus() override { Askella(+1); }

protected:
    /// Builds the model of the running exercise and starts its scoring; again after a step to another exercise.
    /// False closes the window, after the pupil is told why: through `Latausvirhe` in the type's own words, or else
    /// in the window's. It may throw FileError, which the pupil is then told about.
    virtual bool Lataa() = 0;
    /// For `Lataa`: tells the pupil, and the log, that the exercise cannot be shown, and returns false.
    bool Latausvirhe(const QString& otsikko, const QString& teksti, Failure::Box laatikko = Failure::Box::Warning);
    /// Lays the loaded exercise out in `Työalue()`: after `Lataa`, and at every resize and change of options.
    virtual void Asettele_näkymä() = 0;
    /// How long, in milliseconds, the window is on show before the screen help and `Aloita`.
    virtual int Aloitusviive() const { return 0; }
    /// Whether the pointer is the hourglass while the exercise loads and is laid out: for the windows whose loading
    /// takes long.
    virtual bool Tiimalasi_latauksessa() const { return false; }
    /// Whether the screen help opens by itself at the start.
    virtual bool Näytön_ohje_alussa() const { return true; }
    /// The window is up and the screen help has been closed: the time for the focus and the first sound.
    virtual void Aloita() {}
    /// The pupil leaves, and the result is stored next: the time to stop timers and to book what is left.
    virtual void Lopeta() {}
    /// Shows the standing info line, usually through `Näytä_pysyvä_inforivi`.
    virtual void AsetaINFO() = 0;
    /// The topics of the current item, for the textbook popup.
    virtual std::vector<Kielioppiaihe> Kohdan_aiheet() const { return {}; }

    /// Books an event on item 1 to n, and brings the info line up to date. An answer counts in topic `aihe` where it
    /// is given, else in the item's.
    void Kirjaa(int kohta, Tapahtuma tapahtuma, double prosentti = 100, const QString& aihe = {});
    /// The last item is solved: the run is stored at once, only the way back is left on the toolbar, and the feedback
    /// follows after a pause.
    void Harjoitus_valmis();
    /// Stores the finished run at once, before any message that the window shows after its last item.
    void Tallenna_valmis_suoritus();
    Lopetuskello& Loppukello() { return m_lopetuskello; }

    /// Shows the help screen with these topics and the exercise's own added.
    void Näytä_apunäyttö(Apunäytön_tiedot tiedot, const std::vector<Kielioppiaihe>& kohdan_aiheet);
    /// The same, and books it on item 1 to n.
    void Näytä_apunäyttö(int kohta, Apunäytön_tiedot tiedot, const std::vector<Kielioppiaihe>& kohdan_aiheet);
    /// Shows the word in the word book or terminology list, and books it on item 1 to n if there is one.
    void Hae_sanastosta(const QString& sana, std::optional<int> kohta);
    /// Whether popups offer the look-up: in `Kielivo` to immigrant learners, elsewhere as the toolbar does.
    bool Sanasto_tarjolla() const;

    void Näytä_pysyvä_inforivi(int oikeat, int väärät);
    void Näytä_sanatiedot_inforivillä(const QString& sana, const QString& perusmuoto, const QString& vihje,
                                      bool ratkaistu);
    void Näytä_vihje_inforivillä(const QString& vihje, bool ratkaistu, Vihjelaji laji = {});
    void Aseta_vihje_tooltipiksi(QWidget& ohjain, const QString& vihje, bool ratkaistu, Vihjelaji laji = {});
    /// Empty when the pupil has switched tooltips off. One widget may change its tooltip as the pointer moves.
    void Aseta_tooltip(QWidget& ohjain, const QString& teksti);

    /// A vertical band of the background to lighten; `alku` and `leveys` are fractions of its width.
    struct Vaalennus {
        double alku = 0;
        double leveys = 1;
        double kerroin = 0;
    };
    /// The exercise's picture of the pupil's background package, stretched, and lightened if the pupil wishes.
    QPixmap Lataa_olemuskuva(QSize koko, const std::vector<Vaalennus>& kaistat = {});
    /// A member of "pin.kiz", tiled.
    QPixmap Pinnoita_kuva(QSize koko, int laatta) const;
    /// The window's background: a member of "pin.kiz" tiled over the work area, and whatever `lisäksi` draws on it.
    void Pinnoita_tausta(int laatta, const std::function<void(QPainter&)>& lisäksi = {});

    bool Käytössä(Palkkiosa osa) const;
    const Oppilasasetukset& Valinnat() const { return m_palvelut.asetukset.Valinnat(); }
    const Aihevalikot& Aiheet() const { return m_aihevalikot; }
    /// The words that `Poista_alkusana` drops.
    QStringList Alkusanat() const;

    /// Runs `Lataa` and shows the outcome.
    bool Rakenna();

    Harjoitusympäristö& m_ympäristö;
    const Harjoituspalvelut& m_palvelut;

private:
    /// How the programs' exercise windows differ.
    struct Säännöt {
        Aihevalikot::Otsikot Aiheotsikot;
        /// Otherwise the solved exercise stays on show after its feedback, until the pupil goes back.
        bool Sulkeutuu_lopuksi = true;
        bool Poistuminen_lopettaa_ohjelman = true;
        bool Sanasto_vain_maahanmuuttajille = false;
        Palkkiosa Sanastopainike = Palkkiosa::Sanakirja;
    };
    static Säännöt Ohjelman_säännöt(Ohjelma ohjelma);

    void Käynnistyi();
    void Lopetuskello_soi();
    void Askella(int suunta);
    bool Päätä();
    void Asettele() final;

    Säännöt m_säännöt;
    Vihjetekstit m_vihjeet;
    Aihevalikot m_aihevalikot;
    Lopetuskello m_lopetuskello;
    Timer m_aloitus;
    Connection m_valinnat_muuttuivat;
    QImage m_taustakuva;
    /// The size of the present layout; none until an exercise is loaded.
    std::optional<QSize> m_aseteltu;
    bool m_päätetty = false;
    bool m_latausvirhe_kerrottu = false;
};

/// Adds what a window's types bring to the help and the info line, in the running program. `tyyppi` is the number in
/// the program of the table's row that the window is registered under, which `lisää` gets; 0 for a window that
/// registers itself for several types and names their numbers itself.
void Lisää_tyyppien_ohjeet(Harjoitusympäristö& ympäristö,
                           void (*lisää)(Tyyppien_ohjeet& ohjeet, Ohjelma ohjelma, int tyyppi), int tyyppi = 0);
/// The number in the running program of the table's row named `nimi`.
int Rekisteröitävä_numero(const Harjoitusympäristö& ympäristö, const QString& nimi);

/// Makes `Lomake`, built from the environment and the menu window, the window of a dispatch type, and adds its
/// types' help with `Lomake::Lisää_ohjeet`, which gets the row's number.
template <typename Lomake>
void Rekisteröi_harjoitus(Harjoitusympäristö& ympäristö, const QString& tyyppi)
{
    ympäristö.tyypit.Rekisteröi(tyyppi, [&ympäristö](QWidget* valikko) { Lomake(ympäristö, valikko).Suorita(); });
    Lisää_tyyppien_ohjeet(ympäristö, &Lomake::Lisää_ohjeet, Rekisteröitävä_numero(ympäristö, tyyppi));
}

} // namespace orvi
