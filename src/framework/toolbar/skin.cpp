/*
 * Cuts the toolbar's picture sheets into cells and paints these at given places. The sheets of the
 * bars go through Leikkaa, and the icons are lifted off their ground by Irrota before they are
 * cut. The drawing methods look a piece up by its name and draw nothing for one that is absent.
 * Venytä also keeps stretched copies in m_venytetyt, which Leikkaa empties when the cells change.
 */
#include "framework/toolbar/skin.h"

#include "framework/toolbar/layout.h"

#include <QPainter>

#include <algorithm>

namespace orvi {

namespace {

constexpr int Kuvakkeen_koko = 41;
constexpr int Taustan_leveys = 77;
constexpr QPoint Kuvakkeen_paikka(7, 3);
constexpr QPoint Painallus(2, 2);

QPixmap Pala(const QImage& arkki, int x, int leveys, int korkeus)
{
    // Places and sizes are given in logical pixels. In a sheet of ratio 2, a cell at 57 that is 57
    // wide is read from pixel 114 and is 114 pixels wide.
    const int tiheys = qRound(arkki.devicePixelRatio());
    return QPixmap::fromImage(arkki.copy(x * tiheys, 0, leveys * tiheys, korkeus * tiheys));
}

/// Lifts the icons off their white ground. Grey in the mask gives a soft edge.
QImage Irrota(const QImage& arkki, const QImage& maski)
{
    QImage kuvakkeet = arkki.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The mask is brought to the size of the sheet, so that each pixel of the sheet has its own
    // mask value.
    const QImage peitto = maski.scaled(arkki.size()).convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < kuvakkeet.height(); ++y) {
        auto* rivi = reinterpret_cast<QRgb*>(kuvakkeet.scanLine(y));
        for (int x = 0; x < kuvakkeet.width(); ++x) {
            const int alfa = peitto.constScanLine(y)[x];
            // A soft pixel on white holds 255 - alfa of the ground, and taking that away leaves
            // the premultiplied colour. With alfa 128, a red of 200 becomes 200 - 127 = 73. The
            // result cannot exceed alfa, as the premultiplied format demands, and the zero stops
            // darker pixels from going negative.
            const auto osa = [alfa](int arvo) { return std::max(0, arvo - (255 - alfa)); };
            rivi[x] = qRgba(osa(qRed(rivi[x])), osa(qGreen(rivi[x])), osa(qBlue(rivi[x])), alfa);
        }
    }
    return kuvakkeet;
}

/// A cell stretched to a width as the painter would stretch it.
QPixmap Venytetty(const QPixmap& solu, int leveys, qreal suhde, bool pehmeä)
{
    const int korkeus = qRound(solu.deviceIndependentSize().height());
    // The copy is made in device pixels, so a width of 100 at ratio 1.5 takes 150. Later drawing
    // then needs no scaling.
    QPixmap venytetty(QSize(leveys, korkeus) * suhde);
    venytetty.setDevicePixelRatio(suhde);
    // A new pixmap has undefined contents. They would show through a cell with transparency, while
    // an opaque cell covers them.
    if (solu.hasAlphaChannel())
        venytetty.fill(Qt::transparent);
    QPainter venyttäjä(&venytetty);
    venyttäjä.setRenderHint(QPainter::SmoothPixmapTransform, pehmeä);
    venyttäjä.drawPixmap(0, 0, leveys, korkeus, solu);
    return venytetty;
}

} // namespace

void Palkkikuvat::Leikkaa(const QImage& arkki, int korkeus, std::initializer_list<Leikkaus> solut)
{
    if (arkki.isNull())
        return;
    for (const auto& [solu, x, leveys] : solut)
        m_solut[solu] = Pala(arkki, x, leveys, korkeus);
    // These copies were made from the earlier cells and would go on showing the old skin.
    m_venytetyt.clear();
}

void Palkkikuvat::Aseta_painikerivi(const QImage& arkki)
{
    // Each entry has the cell, its left edge and its width: Rivin_tausta reaches from 171 to 248,
    // where the left end begins.
    Leikkaa(arkki, Painikerivin_korkeus,
            {{Solu::Painike, 0, 57},
             {Solu::Painike_alhaalla, 57, 57},
             {Solu::Rivin_tausta, 171, Taustan_leveys},
             {Solu::Rivin_vasen_pää, 248, 15},
             {Solu::Rivin_oikea_pää, 263, 15}});
}

void Palkkikuvat::Aseta_infopalkki(const QImage& arkki)
{
    Leikkaa(arkki, Infopalkin_korkeus,
            {{Solu::Erotin, 8, 3},
             {Solu::Välike, 29, 18},
             {Solu::Infon_vasen_pää, 47, 15},
             {Solu::Infon_oikea_pää, 62, 15},
             {Solu::Valo_sammuksissa, 77, 16},
             {Solu::Valo_palaa, 93, 16},
             {Solu::Kentän_vasen_reuna, 109, 11},
             {Solu::Kentän_oikea_reuna, 120, 11},
             {Solu::Kentän_täyte, 131, 2},
             {Solu::Edellinen, 133, 8},
             {Solu::Seuraava, 141, 8},
             {Solu::Edellinen_alhaalla, 149, 8},
             {Solu::Seuraava_alhaalla, 157, 8},
             {Solu::Erikoismerkit, 165, 56},
             {Solu::Erikoismerkit_alhaalla, 221, 56},
             {Solu::Harjoitustila, 277, 21},
             {Solu::Testitila_alhaalla, 298, 21},
             {Solu::Testitila, 319, 21},
             {Solu::Harjoitustila_alhaalla, 340, 21}});
}

void Palkkikuvat::Aseta_otsikkopalkki(const QImage& arkki)
{
    Leikkaa(arkki, Otsikkopalkin_korkeus,
            {{Solu::Otsikon_tausta, 0, 1},
             {Solu::Tietoja, 1, 20},
             {Solu::Tietoja_alhaalla, 21, 20},
             {Solu::Pienennä, 41, 20},
             {Solu::Pienennä_alhaalla, 61, 20},
             {Solu::Sulje, 81, 20},
             {Solu::Sulje_alhaalla, 101, 20}});
}

void Palkkikuvat::Aseta_kuvakkeet(const QImage& arkki, const QImage& maski)
{
    if (arkki.isNull() || maski.isNull())
        return;
    const QImage kuvakkeet = Irrota(arkki, maski);
    // The sheet's first icon has the enum value 1, so i = 2 cuts from 82 and stores the piece as
    // Kuvake(3). The order of the enum must follow the sheet.
    for (int i = 0; i < Kuvakkeita; ++i)
        m_kuvakkeet[Kuvake(i + 1)] = Pala(kuvakkeet, i * Kuvakkeen_koko, Kuvakkeen_koko, Kuvakkeen_koko);
}

void Palkkikuvat::Aseta_logo(const QImage& kuva)
{
    if (!kuva.isNull())
        m_logo = QPixmap::fromImage(kuva);
}

void Palkkikuvat::Piirrä(QPainter& painter, Solu solu, int x, int y) const
{
    if (const auto kuva = m_solut.find(solu); kuva != m_solut.end())
        painter.drawPixmap(x, y, kuva->second);
}

void Palkkikuvat::Venytä(QPainter& painter, Solu solu, int x, int y, int leveys) const
{
    const auto kuva = m_solut.find(solu);
    if (kuva == m_solut.end() || leveys <= 0)
        return;
    // The copy depends on the device's ratio and on the smoothing as well as on the width, so they
    // belong to the key. Otherwise a screen of another ratio would get a copy of the wrong
    // density.
    const qreal suhde = painter.device()->devicePixelRatioF();
    const bool pehmeä = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    const auto avain = std::tuple(solu, leveys, suhde, pehmeä);
    auto venytetty = m_venytetyt.find(avain);
    if (venytetty == m_venytetyt.end()) {
        // A window of another width adds its own; a few are enough.
        constexpr std::size_t Säilytettäviä = 16;
        // The whole store goes when a seventeenth key comes. The source cell is in m_solut and
        // stays valid.
        if (m_venytetyt.size() >= Säilytettäviä)
            m_venytetyt.clear();
        venytetty = m_venytetyt.emplace(avain, Venytetty(kuva->second, leveys, suhde, pehmeä)).first;
    }
    painter.drawPixmap(x, y, venytetty->second);
}

void Palkkikuvat::Piirrä_rivin_pohja(QPainter& painter, int y, int leveys) const
{
    // The last tile may run in under the right end, so both ends are drawn after the tiles.
    for (int x = Päädyn_leveys; x < leveys; x += Taustan_leveys)
        Piirrä(painter, Solu::Rivin_tausta, x, y);
    Piirrä(painter, Solu::Rivin_vasen_pää, 0, y);
    Piirrä(painter, Solu::Rivin_oikea_pää, leveys - Päädyn_leveys, y);
}

void Palkkikuvat::Piirrä_painike(QPainter& painter, QPoint kulma, Kuvake kuvake, bool alhaalla) const
{
    Piirrä(painter, alhaalla ? Solu::Painike_alhaalla : Solu::Painike, kulma.x(), kulma.y());
    // An icon that was not loaded leaves a bare button. In a pressed button the icon moves two
    // pixels right and down with it.
    if (const auto kuva = m_kuvakkeet.find(kuvake); kuva != m_kuvakkeet.end())
        painter.drawPixmap(kulma + Kuvakkeen_paikka + (alhaalla ? Painallus : QPoint()), kuva->second);
}

} // namespace orvi
