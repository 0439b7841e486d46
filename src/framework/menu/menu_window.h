#pragma once

#include "framework/menu/box_painter.h"
#include "framework/menu/menu.h"
#include "framework/menu/navigation.h"
#include "framework/toolbar/bar_window.h"

namespace orvi {

/// The main menu of Kielivo and Tarinvo: a cascade of boxes over a picture.
class frmPäävalikko : public Palkkilomake {
public:
    /// Reads the menus of the pupil's levels. Throws FileError.
    frmPäävalikko(Päävalikon_palvelut palvelut, mRamoPalkkiKoodi& palkki, mValikkoMain& valikko);
    ~frmPäävalikko() override;

    /// Runs the exercise and comes back to its row.
    void Avaa_harjoitus(int numero, const QString& rivin_teksti);
    /// Opens the menus to the exercise at a typed position of the database.
    void Siirry_harjoitukseen(const QString& teksti);

    const Valikkonavigointi& Navigointi() const { return m_navigointi; }
    /// The open boxes as they are painted, the main menu first.
    const std::vector<Valikkolaatikko>& Laatikot() const { return m_laatikot; }

    void ppPalaa() override;
    void ppPoistu() override;
    void ppExit() override;
    void ppOppikirja() override;
    void ppTermistö() override;
    void ppEdellinenharjoitus() override;
    void ppSeuraavaharjoitus() override;

    void Peitetty() override { m_tausta = {}; }
    void Paljastettu() override;

protected:
    void Asettele() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Kohta {
        int taso;
        int rivi;
    };
    /// How far the column at a depth is scrolled, while it shows the same menu.
    struct Vieritys {
        int valikko;
        int rivejä;
    };
    /// What a layout does with the columns that scroll.
    enum class Vieritystapa { Pysyy, Korostetut_näkyviin };

    void Ota_asetukset_käyttöön();
    /// The boxes of the open menus. A box that shows the same menu as one of `entiset`, and as active, takes its rows
    /// from it with only the highlight moved, and is marked in `kierrätetyt`.
    std::vector<Valikkolaatikko> Muodosta_laatikot(Vieritystapa tapa, std::vector<Valikkolaatikko>* entiset = nullptr,
                                                   std::vector<bool>* kierrätetyt = nullptr) const;
    /// After a move of the highlight or of the open menus. The rows are looked at again only where `Rivit` says
    /// that they may have changed, as an exercise's result does.
    enum class Rivit { Ennallaan, Luetaan };
    void Päivitä_laatikot(Vieritystapa tapa = Vieritystapa::Pysyy, Rivit rivit = Rivit::Ennallaan);
    void Muista_vieritykset();
    void Näytä_valinta(bool uusi_tietoteksti);
    void Kerro_valinnasta(bool uusi_tietoteksti);
    std::optional<Kohta> Kohta_pisteessä(QPoint piste) const;
    void Osoita(QPoint piste);
    int Sivun_rivit() const;
    void Näytä_vihje(std::optional<Kohta> kohta);
    void Avaa_valittu();
    void Liiku(int näppäin);
    void Kirjoita_numeroa(int näppäin);
    void Vilkuta_kohdistinta();

    const Päävalikon_palvelut m_palvelut;
    mValikkoMain& m_valikko;
    Valikkonavigointi m_navigointi;
    std::vector<Valikkolaatikko> m_laatikot;
    std::vector<Vieritys> m_vieritykset;
    int m_rullan_kertymä = 0;
    QString m_tyylin_polku;
    QPixmap m_tausta;
    std::optional<QPoint> m_hiiren_paikka;
    std::optional<int> m_painettu_taso;
    Timer tmrHarjoitusnumero;
    std::vector<Connection> m_yhteydet;
};

} // namespace orvi
