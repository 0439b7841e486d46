#pragma once

#include "framework/content/menu_style.h"

namespace orvi {

/// Reads the lines of a ".mtk" file and derives whatever they leave unset. A bad value throws `FileError` for `polku`.
Valikkotyyli Jäsennä_valikkotyyli(const QStringList& rivit, bool kiinteät_marginaalit, const QString& polku = {});

} // namespace orvi
