#pragma once

#include "exercises/gapfill/engine/exercise.h"

namespace orvi {

/// Per cent of a listening event's cost.
namespace Kuuntelukertoimet {
constexpr int Ratkaisu = 100, Konteksti = 70, Virke = 50;
}

/// One way of listening to a text from a position.
struct Kuunteluvalinta {
    QString Otsikko;
    int Ensimmäinen = 0;             ///< clip id
    std::optional<int> Viimeinen;    ///< clip id; none plays on to the end of the text
    std::optional<Tekstiväli> Virke; ///< set when hearing it gives the gaps in this range away
};

/// The clip id of a numbered paragraph segment; 0 when it has none.
using Kappaleen_leike = std::function<int(int)>;

/// What the listening menu offers at a position of a text. The literature workbook only offers to read on.
std::vector<Kuunteluvalinta> TutkiKuunteluMenu(const QString& teksti, const std::vector<Tekstisegmentti>& kappaleet,
                                               int kohta, const Kappaleen_leike& leike, const Aukkosäännöt& säännöt);

/// Books listening for every open gap in the range.
void Kirjaa_virkkeen_kuuntelu(Aukkoharjoitus& harjoitus, Tekstiväli virke);

} // namespace orvi
