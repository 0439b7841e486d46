#pragma once

#include "framework/exercise/answer_marks.h"

#include <QColor>

namespace orvi {

/// The colours of gaps and answers. The first two follow the pale-backgrounds setting. Each text colour keeps a
/// contrast of at least 4.5:1 on white and on the active gap's background.
struct Aukkovärit {
    QColor Väärä_väri = Virhemerkki().Väri;
    QColor Lähes_väri{112, 92, 0};
    QColor Oikea_väri{0, 112, 0};
    QColor Valinnan_väri{0, 0, 255};              ///< typed text and the chosen label
    QColor Aukon_taustaväri{220, 220, 255};       ///< behind the active gap
    QColor Aktiivisen_taustaväri{0, 0, 255};      ///< behind the active alternative
    QColor Valinta_aukon_taustaväri{80, 80, 220}; ///< behind a block of alternatives
    QColor Valitun_rivin_väri{128, 255, 128};
    QColor Lähteen_väri{192, 255, 192}; ///< behind a source passage of the book text
};

} // namespace orvi
