#pragma once

#include "exercises/gapfill/engine/controller.h"
#include "exercises/gapfill/engine/instructions.h"
#include "exercises/gapfill/window/extras.h"
#include "framework/common/services.h"

namespace orvi {

/// Prints gap exercises. It outlives their windows, and so remembers the pupil's last choice of sections.
class Aukkotulostus {
public:
    struct Tulostettava {
        Aukko_ohjain& Ohjain;
        const Tehtävän_ohjeet& Ohjeet;
        const QTextDocument* Kirja; ///< the book as it is printed; null without a book text
    };

    /// What the page heads tell: the program, the pupil, the time and the exercise's place.
    struct Tiedot {
        Clock& clock;
        const mAsetukset& asetukset;
        const Harjoitustietokanta& tietokanta;
        const Nykyinen_harjoitus& harjoitus;
        const mOppilastiedot& oppilas;
        TellFailure Ilmoita; ///< a failed print
    };

    Aukkotulostus(Tiedot tiedot, std::function<bool(Tulostusvalinnat&)> valitse);

    void Tulosta(QWidget* ikkuna, const Tulostettava& harjoitus);

private:
    /// False when there is nothing to print.
    bool Kysy_osat(const Tulostettava& harjoitus);
    bool Valittu(Tulostusosa osa) const { return m_valinnat[osa] == Tulostusvalinta::Valittu; }
    QString Tulosta_otsikko(int sivu, int sivuja) const;

    const Tiedot m_tiedot;
    std::function<bool(Tulostusvalinnat&)> m_valitse;
    Tulostusvalinnat m_valinnat{};
};

} // namespace orvi
