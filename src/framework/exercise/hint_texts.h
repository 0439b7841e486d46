#pragma once

#include "framework/content/current_exercise.h"
#include "framework/content/messages.h"
#include "framework/content/product.h"

#include <optional>

namespace orvi {

/// What, beside the exercise's type, chooses the message for an item without a hint or a solved one.
struct Vihjelaji {
    /// The hit exercise's mode (3 text, 4 listening), the dictation's kind (1 words, 2 sentences) or, in `Mettiset`,
    /// its variant.
    int Muoto = 0;
    /// Matching: the pointer is on a word, not a sentence. The ordering exercise reads all three.
    bool lisä1 = false;
    bool lisä2 = false;
    bool lisä3 = false;
};

/// The standing info line of an exercise.
QString Pysyvä_inforivi(double tulos, double paras_tulos, int oikeat, int väärät, const QString& aihe);

/// The texts that tell about the item under the pointer. An empty optional leaves the info line as it is.
class Vihjetekstit {
public:
    Vihjetekstit(Ohjelma ohjelma, const Viestitaulu& viestit, const Nykyinen_harjoitus& harjoitus);

    std::optional<QString> Sanatietorivi(const QString& sana, const QString& perusmuoto, const QString& vihje,
                                         bool ratkaistu) const;
    std::optional<QString> Vihjerivi(const QString& vihje, bool ratkaistu, Vihjelaji laji = {}) const;
    QString Tooltip(const QString& vihje, bool ratkaistu, Vihjelaji laji = {}) const;

private:
    bool Kerrotaan(bool ratkaistu) const;

    Ohjelma m_ohjelma;
    const Viestitaulu& m_viestit;
    const Nykyinen_harjoitus& m_harjoitus;
};

} // namespace orvi
