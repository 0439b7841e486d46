#pragma once

#include "platform/ui/failure.h"

#include <QString>

namespace orvi {

enum class Viestikuvake { Huomio = 1, Kysymys = 2, Tieto = 3, Virhe = 4 };
enum class Viestipainikkeet { OK_Peruuta = 1, Kyllä_Ei = 2, Kyllä_Ei_Peruuta = 3, OK = 4 };
enum class Viestin_vastaus { Ei_vastausta = 0, OK = 1, Ei = 2, Peruuta = 3 }; ///< OK also stands for "Kyllä"

/// The reader's message and input boxes, which its window fills in: skinned once the dialog pictures are loaded,
/// plain before. Every call blocks until the pupil has answered and hides a shown wait dialog first.
class Lukijan_ilmoitukset {
public:
    virtual ~Lukijan_ilmoitukset() = default;
    /// Ei_vastausta when the box was closed some other way or could not be shown.
    virtual Viestin_vastaus Näytä_viesti(const QString& otsikko, const QString& teksti, Viestikuvake kuvake,
                                         Viestipainikkeet painikkeet) = 0;
    /// The text typed, with the default shown selected; empty when cancelled.
    virtual QString Kysy_teksti(const QString& otsikko, const QString& kehote, const QString& oletus) = 0;
    /// A failure that a part below the window hands up (`TellFailure`), told in a box of its kind. The reader's own
    /// boxes log it as the workbooks log theirs: by what was being done and why it failed.
    virtual void Ilmoita_virhe(const Failure& virhe)
    {
        Näytä_viesti(virhe.title, virhe.text, Virheen_kuvake(virhe.box), Viestipainikkeet::OK);
    }

    /// The icon of a failure's box of that kind.
    static Viestikuvake Virheen_kuvake(Failure::Box laji)
    {
        switch (laji) {
        case Failure::Box::Error:
            return Viestikuvake::Virhe;
        case Failure::Box::Warning:
            return Viestikuvake::Huomio;
        case Failure::Box::Information:
            return Viestikuvake::Tieto;
        }
        return Viestikuvake::Virhe;
    }
};

} // namespace orvi
