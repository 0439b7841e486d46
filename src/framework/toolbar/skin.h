#pragma once

#include "framework/toolbar/elements.h"

#include <QImage>
#include <QPixmap>

#include <map>
#include <tuple>

class QPainter;

namespace orvi {

/// The pieces that the bars are put together from.
enum class Solu {
    // "palkki.jpg"
    Painike,
    Painike_alhaalla,
    Rivin_tausta,
    Rivin_vasen_pää,
    Rivin_oikea_pää,
    // "infobar.jpg"
    Erotin,
    Välike,
    Infon_vasen_pää,
    Infon_oikea_pää,
    Valo_sammuksissa,
    Valo_palaa,
    Kentän_vasen_reuna,
    Kentän_oikea_reuna,
    Kentän_täyte,
    Edellinen,
    Seuraava,
    Edellinen_alhaalla,
    Seuraava_alhaalla,
    Erikoismerkit,
    Erikoismerkit_alhaalla,
    Harjoitustila,
    Testitila_alhaalla,
    Testitila,
    Harjoitustila_alhaalla,
    // "captionbar.jpg"
    Otsikon_tausta,
    Tietoja,
    Tietoja_alhaalla,
    Pienennä,
    Pienennä_alhaalla,
    Sulje,
    Sulje_alhaalla,
};

/// The pupil's skin, cut into its cells once so that painting only copies. A sheet may have any device pixel ratio.
/// A null picture, one that failed to load, leaves the earlier cells as they are.
class Palkkikuvat {
public:
    void Aseta_painikerivi(const QImage& arkki);
    void Aseta_infopalkki(const QImage& arkki);
    void Aseta_otsikkopalkki(const QImage& arkki);
    /// The icons lie on white; the mask has their shapes in white on black.
    void Aseta_kuvakkeet(const QImage& arkki, const QImage& maski);
    void Aseta_logo(const QImage& kuva);

    const QPixmap& Logo() const { return m_logo; }

    void Piirrä(QPainter& painter, Solu solu, int x, int y) const;
    void Venytä(QPainter& painter, Solu solu, int x, int y, int leveys) const;
    /// The background and the ends of a button row.
    void Piirrä_rivin_pohja(QPainter& painter, int y, int leveys) const;
    void Piirrä_painike(QPainter& painter, QPoint kulma, Kuvake kuvake, bool alhaalla) const;

private:
    struct Leikkaus {
        Solu solu;
        int x;
        int leveys;
    };
    void Leikkaa(const QImage& arkki, int korkeus, std::initializer_list<Leikkaus> solut);

    std::map<Solu, QPixmap> m_solut;
    std::map<Kuvake, QPixmap> m_kuvakkeet;
    QPixmap m_logo;
    /// The cells stretched to the widths that they were painted at, by the cell, the width, the pixel ratio and
    /// the smoothing: a bar's every repaint copies them rather than stretching them anew.
    mutable std::map<std::tuple<Solu, int, qreal, bool>, QPixmap> m_venytetyt;
};

} // namespace orvi
