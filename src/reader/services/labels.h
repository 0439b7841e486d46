#pragma once

#include "framework/content/topic_index.h"

namespace orvi {

/// A row of a navigation tree: its key, its text and its icon's key, under the row `isä` (-1 at the top).
struct Puurivi {
    QString Avain;
    QString Teksti;
    QString Kuvake;
    int isä = -1;
    bool sininen = false; ///< a link target
    bool operator==(const Puurivi&) const = default;
};

/// How a tree shows a section with numbering on. Each spacing is the one that tree has always shown.
enum class Nimikemuoto {
    Luku,        ///< "3 Verbit  § 12": chapters, the numbering pass, questions
    Pykälä,      ///< "3.2 Taivutus   §13": sections as the builder of the targets leaves them
    Muistilaput, ///< "3.2  Taivutus  § 13": the note list and the tips over links
    Monilinkki,  ///< "3.2 Taivutus   § 13": the rows of a multilink's menu
};

/// The title alone with numbering off.
QString Pykälän_nimike(const Aiheindeksi::Aihe& aihe, int indeksi, bool numerointi, Nimikemuoto muoto);

} // namespace orvi
