#pragma once

#include "framework/media/package_pictures.h"
#include "programs/kielivo/hit/layout.h"
#include "programs/kielivo/hit/model.h"
#include "programs/kielivo/hit/motion.h"

#include <QWidget>

namespace orvi {

/// Paints the hit device, and tells its window what the pointer does to the device's parts.
class Osumapaneeli : public QWidget {
public:
    enum class Laji {
        Tausta,
        Kuva,
        Teksti,
        Kuulokkeet,
        Kuuntelutyyppi,
        Tekstityyppi,
        Miinus,
        Plus,
        Nopeuspohja,
        Liuku
    };
    struct Osa {
        Laji laji = Laji::Tausta;
        int numero = 0; ///< of a picture or a label
        bool operator==(const Osa&) const = default;
    };

    class Kuuntelija {
    public:
        virtual ~Kuuntelija() = default;
        virtual void Painettu(Osa osa, Qt::MouseButton painike, QPoint kohta) = 0;
        /// Pressed and released on the same part; a picture also when a label is dropped on it.
        virtual void Napsautettu(Osa osa) = 0;
        virtual void Tekstiä_kaksoisnapsautettu() = 0;
        virtual void Liuku_vedetty(double osuus) = 0;
        virtual void Osoitettu(Osa osa) = 0;
    };

    Osumapaneeli(Kuuntelija& kuuntelija, mKuvaPaketti& kuvat, const Nopeuden_valitsin& nopeus, QWidget* parent);

    /// Shows a run at the present size, with its pictures at the start of the band.
    void Näytä(const Osuma& harjoitus, Osuma_asettelu asettelu);
    /// The mode chooser stands in place of the band, the labels and the slider.
    void Näytä_tyypin_valinta(bool näkyvissä);
    void Salli_valinta() { m_valinta_sallittu = true; }
    /// Gives the picture that came round.
    std::optional<int> Siirrä_kuvia(int askel);
    /// Draws a picture anew after the model has changed it.
    void Päivitä_kuva(int kuva);

    const Osuma_asettelu& Asettelu() const { return m_asettelu; }
    /// Empty for a part that is not on show. Of a picture, what the band shows of it.
    QRect Alue(Osa osa) const;
    QFont Tekstifontti() const { return sansFont(m_asettelu.Tekstifontti, true); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override { m_kuuntelija.Osoitettu({}); }

private:
    /// The left button is down on a part.
    struct Ote {
        Osa osa;
        QPoint alku;
        QPoint kohta;
    };

    void Lataa_Osumakuvat();
    Osa Osa_kohdassa(QPoint kohta) const;
    QRect Kuvan_alue(int kuva) const;
    QRect Tekstin_alue(int teksti) const;
    QRect Liukusäätimen_alue() const;
    double Liukusäätimen_osuus() const;
    bool Pidetään(Laji laji) const { return m_ote && m_ote->osa.laji == laji; }
    bool Alhaalla(Laji laji) const { return Pidetään(laji) && Alue({laji}).contains(m_ote->kohta); }
    QRect Raahattavan_alue() const;
    const QString& Teksti(int teksti) const;

    void Piirrä_rata(QPainter& painter) const;
    void Piirrä_tekstit(QPainter& painter) const;
    void Piirrä_säätimet(QPainter& painter) const;
    void Piirrä_tyypin_valinta(QPainter& painter) const;
    void Piirrä_raahattava(QPainter& painter) const;

    Kuuntelija& m_kuuntelija;
    mKuvaPaketti& m_kuvapaketit;
    const Nopeuden_valitsin& m_nopeus;
    const Osuma* m_harjoitus = nullptr;
    Osuma_asettelu m_asettelu;
    Osumarata m_rata;
    std::optional<Ote> m_ote;
    bool m_valinta_näkyy = false;
    bool m_valinta_sallittu = false;

    QPixmap m_laite;
    QPixmap m_liuku;
    std::array<QPixmap, 2> m_kuulokkeet; ///< up and down
    std::array<QImage, 2> m_valitsin;    ///< likewise
    std::vector<QPixmap> m_kortit;
};

} // namespace orvi
