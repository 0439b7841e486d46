#pragma once

#include "framework/common/services.h"

#include <QTextDocument>

class QWidget;

namespace orvi {

/// Asks for a file and saves the text in the format that the name's ending tells. A name with no such ending gets
/// that of the chosen file type. A failure is told to the pupil and logged.
void Tallenna_teksti_tiedostoon(QWidget* parent, const QTextDocument& teksti, const Harjoituspalvelut& palvelut);

/// Asks for printer, pages and copies, and prints.
void Tulosta_teksti(QWidget* parent, const QTextDocument& teksti, const Harjoituspalvelut& palvelut);

} // namespace orvi
