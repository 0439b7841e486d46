#include "framework/signin/failure_notice.h"

#include "platform/ui/dialogs.h"

namespace orvi {

void Ilmoita_virhe(const Virheloki& loki, const QString& käyttäjä, const Failure& virhe)
{
    loki.Kirjaa(käyttäjä, virhe.doing, virhe.reason.isEmpty() ? virhe.text : virhe.reason);
    switch (virhe.box) {
    case Failure::Box::Error:
        return showError(virhe.title, virhe.text);
    case Failure::Box::Warning:
        return showWarning(virhe.title, virhe.text);
    case Failure::Box::Information:
        return showInformation(virhe.title, virhe.text);
    }
}

Failure Tiedoston_virhe(const QString& otsikko, const QString& teksti, const QString& yhteys, const FileError& virhe)
{
    return {.title = otsikko, .text = teksti, .doing = yhteys, .reason = QString::fromUtf8(virhe.what())};
}

} // namespace orvi
