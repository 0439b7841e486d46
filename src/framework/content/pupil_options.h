#pragma once

#include <QColor>
#include <QString>

#include <tuple>

namespace orvi {

enum class Numerointi { Pois = 0, Päällä = 1, Harjoituksen_mukaan = 2 };
enum class Valikkosijoittelu { Rinnakkain = 1, Limittäin = 20 };
/// How a menu row shows its result.
enum class Tulostapa { Jaettu_palkki = 0, Ei_näytetä = 1, Prosentti = 5, Luku = 6, Palkki = 8, Arvosana = 10 };
/// How the menu's font size is fitted.
enum class Fonttisovitus { Pieni = -1, Normaali = 0, Suuri = 1 };

/// The colours of exercise labels and answer marks, which follow the lightness of the background.
struct Väripaletti {
    QColor Ratkaistun_väri;
    QColor Valinnan_väri;
    QColor Virheen_väri;
    QColor Perusväri;
    QColor Merkkiväri_keltainen;
    QColor Merkkiväri_punainen;
};

/// The levels of the menus: beginner, intermediate and advanced.
inline constexpr QLatin1StringView Kaikki_tasot("AKE");
/// The known levels among the letters, in their order; all levels when none is known, since every menu file is named
/// after some of them.
QString Tunnetut_tasot(QStringView kirjaimet);

/// What a pupil has chosen; saved with their results. File choices are bare names, and an empty one means the first.
struct Oppilasasetukset {
    QString Tasokirjaimet = "AKE"; ///< the chosen levels, in this order
    bool Testitila = false;

    QString Painikepalkkipaketti;
    QString Valikkokuvapaketti;
    QString Taustakuvapaketti;
    bool Taustojen_vaalennus = true;

    bool Äänet_käytössä = true;
    bool Palauteäänet = true;
    bool Kuuntele_vastaus = true;
    bool Kuuntele_konteksti = false;
    bool Painikevihjeet_käytössä = true;
    bool Tilarivin_näyttö = true;

    Numerointi Numeroi_tehtäväkohdat = Numerointi::Harjoituksen_mukaan;
    bool Vihje_keskellä = true;
    bool Tehtäväsarake_vasemmalla = true;

    QString Valikkotyyli = "Oletus.mtk";
    QString Valikkokuva; ///< a member of the menu-background package, without ".jpg"
    Valikkosijoittelu Valikkojen_sijoittelu = Valikkosijoittelu::Rinnakkain;
    bool Alavalikot_suljetaan = false;
    Tulostapa Tuloksen_esitystapa = Tulostapa::Prosentti;
    QString Arvosteluasteikko;
    bool Rivien_numerointi = true;
    bool Rivien_liukuvärjäys = true;
    Fonttisovitus Fontin_sovitustapa = Fonttisovitus::Normaali;

    bool Sanasto_käytössä = true;
    QString Sanastokielet = QString(255, u'1'); ///< by language number from 1: "0" off, "1" on, "2" the default
    bool Kielet_välilehdillä = true;

    /// The level codes that lie within the chosen levels, separated by blanks.
    QString Tasosuodatin() const;
    Väripaletti Värit() const;

    bool operator==(const Oppilasasetukset&) const = default;
    static auto fields(auto& s)
    {
        return std::tie(s.Tasokirjaimet, s.Testitila, s.Painikepalkkipaketti, s.Valikkokuvapaketti, s.Taustakuvapaketti,
                        s.Taustojen_vaalennus, s.Äänet_käytössä, s.Palauteäänet, s.Kuuntele_vastaus,
                        s.Kuuntele_konteksti, s.Painikevihjeet_käytössä, s.Tilarivin_näyttö, s.Numeroi_tehtäväkohdat,
                        s.Vihje_keskellä, s.Tehtäväsarake_vasemmalla, s.Valikkotyyli, s.Valikkokuva,
                        s.Valikkojen_sijoittelu, s.Alavalikot_suljetaan, s.Tuloksen_esitystapa, s.Arvosteluasteikko,
                        s.Rivien_numerointi, s.Rivien_liukuvärjäys, s.Fontin_sovitustapa, s.Sanasto_käytössä,
                        s.Sanastokielet, s.Kielet_välilehdillä);
    }
};

} // namespace orvi
