#pragma once

#include "framework/content/menu_files.h"
#include "programs/mettiset/menu/catalogue.h"
#include "programs/mettiset/menu/progress.h"

#include <QLine>
#include <QRect>

#include <array>
#include <optional>

namespace orvi {

/// The section board: 20 buttons of an eighth of the area round a square track, in pixels.
struct Jaksovalikon_asettelu {
    QSize nappi;
    std::array<QRect, Kohtia_jaksossa> napit; ///< 1-6 along the top, 7-10 down, 11-16 back along the bottom, 17-20 up
    int viivan_leveys = 1;

    /// The track segment into exercise k (2 to 20): between two buttons' centres.
    QLine Polun_osa(int k) const;
};

Jaksovalikon_asettelu Asettele_jaksovalikko(QSize alue);

/// The hover text of an exercise button: its name, its type and the grade of its result ("-" when not done).
QString Harjoituksen_infoteksti(const Luokkaharjoitus& harjoitus, std::optional<int> tulos,
                                const Arvosteluasteikko& asteikko);

/// The hover text of a section button on the start screen; grade 2's word-test page has no grade or count.
QString Jakson_infoteksti(int jakso, int tehdyt, const QString& arvosana);

} // namespace orvi
