#pragma once

#include "exercises/gapfill/window/side_panel.h"
#include "platform/base/clock.h"

namespace orvi {

/// A word or option under the pointer, on its way between the side panel and the text. Points are on the screen.
class Raahaus : public QWidget {
public:
    Raahaus(Aukko_ohjain& ohjain, Aukkonäkymä& teksti, Sivupaneeli* paneeli, Clock& clock, QWidget* ikkuna);

    bool Käynnissä() const { return m_raahattava.has_value(); }
    /// Whether letting go here would be taken: the "Drop" icon, else the "Drag" icon.
    bool Kelpaa() const { return m_kohde.has_value(); }
    void Raahaa(const Raahattava& raahattava, QPoint piste);
    void Pudota(QPoint piste);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The gap, text position or box that would take the drop.
    std::optional<int> Kohde() const;
    /// A point beside the text counts as one at its edge; none when it is elsewhere.
    std::optional<QPoint> Tekstin_piste() const;
    void Näytä_pudotuskohta();
    void Vieritä_reunalla();

    Aukko_ohjain& m_ohjain;
    Aukkonäkymä& m_teksti;
    Sivupaneeli* m_paneeli;
    Timer m_vieritys;
    std::optional<Raahattava> m_raahattava;
    std::optional<int> m_kohde;
    QPoint m_piste;
};

} // namespace orvi
