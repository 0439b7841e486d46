#pragma once

#include "reader/services/labels.h"
#include "reader/services/state_record.h"

#include <array>
#include <optional>
#include <vector>

namespace orvi {

class Kirja;

/// What a tab shows.
struct Näkymätila {
    bool Sisällysnäkymä = true;
    bool Kuvanäkymä = false;
    QString Pykälä; ///< the number of the open section; empty in the contents and picture views

    bool Pykälä_auki() const { return !Sisällysnäkymä && !Kuvanäkymä; }
};

/// What a node of a tree asks to open.
struct Avattava {
    enum class Laji { Ei_mitään, Sisällys, Kuva, Pykälä };
    Laji laji = Laji::Ei_mitään;
    QString Tiedostoavain; ///< empty for a number that the book does not have
    QString Numero;
    QString Ankkuri; ///< a heading to find in the section
};
Avattava Lue_solmun_avain(const QString& avain, const Kirja& kirja);

/// The key of the section that a node of the search or collection tree names.
QString Kokoelman_pykälä(const QString& avain, bool kokoelmasta);

/// The way a tab has gone: slots of section numbers ("3.1") and places ("3.1#Heading"), at most 31, the first one
/// empty at the start. Its position names the slot of the page shown, which the history tree selects.
class Välilehden_historia {
public:
    Välilehden_historia() = default;

    /// An entry: a section's number, or a place "3.1#Heading". A repeat of the last adds nothing.
    void Lisää_historiaan(const QString& merkintä);

    /// The tree's rows, one for every slot that names a section of the book.
    std::vector<Puurivi> Rivit(const Kirja& kirja, bool numerointi) const;
    /// The selected row, from 0; nothing in an empty tree.
    std::optional<int> Valittu(const Kirja& kirja) const;

    /// The entry to open, moving the selection; nothing when there is no way to go.
    std::optional<QString> Taakse(const Kirja& kirja);
    std::optional<QString> Eteen(const Kirja& kirja);
    std::optional<QString> Valitse(const Kirja& kirja, int rivi);

    const Sivuhistoria& Tila() const { return m_h; }

private:
    std::vector<int> Rivien_paikat(const Kirja& kirja) const;

    Sivuhistoria m_h{{""}, 0};
};

/// The rows of the contents that the next and previous steps pass over: targets and the two roots.
std::optional<int> Seuraava_pykälä(const std::vector<Puurivi>& rivit, std::optional<int> valittu);
std::optional<int> Edellinen_pykälä(const std::vector<Puurivi>& rivit, std::optional<int> valittu);

/// The three tabs: what each shows and the way each has gone. Histories live for the run.
struct Välilehdet {
    std::array<Näkymätila, 3> Näkymätilat;
    std::array<Välilehden_historia, 3> Sivuhistoriat;
    int Aktiivinen_TX = 0;

    Näkymätila& Näkymä() { return Näkymätilat[Aktiivinen_TX]; }
    Välilehden_historia& Historia() { return Sivuhistoriat[Aktiivinen_TX]; }
};

} // namespace orvi
