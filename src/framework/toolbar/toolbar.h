#pragma once

#include "framework/common/services.h"
#include "framework/toolbar/actions.h"
#include "framework/toolbar/painter.h"

namespace orvi {

class Palkkilomake;

/// The one toolbar that all windows of a workbook share: its state, skin, texts and commands.
class mRamoPalkkiKoodi {
public:
    explicit mRamoPalkkiKoodi(Palkin_palvelut palvelut);

    /// Takes the signed-in pupil's skin into use and starts the bars afresh.
    void Alusta_palkki();

    cPalkkiTila& Tila() { return m_tila; }
    const Palkkikuvat& Kuvat() const { return m_kuvat; }
    mRamoPalkkiKutsut& Kutsut() { return m_kutsut; }
    Palkkitoiminnot& Toiminnot() { return m_toiminnot; }
    /// Sets the state that belongs to where the pupil is: in an exercise or in the menu.
    void Palauta_tila();
    /// The picture that the pupil has chosen for the main menu, stretched to a size in logical pixels.
    QPixmap Valikon_tausta(QSize koko) const;

    /// Shows a text until the next one, or until the pointer moves on a bar.
    void Näytä_infoteksti(const QString& teksti);
    /// Shows a text and makes it the one that returns when there is nothing else to tell.
    void Aseta_infoteksti(const QString& teksti);
    void Palauta_infoteksti() { Näytä_infoteksti(m_pysyvä_infoteksti); }
    /// Makes a text the one that returns, leaving a passing message that shows now on the bar.
    void Muista_infoteksti(const QString& teksti);
    void Tyhjennä_infoteksti();
    const QString& Nykyinen_infoteksti() const { return m_nykyinen_infoteksti; }
    const QString& Pysyvä_infoteksti() const { return m_pysyvä_infoteksti; }

    void Aseta_edistyminen(double tehty, double yhteensä);
    int Edistymisaskel() const { return m_edistymisaskel; }

    const Numerolaatikko& Numero() const { return m_numero; }
    void Aseta_numerolaatikko(const Numerolaatikko& laatikko);
    void Aseta_harjoitusnumero(const QString& numero);
    /// Empties the number box for typing, unless an exercise is running.
    void Tyhjennä_harjoitusnumero();

    const QString& Ohjelman_otsikko() const { return m_palvelut.asetukset.tuote.Ohjelman_otsikko; }
    QString Otsikko() const { return Ohjelman_otsikko() + " - " + m_alaotsikko; }
    void Aseta_alaotsikko(const QString& alaotsikko);

    /// The newest window that carries the bars, or null.
    Palkkilomake* Anna_aktiivinen_lomake() const { return m_lomakkeet.empty() ? nullptr : m_lomakkeet.back(); }
    void Suorita_palkkikomento(Palkkiosa osa, Palkkilomake& lomake);

    // For the windows' bars.
    void Lomake_avattu(Palkkilomake& lomake) { m_lomakkeet.push_back(&lomake); }
    void Lomake_suljettu(Palkkilomake& lomake) { std::erase(m_lomakkeet, &lomake); }
    void Käsittele_MouseDown(std::optional<Palkkiosa> osa);
    void Käsittele_MouseMove(std::optional<Palkkiosa> osa);
    void Käsittele_MouseUp(std::optional<Palkkiosa> osa, Palkkilomake& lomake);
    QString Vihje(std::optional<Palkkiosa> osa) const;
    Palkkinäkymä Näkymä(const Palkkiasettelu& asettelu) const;
    Signal<> Muuttui;

private:
    Palkkiehdot Ehdot() const;
    QImage Lataa_kuva(const QString& paketti, const QString& jäsen) const;
    QString Tarkin_jäsen(const QString& paketti, const QString& jäsen) const;
    void Lataa_kuvat();
    void Suorita(Palkkiosa osa, Palkkilomake& lomake);
    void Sulje_lomake(Palkkilomake& lomake);

    const Palkin_palvelut m_palvelut;
    Palkkitoiminnot m_toiminnot;
    cPalkkiTila m_tila;
    Palkkikuvat m_kuvat;
    mRamoPalkkiKutsut m_kutsut;
    std::vector<Palkkilomake*> m_lomakkeet;

    QString m_alaotsikko;
    QString m_nykyinen_infoteksti;
    QString m_pysyvä_infoteksti;
    Numerolaatikko m_numero;
    int m_edistymisaskel = 0;

    std::optional<Palkkiosa> m_painettu;
    bool m_osoitin_painetulla = false;
    bool m_apu_auki = false;
    std::vector<Connection> m_yhteydet;
};

/// Keeps the toolbar empty while a modal window is open, and then restores the exercise's or the menu's whole state.
class Modaalisulku {
public:
    explicit Modaalisulku(mRamoPalkkiKoodi& palkki) : m_palkki(palkki) { palkki.Tila().Tyhjä(); }
    ~Modaalisulku() { m_palkki.Palauta_tila(); }
    Q_DISABLE_COPY_MOVE(Modaalisulku)

private:
    mRamoPalkkiKoodi& m_palkki;
};

} // namespace orvi
