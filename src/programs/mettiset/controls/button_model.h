#pragma once

#include "platform/ui/fonts.h"
#include "programs/mettiset/controls/button_pointer.h"
#include "programs/mettiset/controls/picture_layer.h"
#include "programs/mettiset/controls/properties.h"

#include <QImage>
#include <QRectF>

#include <array>
#include <vector>

namespace orvi {

/// Everything a `Näppäin` is, without its window: its settings, layout, the composed face and ball, the frame, and
/// what the pointer does to them. Lengths are twips; the pictures are pixels.
///
/// A host sets properties and then calls the refresh methods, as it always has: only the sets that say so draw.
class Näppäinmalli {
public:
    explicit Näppäinmalli(Kuvanlataaja lataaja, TextMeasurer mittaa = measureText);

    const Näppäimen_ominaisuudet& Ominaisuudet() const { return m_o; }
    /// The settings whose set only stores the value: texts, colours, fonts, the bar's placement.
    Näppäimen_ominaisuudet& Muokkaa() { return m_o; }

    void Lataa(const Ominaisuusvarasto& varasto);
    void Tallenna(Ominaisuusvarasto& varasto) const { m_o.Tallenna(varasto); }

    // The sets that do more than store.
    void Aseta_kehyksen_leveys(double leveys);
    void Aseta_kehyksen_tyyli(int tyyli);
    void Aseta_kehyksen_väri(const QColor& väri);
    void Aseta_kehyksen_pyöristys(int pyöristys) { m_o.FrameRounding = pyöristys; }
    void Aseta_pallon_näkyvyys(bool näkyy) { m_o.ballVisible = näkyy; }
    void Aseta_pallon_pyöristys(int pyöristys);
    void Aseta_pallon_leveys(int leveys);
    void Aseta_pallon_vasen(int vasen);
    void Aseta_pallon_ylä(int ylä);
    /// Above 100 becomes 100; nothing bounds it below.
    void Aseta_edistymispalkin_arvo(int arvo) { m_o.ProgressBarValue = std::min(arvo, 100); }

    /// The control's size, from its window.
    void Aseta_koko(QSizeF twipit);
    /// Device pixels to a pixel on the window's screen: the frame, face and ball are composed at that resolution.
    /// Set before the first picture is loaded.
    void Aseta_tarkkuus(double tarkkuus);
    double Tarkkuus() const { return m_tarkkuus; }
    QSizeF Koko() const { return m_koko; }
    /// The top picture within the control.
    QRectF Kuvan_alue() const;
    /// The ball within the top picture, as it stands now (held or not).
    QRectF Pallon_alue() const { return m_pallo; }
    /// Diameters of the rounded corners, in pixels.
    int Napin_kulma() const;
    int Kuvan_kulma() const;
    int Pallon_kulma() const;

    void Hae_yläkuva(const Kuvalähde& lähde, bool venytä = true);
    void Pinnoita_yläkuva(const Kuvalähde& lähde);
    void Hae_pallokuva(const Kuvalähde& lähde, bool venytä = true);
    void Päivitä_yläkuva(bool lataa_uudelleen = true);
    void Päivitä_pallo();
    void Päivitä_edistymispalkki();
    int Yläkuvan_leveys() const;
    int Yläkuvan_korkeus() const;
    void Keskitä_yläteksti();
    /// The largest top-text size from `pienin` up to but not including `suurin` that stays under 90 % of the top
    /// picture (0 as the bounds means 8 and 70).
    int Ylätekstin_suurin_fonttikoko(const QString& teksti, int pienin, int Suurin) const;
    /// The first size from 5 whose text reaches 75 % of the ball; 5 when none up to the limit does.
    double Pallon_suurin_fonttikoko(const QString& teksti) const;

    /// The frame as the pointer leaves it; call after a change of size, style, colour or angle.
    void Piirrä_kehys();
    const QImage& Kehys() const { return m_kehys; }
    /// What the top picture and the ball show now.
    QImage Kuvan_näkymä() const;
    QImage Pallon_näkymä() const;
    /// The identity of the pictures the views above are cut from, how often they were drawn on, and whether they
    /// show held: equal while the pictures stay as they are, so a look painted from them can be kept. (Drawing on
    /// a picture in place leaves its cache key as it was, hence the count.)
    std::array<qint64, 4> Näkymien_lähteet() const;

    /// Pointer input, already hit-tested by the view. Returns the events to raise, in order.
    std::vector<Napin_tapahtuma> Liike(bool sisällä);
    std::vector<Napin_tapahtuma> Painallus();
    std::vector<Napin_tapahtuma> Vapautus();
    bool Painettu() const { return m_osoitin.Painettu(); }

    /// Called when tiling finds no picture to tile by.
    std::function<void(const QString&)> ilmoita;

private:
    void Toteuta(const Napin_osoitin::Tulos& tulos);
    void Painettu_asettelu(bool painettu);
    QSize Kuvan_pikselit() const;
    QSize Pallon_pikselit() const;
    QFont Kuvan_fontti() const;
    QFont Pallon_fontti() const;
    void Piirrä_yläteksti();
    void Käännä_kulma();
    void Tunnista_kehys();

    Kuvanlataaja m_lataaja;
    TextMeasurer m_mittaa;
    Näppäimen_ominaisuudet m_o;
    QSizeF m_koko;
    double m_tarkkuus = 1;
    QRectF m_pallo;
    int m_pallon_pyöristys = 100;
    Kuvakerros m_yläkuva;
    Kuvakerros m_pallokuva;
    QImage m_pysyvä;            // the top picture's own image while TopPictureAutoRedraw is on
    qint64 m_kuvien_versio = 0; // counts the draws on the top picture and the ball
    QImage m_kehys;
    // The frames drawn last: a frame drawn again the same (the pointer back out, say) is taken from here, and keeps
    // its identity for the looks a view keeps of it.
    std::vector<QImage> m_kehykset;
    Kehyksen_ilme m_ilme = Kehyksen_ilme::Lepo;
    Napin_osoitin m_osoitin;
};

} // namespace orvi
