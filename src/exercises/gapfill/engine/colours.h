#pragma once

#include <QColor>

namespace orvi {

/// The colours of gaps and answers. The first two follow the pale-backgrounds setting.
struct Aukkovärit {
    QColor Väärä_väri{192, 0, 0};
    QColor Lähes_väri{192, 192, 0};
    QColor Oikea_väri{0, 128, 0};
    QColor Valinnan_väri{0, 0, 255};                ///< typed text and the chosen label
    QColor Aukon_taustaväri{192, 192, 255};         ///< behind the active gap
    QColor Aktiivisen_taustaväri{0, 0, 255};        ///< behind the active alternative
    QColor Valinta_aukon_taustaväri{128, 128, 255}; ///< behind a block of alternatives
    QColor Valitun_rivin_väri{128, 255, 128};
    QColor Lähteen_väri{192, 255, 192}; ///< behind a source passage of the book text
};

} // namespace orvi
