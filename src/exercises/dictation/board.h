#pragma once

#include "exercises/dictation/answer_box.h"
#include "exercises/dictation/layout.h"
#include "exercises/dictation/model.h"

#include <QScrollBar>

namespace orvi {

/// The work area of a dictation: the answer boxes with their speakers, the frames of the current row, the scroll bar.
class Sanelutaulu : public QWidget {
public:
    /// Told what the pupil does with the mouse and with Enter. Points are on the screen.
    class Kuuntelija {
    public:
        virtual void Laatikkoa_painettu(int rivi, Qt::MouseButton painike, QPoint kohta) = 0;
        virtual void Kaiutinta_painettu(int rivi, Qt::MouseButton painike, QPoint kohta) = 0;
        /// No row: the pointer is on the background.
        virtual void Osoitettu(std::optional<int> rivi) = 0;
        virtual void Enter_painettu() = 0;

    protected:
        ~Kuuntelija() = default;
    };

    struct Ulkoasu {
        Saneluasettelu asettelu;
        QPixmap tausta;
        QPixmap kuulokkeet;
        /// By row: what replaces the headphones once it is solved, if anything.
        std::vector<QPixmap> kuvat;
    };

    Sanelutaulu(Kuuntelija& kuuntelija, const Sanelusäännöt& säännöt, QWidget* parent);

    /// Makes an empty box for every row. The board takes no input until it is enabled.
    void Luo_kohtien_kontrollit(Sanelu& harjoitus);
    void Näytä(Ulkoasu ulkoasu);
    /// Frames a row, scrolls it into view and gives it the focus; no row takes the frames away.
    void Korosta(std::optional<int> rivi);
    void Näytä_tuomio(int rivi, const Sanelutuomio& tuomio);

    /// The size of the picture in a speaker.
    static QSize Kuvan_koko(const Saneluasettelu& asettelu);
    std::optional<int> Korostettu() const { return m_korostettu; }
    Vastauslaatikko& Teksti(int rivi) const { return *m_laatikot[rivi]; }
    /// Where the speaker is at present.
    QRect Kaiutin(int rivi) const { return Vieritetty(m_ulkoasu.asettelu.Rivit[rivi].Kaiutin); }
    QScrollBar& Skrolli() const { return *m_skrolli; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Lisää_laatikko(int rivi);
    void Sijoita_laatikot();
    void Vieritä_näkyviin(int rivi);
    QRect Vieritetty(const QRectF& alue) const;
    std::optional<int> Kaiutin_kohdassa(QPoint kohta) const;
    void Piirrä_rivi(QPainter& painter, int rivi) const;

    Kuuntelija& m_kuuntelija;
    const Sanelusäännöt& m_säännöt;
    Sanelu* m_harjoitus = nullptr;
    Ulkoasu m_ulkoasu;
    Erikoiskirjaimet m_kirjaimet;
    std::vector<std::unique_ptr<Vastauslaatikko>> m_laatikot;
    std::vector<Connection> m_yhteydet;
    QScrollBar* m_skrolli;
    std::optional<int> m_korostettu;
    int m_rullattu = 0; ///< the wheel's turn that has not yet made a step
};

} // namespace orvi
