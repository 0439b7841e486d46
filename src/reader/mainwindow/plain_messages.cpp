/*
 * Maps the reader's messages and questions to the platform's standard dialogs and their results
 * back to the reader's answers.
 */
#include "reader/mainwindow/plain_messages.h"

#include "platform/ui/dialogs.h"

namespace orvi {

Viestin_vastaus Tavalliset_ilmoitukset::Näytä_viesti(const QString& otsikko, const QString& teksti, Viestikuvake kuvake,
                                                     Viestipainikkeet painikkeet)
{
    switch (painikkeet) {
    case Viestipainikkeet::Kyllä_Ei:
    case Viestipainikkeet::Kyllä_Ei_Peruuta:
        // The set of three is asked as yes or no as well, so Peruuta is never the answer to it.
        return askYesNo(otsikko, teksti) ? Viestin_vastaus::OK : Viestin_vastaus::Ei;
    case Viestipainikkeet::OK_Peruuta:
        return askOkCancel(otsikko, teksti) ? Viestin_vastaus::OK : Viestin_vastaus::Peruuta;
    case Viestipainikkeet::OK:
        break;
    }
    // Only a lone OK reaches this point; a question icon is shown as a warning.
    if (kuvake == Viestikuvake::Virhe)
        showError(otsikko, teksti);
    else if (kuvake == Viestikuvake::Tieto)
        showInformation(otsikko, teksti);
    else
        showWarning(otsikko, teksti);
    return Viestin_vastaus::OK;
}

QString Tavalliset_ilmoitukset::Kysy_teksti(const QString& otsikko, const QString& kehote, const QString& oletus)
{
    // A cancelled question gives an empty string.
    return askText(otsikko, kehote, oletus).value_or(QString());
}

} // namespace orvi
