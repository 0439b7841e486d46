#pragma once

#include "framework/content/current_exercise.h"
#include "framework/content/messages.h"
#include "framework/content/product.h"
#include "framework/scoring/type_help.h"

#include <optional>

namespace orvi {

/// The standing info line of an exercise.
QString Pysyvä_inforivi(double tulos, double paras_tulos, int oikeat, int väärät, const QString& aihe);

/// The texts that tell about the item under the pointer. An empty optional leaves the info line as it is.
class Vihjetekstit {
public:
    Vihjetekstit(Ohjelma ohjelma, const Viestitaulu& viestit, const Nykyinen_harjoitus& harjoitus,
                 const Tyyppien_ohjeet& tyypit);

    std::optional<QString> Sanatietorivi(const QString& sana, const QString& perusmuoto, const QString& vihje,
                                         bool ratkaistu) const;
    std::optional<QString> Vihjerivi(const QString& vihje, bool ratkaistu, Vihjelaji laji = {}) const;
    QString Tooltip(const QString& vihje, bool ratkaistu, Vihjelaji laji = {}) const;

private:
    bool Kerrotaan(bool ratkaistu) const;

    Ohjelma m_ohjelma;
    const Viestitaulu& m_viestit;
    const Nykyinen_harjoitus& m_harjoitus;
    const Tyyppien_ohjeet& m_tyypit;
};

} // namespace orvi
