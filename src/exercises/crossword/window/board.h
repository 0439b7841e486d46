#pragma once

#include "exercises/crossword/puzzle/model.h"
#include "exercises/crossword/puzzle/picture_slots.h"
#include "exercises/crossword/window/layout.h"

#include <QWidget>

namespace orvi {

/// The exercise area of the crossword window: it paints the model and tells what the mouse is on.
class Ristikkotaulu : public QWidget {
public:
    /// What lies under the pointer.
    struct Kohde {
        enum class Laji { Tyhjä, Pohja, Ruutu, Kuva, Vihjerivi };
        Laji laji = Laji::Tyhjä;
        QPoint ruutu; ///< of a letter cell
        int sana = 0; ///< of a picture
        bool operator==(const Kohde&) const = default;
    };

    class Kuuntelija {
    public:
        /// `kohta` is on the screen.
        virtual void Painettu(Kohde kohde, Qt::MouseButton painike, QPoint kohta) = 0;
        /// The left button came up where it went down.
        virtual void Napsautettu(Kohde kohde) = 0;
        virtual void Kaksoisnapsautettu(Kohde kohde) = 0;
        virtual void Osoitettu(Kohde kohde) = 0;

    protected:
        ~Kuuntelija() = default;
    };

    struct Ulkoasu {
        Ristikkonäkymä näkymä;
        QPixmap tausta;
        std::vector<QPixmap> kuvat; ///< by word, as large as the framed one; null for a word without a picture
        QColor vihjeen_väri;
        bool vihje_laatikossa = false;
        bool pienet_kirjaimet = false;
    };

    Ristikkotaulu(Kuuntelija& kuuntelija, QWidget* parent);

    /// The model and the slots must live until the next call, or until `Tyhjennä`.
    void Näytä(const mIsoristikko& ristikko, const Kuvapaikat& paikat, Ulkoasu ulkoasu);
    void Tyhjennä();
    /// Repaints what has changed in the model since the last call.
    void Piirrä_ristikko();

    const Ristikkonäkymä& Näkymä() const { return m_ulkoasu.näkymä; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Ruudun_ulkoasu {
        QChar kirjain;
        QColor väri;
        QColor täyttö;
        bool operator==(const Ruudun_ulkoasu&) const = default;
    };

    Ruudun_ulkoasu Ruudun_asu(QPoint paikka) const;
    /// The word of a slot that shows a picture.
    std::optional<int> Kuvan_sana(int paikka) const;
    QRect Kuvan_kehys(int paikka) const;
    Kohde Kohde_kohdassa(QPoint kohta) const;

    void Piirrä_kirjainruudut(QPainter& painter, const QRegion& alue) const;
    void Piirrä_ruutu(QPainter& painter, QPoint paikka) const;
    void Piirrä_kuva(QPainter& painter, int paikka) const;
    void Piirrä_vihje(QPainter& painter) const;

    Kuuntelija& m_kuuntelija;
    const mIsoristikko* m_ristikko = nullptr;
    const Kuvapaikat* m_paikat = nullptr;
    Ulkoasu m_ulkoasu;
    std::optional<Kohde> m_painettu;

    // What was on show at the last repaint.
    std::vector<Ruudun_ulkoasu> m_näkyvät_ruudut;
    Kuvapaikat m_näkyvät_paikat;
    int m_näkyvä_sana = 0;
};

} // namespace orvi
