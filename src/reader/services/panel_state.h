#pragma once

#include "reader/services/state_record.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvi {

/// The tooltip of a control of the reader's window or navigation panel, by the control's name; empty for others.
QString Anna_työkaluvihje(const QString& kontrolli);

inline constexpr int Vihjeen_leveys = 300; ///< pixels
inline constexpr int Vihjeen_kesto = 5000; ///< ms

/// A tree as its view has it: node n (from 1) expanded or not, and the selected node.
struct Puun_näkymä {
    std::vector<bool> Auki; ///< node n at n - 1
    std::optional<int> Valittu;
    bool operator==(const Puun_näkymä&) const = default;
};

/// The tree's state as the record keeps it, by node index: element 0 holds the selection.
std::vector<Puun_solmutila> Ota_puun_tila(const Puun_näkymä& puu);
/// The state given to a tree of `solmuja` nodes: nodes past the stored ones keep `nykyinen`'s flags, and a
/// selection past the end selects nothing.
Puun_näkymä Palauta_puun_tila(const std::vector<Puun_solmutila>& tila, const Puun_näkymä& nykyinen);

} // namespace orvi
