#pragma once

#include "programs/mettiset/games/conversation_window.h"

#include <QPixmap>

#include <optional>
#include <vector>

namespace orvi {

/// A layout rectangle, which is in twips, in pixels.
QRect Pikseleinä(const QRect& twipit);

/// The colours of a marked reply: green, olive or dark red by class, a comma black; an unmarked character keeps
/// the colour before it.
std::vector<QColor> Palautteen_värit(const Vastauksen_tuomio& tuomio);

/// One speaker's side: the lit or grey band with the name, the framed picture, the instruction panel and the
/// options, which the pupil presses, double-clicks and drags.
class frmTokaDialogi::Puoli : public QWidget {
public:
    Puoli(frmTokaDialogi& ikkuna, int puhuja);

    /// The side's rectangle in the layout, in twips.
    QRect Alue() const;
    /// A layout rectangle in this widget's pixels.
    QRect Omana(const QRect& twipit) const;
    const Keskusteluasettelu::Puoli& Osat() const;
    QRect Vaihtoehtopaneeli() const;
    QRect Vaihtoehdon_alue(int paikka) const;
    std::optional<int> Vaihtoehto_kohdassa(QPoint kohta) const;
    bool Vaihtoehdot_näkyvissä() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// The speaking side is light yellow, the other grey; before the first speaker neither is lit. The name is
    /// written on it in every case.
    void Korosta_puhujan_palsta(QPainter& piirtäjä, int puhuja);
    void Piirrä_nimi(QPainter& piirtäjä);
    void Piirrä_ohje(QPainter& piirtäjä, bool kirjoittaen);
    void Piirrä_vaihtoehdot(QPainter& piirtäjä, bool lukien);

    frmTokaDialogi& m_ikkuna;
    int m_puhuja;
    std::optional<int> m_raahattu;
};

/// The column of turns: five labels in view, the reply box over the current one when typing, and the scroll bar.
class frmTokaDialogi::Palsta : public QWidget {
public:
    explicit Palsta(frmTokaDialogi& ikkuna);

    /// The place of turn t's label in this widget, when it is in view.
    std::optional<QRect> Vuoron_alue(int t) const;
    std::optional<int> Vuoro_kohdassa(QPoint kohta) const;

    QPixmap tausta;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    frmTokaDialogi& m_ikkuna;
};

} // namespace orvi
