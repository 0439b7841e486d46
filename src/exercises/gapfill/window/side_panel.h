#pragma once

#include "exercises/gapfill/engine/controller.h"
#include "platform/base/signal.h"

#include <QWidget>

#include <future>

namespace orvi {

class Aukkonäkymä;

/// Something on its way from a panel to the text, or from the text to a box.
struct Raahattava {
    enum class Laji { Sanalappu, Vaihtoehto, Poimittu };

    Laji Mikä = Laji::Sanalappu;
    int Numero = 0; ///< of the label
    QString Teksti;
};

/// What the pointer is told of the thing under it, as message numbers; 0 = nothing.
struct Osoitusviestit {
    int Inforivi = 0;
    int Vihje = 0;
    QString Oma_vihje;     ///< a tooltip that is no numbered message
    QString Kuunteluvihje; ///< the tooltip where listening is offered
};

/// An answer, option or distractor that can be spoken.
struct Puhuttava {
    int Kohta = 0;
    int Osa = 1;
};

/// The panel beside the text. A subclass says where its labels lie and what they do; this class paints and hit-tests
/// them and tells the window.
class Sivupaneeli : public QWidget {
public:
    struct Lappu {
        int Numero = 0;
        QRect Alue;
        QString Teksti;
        QFont Fontti;
        bool Valittu = false;
        bool Väärä = false;
    };

    Sivupaneeli(Aukko_ohjain& ohjain, const Aukkonäkymä& teksti, QWidget* parent);

    void Aseta_tausta(QImage kuva);
    /// Starts making the lightened background at the panel's size beside the main thread, for the next paint to
    /// take: the window calls it where it has laid the panel out, well before its first frame.
    void Valmistele_tausta();
    /// The labels that show just now.
    virtual std::vector<Lappu> Laput() const = 0;
    std::optional<Lappu> Lappu_kohdassa(QPoint piste) const;
    /// The panel's size or the text's zoom has changed.
    virtual void Mitoita() {}

    Signal<> Muuttui;
    Signal<const Osoitusviestit&> Osoitettu;
    /// The right button: what is under it, if that can be spoken, and the point on the screen.
    Signal<std::optional<Puhuttava>, QPoint> Oikea_painettu;
    Signal<const Raahattava&, QPoint> Raahataan;
    Signal<QPoint> Pudotettu;

protected:
    /// The label's frame and text; a label of a look made beforehand is drawn from its picture.
    virtual void Piirrä(QPainter& painter, const Lappu& lappu) const;
    virtual void Paina(int lappu) = 0;
    /// False where a double click means no more than a press.
    virtual bool Kaksoisnapsauta(int) { return false; }
    virtual Osoitusviestit Viestit(int lappu) const = 0;
    virtual std::optional<Raahattava> Raahattavaksi(const Lappu&) const { return {}; }
    virtual std::optional<Puhuttava> Puhuttavaksi(int) const { return {}; }
    virtual void Piirrä_tausta(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    Aukko_ohjain& m_ohjain;
    Aukkoharjoitus& m_harjoitus;
    const Aukkonäkymä& m_teksti;

private:
    /// What a label's frame and text look like, wherever it stands.
    struct Ilme {
        QString Teksti;
        QSize Koko;
        QFont Fontti;
        QColor Väri;
        bool Korostettu = false;
        Qt::Alignment Tasaus;
        bool operator==(const Ilme&) const = default;
    };
    Ilme Lapun_ilme(const Lappu& lappu) const;
    static void Piirrä_ilme(QPainter& painter, QRect alue, const Ilme& ilme);
    /// Draws the looks of the labels that show beside the main thread, for the next paint to take.
    void Valmistele_laput();

    QImage m_taustakuva;
    QPixmap m_tausta;
    std::future<QImage> m_tulossa; // the background that is being made at this size
    QSize m_tulevan_koko;
    std::vector<std::pair<Ilme, QImage>> m_ilmeet;
    std::future<std::vector<std::pair<Ilme, QImage>>> m_tulevat_ilmeet;
    std::optional<Raahattava> m_painettu;
    std::optional<int> m_viimeksi_painettu;
    QPoint m_painalluskohta;
    bool m_raahataan = false;
};

/// The room between a label's edge and its text.
constexpr QMargins Lapun_reunat{8, 2, 8, 2};

/// The largest whole size, from `suurin` down to 8 points, at which no word of the texts is wider than `leveys`.
double Sovita_fontin_koko(const QStringList& tekstit, int leveys, double Suurin, bool lihavoitu = false);

} // namespace orvi
