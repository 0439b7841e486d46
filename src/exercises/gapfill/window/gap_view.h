#pragma once

#include "exercises/gapfill/engine/controller.h"
#include "exercises/gapfill/engine/layout.h"
#include "platform/richtext/text_view.h"

namespace orvi {

/// A text on the gap window's fixed page, zoomed to the width of its panel.
class Sivunäkymä : public TextView {
public:
    Sivunäkymä(QTextDocument& asiakirja, const Aukkosäännöt& säännöt, QWidget* parent);

    static PageSetup Sivu(const Aukkosäännöt& säännöt);
    /// The panel's share of the window, which sets the zoom; until it is known, the view's own width does.
    void Aseta_paneelin_leveys(int leveys);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Sovita_zoomi();

    const Aukkosäännöt& m_säännöt;
    std::optional<int> m_paneelin_leveys;
    double m_sivun_leveys = Aukkosivu.width();
};

/// The exercise text: paints what the controller says, with the hint boxes on top, and hands it the keys. The
/// pointer's meaning is the window's business.
class Aukkonäkymä : public Sivunäkymä {
public:
    struct Vihjelaatikko {
        int Aukko = 0;
        QString Teksti;
        QFont Fontti;
        QRectF Alue;
    };

    Aukkonäkymä(Aukko_ohjain& ohjain, QWidget* parent);

    /// Brings the colours and the caret up to date.
    void Päivitä();
    void Keskitä_vihjeet(bool keskelle);
    /// Puts the dotted frame round a word.
    void Aseta_sanaraja(std::optional<Tekstiväli> sana);

    Tekstikohta Kohta(QPoint piste) const;
    /// The gap's first line; a gap without width still has a height.
    QRectF Hae_aukon_sijainti(int aukko) const;
    /// The font size of the gap's text as it shows on the screen.
    double Aukon_fonttikoko(int aukko) const;
    Paikkaväli Hae_ensimmäinen_näkyvä_aukko() const;
    /// Scrolls the gap to the middle when it is near an edge or beyond.
    void Näytä_aukko(int aukko);
    /// The hint boxes in view.
    std::vector<Vihjelaatikko> Vihjelaatikot() const;
    /// The gap whose hint box lies under the point; 0 when none.
    int Vihjeen_aukko(QPoint piste) const;

    Signal<> Näppäilty;
    Signal<const QMouseEvent&> Painettu; ///< also the second press of a double click
    Signal<const QMouseEvent&> Osoitettu;
    Signal<const QMouseEvent&> Vapautettu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void mousePressEvent(QMouseEvent* event) override { Painettu(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Painettu(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Osoitettu(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Vapautettu(*event); }

private:
    void Näppäilyn_jälkeen();
    /// The gap's first line; across it too, or its top and height alone.
    QRectF Aukon_rivi(int aukko, bool poikki) const;
    /// Where a marked answer of a young pupil's gap shows its red "*" of a missing character.
    std::vector<int> Puuttuvien_merkit() const;
    /// Paints each such "*" as large as a small letter and standing on the line as one, where the font draws it half
    /// as high, up by the capitals; the text's own "*" is left unpainted.
    void Piirrä_puuttuvien_merkit(QPainter& painter) const;
    /// A wrong choice narrower than an "o", such as a ".", would show as a thin red line: its red face is widened to
    /// an "o" and its character painted on it again.
    void Piirrä_kapeat_väärät(QPainter& painter) const;

    Aukko_ohjain& m_ohjain;
    const Aukkoharjoitus& m_harjoitus;
    bool Vihje_keskellä = true;
    std::optional<Tekstiväli> sh_SanaRaja;
    Connection m_syöte;
};

} // namespace orvi
