#pragma once

#include "framework/menu/rules.h"
#include "framework/menu/style.h"

#include <optional>
#include <vector>

namespace orvi {

/// The result text of an exercise that was tried and left before its end.
inline constexpr QLatin1StringView Kesken_teksti("kesken");
/// The result text of an exercise that is done and that the teacher reads, with no score; and the info bar's word.
inline constexpr QLatin1StringView Opettajalle_teksti("tehty");
inline constexpr QStringView Opettajalle_tietoteksti(u"tehty (ei pisteitä)");

struct Tulospalkki {
    int Prosentti = 0;
    int Pätkiä = 0; ///< The separators of the segmented bar.
    QColor Väri;
    bool operator==(const Tulospalkki&) const = default;
};

/// The type mark and the result of an exercise's row.
struct Harjoitusrivin_ulkoasu {
    QString Merkki;
    QColor Merkin_väri;
    bool Alleviivattu = false;
    QString Tulosteksti;
    bool Palkkikenttä = false;
    std::optional<Tulospalkki> Palkki;
    bool operator==(const Harjoitusrivin_ulkoasu&) const = default;
};

/// All that is painted of one menu row.
struct Rivin_ulkoasu {
    QString Teksti;
    QColor Tausta;
    QColor Tekstiväri;
    bool Lihavoitu = false;
    bool Valittu = false;
    bool Otsikko = false;
    int Tasoluokka = 0; ///< The level class whose colours an exercise row takes: that of the last exercise above.
    std::optional<Harjoitusrivin_ulkoasu> Harjoitus;
    bool operator==(const Rivin_ulkoasu&) const = default;
};

} // namespace orvi
