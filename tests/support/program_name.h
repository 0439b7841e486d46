#pragma once

#include "framework/content/product.h"

namespace orvi {

/// Names the cases of a test that runs for each program.
inline const auto programName = [](const auto& test) {
    return Aseta_tuotetiedot(test.param).Ohjelman_otsikko.toStdString();
};

} // namespace orvi
