#pragma once

#include "platform/base/signal.h"
#include "programs/mettiset/controls/button_model.h"
#include "programs/mettiset/controls/mouse_event.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace orvi {

/// The frame of a button whose frame marks no state: quiet, since the default red reads as an error.
inline const QColor Tyyni_kehys(0xB8, 0xC4, 0xD0);

/// The rounded picture button of `Mettiset`: a frame ring, a face with a picture or colour, a text and a bar, and
/// a ball. Only the face and the ball take the pointer; the ring counts as outside, for the tooltip too.
///
/// Its name has an ä, so it has no Q_OBJECT: hosts connect to the Signals.
class Näppäin : public QWidget {
public:
    explicit Näppäin(Kuvanlataaja lataaja, QWidget* parent = nullptr, TextMeasurer mittaa = measureText);

    const Näppäinmalli& Malli() const { return m_malli; }
    /// The settings whose set only stores: the host refreshes afterwards.
    Näppäimen_ominaisuudet& Muokkaa() { return m_malli.Muokkaa(); }

    void Lataa(const Ominaisuusvarasto& varasto);
    void Tallenna(Ominaisuusvarasto& varasto) const { m_malli.Tallenna(varasto); }

    void Aseta_kehyksen_leveys(double leveys);
    void Aseta_kehyksen_tyyli(int tyyli);
    void Aseta_kehyksen_väri(const QColor& väri);
    void Aseta_kehyksen_pyöristys(int pyöristys);
    void Aseta_pallon_näkyvyys(bool näkyy);
    void Aseta_pallon_pyöristys(int pyöristys);
    void Aseta_pallon_leveys(int leveys);
    void Aseta_pallon_vasen(int vasen);
    void Aseta_pallon_ylä(int ylä);
    void Aseta_edistymispalkin_arvo(int arvo) { m_malli.Aseta_edistymispalkin_arvo(arvo); }
    void Aseta_käytössä(bool käytössä) { m_malli.Muokkaa().Enabled = käytössä; }
    void Aseta_vihjeteksti(const QString& teksti) { m_malli.Muokkaa().ToolTipTeksti = teksti; }
    void Aseta_vihjeen_näyttöaika(int millisekunnit);
    /// What the tooltip is told to stay for: nothing, the system's default, until the host sets a time.
    std::optional<int> Vihjeen_näyttöaika() const { return m_näyttöaika; }
    /// Off by default. Where it is on, Enter and Space press the button, the arrows move the focus to the next or
    /// previous button, other keys go on to the host, and the focus shows as the pointer over the face does.
    void Aseta_näppäimistö(bool käytössä) { m_näppäimistö = käytössä; }

    void Hae_yläkuva(const Kuvalähde& lähde, bool venytä = true);
    void Pinnoita_yläkuva(const Kuvalähde& lähde);
    void Hae_pallokuva(const Kuvalähde& lähde, bool venytä = true);
    void Päivitä_yläkuva(bool lataa_uudelleen = true);
    void Päivitä_pallo();
    void Päivitä_edistymispalkki();
    // These measure the top picture or the ball, so they take the size the host gave, also before showing.
    void Keskitä_yläteksti();
    int Ylätekstin_suurin_fonttikoko(const QString& teksti, int pienin, int Suurin);
    double Pallon_suurin_fonttikoko(const QString& teksti);
    int Yläkuvan_leveys();
    int Yläkuvan_korkeus();

    /// The tooltip over a point of the button: only the face and the ball have one.
    QString Vihje_kohdassa(QPoint kohta) const;

    Signal<> Click;
    Signal<const Hiiren_tila&> MouseMove;
    Signal<> MouseEnter;
    Signal<> MouseLeave;
    Signal<const Hiiren_tila&> MouseDown;
    Signal<const Hiiren_tila&> MouseUp;
    Signal<int> KeyPress;
    Signal<int, int> KeyUp;
    Signal<int, int> KeyDown;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Alue { Ei, Kuva, Pallo };

    void Tahdista_koko();
    QRect Alueen_pikselit(Alue alue) const;
    Alue Alue_kohdassa(QPoint kohta) const;
    void Liike(Alue alue, const Hiiren_tila& tila);
    void Raportoi(const std::vector<Napin_tapahtuma>& tapahtumat, const Hiiren_tila& tila);

    /// Everything a paint of the button depends on: two paints with equal keys give the same pixels.
    struct Ilmeen_avain {
        QSize koko;
        double tarkkuus = 1;
        int napin_kulma = 0, kuvan_kulma = 0, pallon_kulma = 0;
        QRect kuva, pallo;
        QRgb kuvan_väri = 0, pallon_väri = 0;
        bool pallo_näkyy = false;
        qint64 kehys = 0;
        std::array<qint64, 4> näkymät{};
        bool operator==(const Ilmeen_avain&) const = default;
    };
    struct Ilme {
        Ilmeen_avain avain;
        QImage kuva;
    };
    Ilmeen_avain Nykyinen_avain() const;
    QImage Piirrä_ilme() const;

    Näppäinmalli m_malli;
    // The looks painted lately (at rest, under the pointer, held...), each the button's size with its rounded
    // corners see-through: a hover paints one of them rather than clipping and smoothing the shapes again.
    std::vector<Ilme> m_ilmeet;
    Alue m_kaappaus = Alue::Ei;   // the part that follows the pointer until it is found outside
    bool m_piirto_odottaa = true; // a new size or first showing: the face is refreshed before it is painted
    std::optional<int> m_näyttöaika;
    bool m_näppäimistö = false;
};

} // namespace orvi
