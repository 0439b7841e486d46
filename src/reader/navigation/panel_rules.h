#pragma once

#include "reader/services/notes.h"
#include "reader/services/state_record.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace orvi {

/// The panel's five pages, in the order of their tab buttons. `Numero` is the page number that commands and the
/// state use (1 contents ... 5 history).
struct Navigointisivu_tiedot {
    int Numero;
    QString Otsikko;
    QString Painike; ///< the tab button's control name
};
enum class Paneelin_sivu { Sisällys = 1, Etsi = 2, Kokoelma = 3, Muistilaput = 4, Historia = 5 };
const std::array<Navigointisivu_tiedot, 5>& Navigointisivut();
/// The page of a number; any number outside 1-5 the contents.
Paneelin_sivu Sivu_numerolla(int numero);

inline constexpr int Paneelin_leveys_vähintään = 320; ///< pixels
inline constexpr int Paneelin_leveys_enintään = 640;
inline constexpr int Paneelin_korkeus_vähintään = 200;
inline constexpr int Paneelin_korkeus_enintään = 480;

/// The outline's size while the panel's corner is dragged: `alku` is the panel's size, `kursori` the pointer and
/// `tartunta` the press on the corner, both from the outline's top left, so the grab keeps its place on the corner.
/// The side that the pointer leads by (which side of the diagonal it is on) decides, the panel keeps its shape, and
/// the limits apply once, the height following from the shape.
QSize Paneelin_koko(QSize alku, QPoint kursori, QPoint tartunta);

/// The trees' font size for the size that the skin gave the option labels.
int Puiden_fonttikoko(double pisteet);

/// What the note list's menu offers for the node chosen.
struct Muistilappuvalikko {
    bool Poista = false;
    bool Poista_pykälästä = false;
    bool Poista_kaikki = false;
    bool Pienennä_ja_laajenna = false;
    bool operator==(const Muistilappuvalikko&) const = default;
};
Muistilappuvalikko Näytä_muistilappuvalikko(std::optional<Muistilapun_avain> valittu);

/// The tip of a section's row in the note list and the collection.
QString Pykälävihje(const QString& numero, const QString& otsikko, int indeksi, bool numerointi);

/// Renames a node of the collection. A heading's entries follow it, and only its own; an entry keeps its key.
enum class Nimeäminen { Tehty, Tyhjä, Varattu };
Nimeäminen Nimeä_kokoelman_solmu(std::vector<Kokoelman_solmu>& lista, int solmu, const QString& nimi);

} // namespace orvi
