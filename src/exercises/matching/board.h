#pragma once

#include "exercises/matching/layout.h"
#include "framework/content/pupil_options.h"

#include <QWidget>

namespace orvi {

/// The exercise area of the matching window: it paints the model and turns the mouse into moves on its labels.
class Yhdistelytaulu : public QWidget {
public:
    /// A word or a sentence.
    struct Nimiö {
        bool sana = false;
        int rivi = 0;
        bool operator==(const Nimiö&) const = default;
    };

    class Kuuntelija {
    public:
        /// `kohta` counts from the label's corner.
        virtual void Painettu(Nimiö nimiö, Qt::MouseButton painike, QPoint kohta) = 0;
        /// The left button came up on the word that it went down on, with no drag or double click.
        virtual void Sana_vapautettu(int sana) = 0;
        virtual void Kaksoisnapsautettu(Nimiö nimiö) = 0;
        virtual void Raahaus_alkoi(int sana) = 0;
        virtual void Pudotettu(int lause) = 0;
        virtual void Taustaa_napsautettu() = 0;
        virtual void Osoitettu(std::optional<Nimiö> nimiö) = 0;

    protected:
        ~Kuuntelija() = default;
    };

    struct Ulkoasu {
        Yhdistelyasettelu asettelu;
        QPixmap tausta;
        std::vector<QPixmap> kuvat; ///< by row; null for an item without a picture
        Väripaletti värit;
    };

    Yhdistelytaulu(Kuuntelija& kuuntelija, QWidget* parent);

    /// The model must live until the next call.
    void Näytä(const Yhdistely& harjoitus, Ulkoasu ulkoasu);

    const Yhdistelyasettelu& Asettelu() const { return m_ulkoasu.asettelu; }
    QRect Alue(Nimiö nimiö) const;
    QColor Väri(Nimiö nimiö) const;
    bool Ratkaistu(Nimiö nimiö) const { return Tila(nimiö) == Yhdistely::Tila::Ratkaistu; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The left button is down on a word.
    struct Ote {
        int sana = 0;
        QPoint alku;
        std::optional<QPoint> raahattu_kohtaan;
    };

    Yhdistely::Tila Tila(Nimiö nimiö) const;
    QRect Laatta(Nimiö nimiö) const;
    std::optional<Nimiö> Nimiö_kohdassa(QPoint kohta) const;
    std::optional<int> Pudotuskohde() const;
    void Raahaa(QPoint kohta);

    void Piirrä_kuva(QPainter& painter, int rivi) const;
    void Piirrä_laatta(QPainter& painter, Nimiö nimiö) const;
    void Piirrä_teksti(QPainter& painter, Nimiö nimiö) const;
    void Piirrä_raahattava(QPainter& painter) const;

    Kuuntelija& m_kuuntelija;
    const Yhdistely* m_harjoitus = nullptr;
    Ulkoasu m_ulkoasu;
    std::optional<Ote> m_ote;
};

} // namespace orvi
