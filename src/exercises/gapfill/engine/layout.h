#pragma once

#include <QRectF>

#include <optional>
#include <vector>

// Where the panels and the aids round the gaps go. Lengths are pixels.

namespace orvi {

/// The fixed page of the exercise text, in twips.
constexpr QSizeF Aukkosivu{12038.4, 17107.2};
constexpr double Aukkosivun_reunus = 576;

enum class Paneelijako { Pelkkä_teksti, Kapea, Kirja };

struct Paneelit {
    QRect Teksti; ///< with its scroll bar
    QRect Sivu;   ///< empty without a side panel
    /// The text's own share of the width, its scroll bar's left out, from which the text's zoom comes.
    int Tekstipaneelin_leveys = 0;
};

Paneelit Jaa_paneelit(const QRect& alue, Paneelijako sivu, bool teksti_vasemmalla);

/// The zoom, in per cent, of the exercise text in a panel of this width. The page is laid out at its own width, so
/// the zoom never lets its lines grow wider than the view, which would cut them.
int Tekstin_zoomi(int paneelin_leveys, int näkymän_leveys, double vasen_reunus, double vähennys);

/// The text's zoom and the width of the page it is laid out on, in twips: at least `pienin_zoomi`, on a page narrowed
/// so that its lines still fit the view.
struct Tekstin_mitat {
    int Zoomi = 100;
    double Sivun_leveys = Aukkosivu.width();
};
Tekstin_mitat Tekstin_mitat_näkymään(int paneelin_leveys, int näkymän_leveys, double vasen_reunus, double vähennys,
                                     int pienin_zoomi);

struct Vihjepaikka {
    QRectF Aukko; ///< the gap on its first line
    QSizeF Koko;
    double Nosto = 0;
};

/// Puts hint boxes under their gaps, inside the view, and pushes those on one line `väli` apart.
std::vector<QRectF> Sijoita_vastauskenttä(const std::vector<Vihjepaikka>& vihjeet, double leveys, double väli,
                                          bool keskelle);

struct Sivuryhmä {
    double Aukon_yläreuna = 0;
    double Korkeus = 0;
    bool Aktiivinen = false;
};

/// The tops of side hints or option lists: level with their gap, else under the one before. None for those whose gap
/// is out of view. When the active one would fall below the panel, all of them rise to make room.
std::vector<std::optional<double>> Sijoita_sivuvihjeet(const std::vector<Sivuryhmä>& ryhmät, double korkeus,
                                                       double väli);

} // namespace orvi
