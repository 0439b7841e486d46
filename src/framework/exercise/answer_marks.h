#pragma once

#include "framework/content/pupil_options.h"

#include <QColor>
#include <QPainterPath>
#include <QPushButton>

namespace orvi {

/// The red of a wrong try where a type follows neither the pupil's options nor a colour of its own.
inline constexpr QColor Virheen_oletusväri(192, 0, 0);
/// The green of a word answered right.
inline constexpr QColor Oikean_oletusväri(0, 128, 0);

/// The mark that a wrong try leaves on the chosen word, picture or place. It stays until the pupil's next action
/// (another choice, a key, a drag), so that a child who looked away still sees it; no timer of the window takes it
/// away before that.
struct Virhemerkki {
    QColor Väri = Virheen_oletusväri;

    /// The mark in the pupil's answer colours, which follow the pale-backgrounds setting.
    static Virhemerkki Asetuksista(const Väripaletti& värit) { return {värit.Merkkiväri_punainen}; }
};

/// The "*" that stands in a wrong answer where a character is missing, as the answer shows it: as tall as an "o" and
/// standing on the line as the "o" does, so that it reads as one of the letters, not as a small sign above them. In
/// the font's pixels, from the start of the character's baseline.
QPainterPath Puuttuvan_merkin_kuvio(const QFont& fontti);
/// The room to add after the font's own "*" so that the larger mark keeps clear of the letter after it.
double Puuttuvan_merkin_lisäväli(const QFont& fontti);

/// The mark drawn over a picture or a card, whose own colours may be dark: pure red.
inline constexpr Virhemerkki Kuvan_virhemerkki{QColor(255, 0, 0)};

/// The states in which the pupil sees a word or item to choose.
enum class Sanan_tila { Levossa, Valittu, Oikein, Väärin };

/// A word button's face and letters in each state. A type gives its own where its screen has its own colours.
struct Sanan_ulkoasu {
    struct Väripari {
        QColor Pohja;
        QColor Teksti;
    };
    Väripari Levossa{{0xFF, 0xFF, 0xE0}, Qt::black};
    Väripari Valittu{{0xFF, 0xFF, 0x80}, Qt::black};
    Väripari Oikein{Oikean_oletusväri, Qt::white};
    Väripari Väärin{Virheen_oletusväri, Qt::white};

    const Väripari& Tilassa(Sanan_tila tila) const;
};

/// A style sheet's face and letters for a word that is a label, with its closing semicolon.
QString Tyylinä(const Sanan_ulkoasu::Väripari& värit);

/// A word or item that the pupil clicks to choose it. It paints itself from `Sanan_ulkoasu` alone, in a frame of
/// the ink colour, so that neither the application's button style nor a dialog's default button changes its looks,
/// and Enter in the window never presses it: it is never the dialog's default. It takes no focus, so a text field
/// beside it keeps the keys.
class Sananappi : public QPushButton {
public:
    explicit Sananappi(QWidget* isä, const Sanan_ulkoasu& ulkoasu = {});

    void Aseta_tila(Sanan_tila tila);
    /// The text's place in the frame: an alignment, with Qt::TextWordWrap where long texts wrap.
    void Aseta_tekstin_asettelu(int liput, int reunus);

protected:
    void paintEvent(QPaintEvent* tapahtuma) override;

private:
    Sanan_ulkoasu m_ulkoasu;
    Sanan_tila m_tila = Sanan_tila::Levossa;
    int m_liput = Qt::AlignCenter;
    int m_reunus = 0;
};

} // namespace orvi
