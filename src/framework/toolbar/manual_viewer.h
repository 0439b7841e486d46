#pragma once

#include "framework/toolbar/skin.h"

namespace orvi {

/// Shows a manual, an enciphered RTF document, in a modal window. Tells the pupil when it is missing or damaged.
void Näytä_ohjekirja(const QString& polku, const Palkkikuvat& kuvat);

} // namespace orvi
