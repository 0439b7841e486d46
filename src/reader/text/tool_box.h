#pragma once

#include "reader/services/common.h"
#include "reader/text/panel.h"

#include <functional>
#include <optional>
#include <vector>

namespace orvi {

class Tussi;

/// How the skin draws the tool box; places are in the box's own pixels.
struct Työkalulaatikon_ulkoasu {
    QSize Koko{236, 64};
    QImage Tausta;
    Paneelin_nappi Kynä{{4, 4, 24, 24}}, Muisti{{32, 4, 24, 24}}, Nasta{{60, 4, 24, 24}}, Sulje{{208, 4, 24, 24}};
    struct Värinappi {
        QRect Paikka;
        Rgb Väri = 0;
        QString Vihje;
    };
    std::vector<Värinappi> Värit;
    std::optional<int> Kumi; ///< the swatch that erases
    QImage Kumin_kuva;       ///< as the skin draws it, its pure green laid over the panel as transparent
    struct Alusta {
        QRect Paikka;
        QImage Kuva;
        QString Vihje;
    };
    std::vector<Alusta> Alustat; ///< a pad's index is the kind of its notes
};
/// The look without a skin: five pens, the eraser and the four pads in the reader's colours.
Työkalulaatikon_ulkoasu Oletustyökalut();

/// The floating tool box: the pen with its swatches and pin, or the note pads. It stays inside its parent when
/// dragged. Pen mode itself lives in the shared `Tussi`.
class Työkalulaatikko : public Liikuteltava_paneeli {
public:
    Työkalulaatikko(Tussi& tussi, Clock& kello, QWidget* isä);

    void Aseta_ulkoasu(Työkalulaatikon_ulkoasu ulkoasu);
    const Työkalulaatikon_ulkoasu& Ulkoasu() const { return m_ulkoasu; }

    /// The window's tool button: opens the box on the tool chosen last, or closes it. Closing leaves the pen as it is.
    /// A press while the box is still moving does nothing.
    void Avaa_tai_sulje();
    enum class Työkalu { Kynä, Muisti };
    void Valitse_työkalu(Työkalu työkalu);
    /// The swatches' colours in order.
    std::vector<Rgb> Värit() const;
    /// The swatch with the pen's colour, shown chosen while the pen is on.
    std::optional<int> Valittu_väri() const;

    /// Another button of the window was pressed: a pinned pen ends.
    void Irrota_kynä();
    /// The pen ended after its stroke.
    void Kynä_päättyi();

    /// The pen went on or off: the window hides the notes while it is on.
    std::function<void(bool kynätila)> Kynätila_muuttui;
    /// A pad let go outside itself: the kind, where the pointer let it go and where the note's corner goes, both in
    /// global coordinates.
    std::function<void(int tyyppi, QPoint osoitin, QPoint kohta)> Lappu_pudotettu;
    /// The eraser's menu: whether the open section has highlights to remove, and removing them after a question.
    std::function<bool()> Värityksiä_on;
    std::function<void()> Poista_väritykset;

    QRect Värinapin_paikka(int indeksi) const { return m_ulkoasu.Värit.at(indeksi).Paikka; }
    QRect Alustan_paikka(int indeksi) const { return m_ulkoasu.Alustat.at(indeksi).Paikka; }

protected:
    /// The skin's tooltip of the button, swatch or pad under the pointer.
    bool event(QEvent* tapahtuma) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* tapahtuma) override;
    void mouseReleaseEvent(QMouseEvent* tapahtuma) override;
    void mouseDoubleClickEvent(QMouseEvent* tapahtuma) override;

private:
    enum class Osa { Ei_mitään, Kynä, Muisti, Nasta, Sulje, Väri, Alusta, Paneeli };
    struct Osuma {
        Osa osa = Osa::Ei_mitään;
        int indeksi = -1;
    };
    Osuma Osa_kohdassa(QPoint kohta) const;
    bool Osan_sisällä(const Osuma& osuma, QPoint kohta) const;
    void Kerro_kynätila();

    Tussi& m_tussi;
    Työkalulaatikon_ulkoasu m_ulkoasu;
    Työkalu m_viimeisin = Työkalu::Kynä;
    std::optional<Työkalu> m_aktiivinen;
    Osuma m_painettu;
    QPoint m_tartunta;
    bool m_viimeksi_kynätila = false;
};

} // namespace orvi
