#pragma once

#include "reader/services/messages.h"

namespace orvi {

/// The reader's boxes in their plain form, as they stand before the dialog pictures are loaded.
class Tavalliset_ilmoitukset : public Lukijan_ilmoitukset {
public:
    Viestin_vastaus Näytä_viesti(const QString& otsikko, const QString& teksti, Viestikuvake kuvake,
                                 Viestipainikkeet painikkeet) override;
    QString Kysy_teksti(const QString& otsikko, const QString& kehote, const QString& oletus) override;
};

} // namespace orvi
