#pragma once

#include "framework/toolbar/skin.h"
#include "platform/ui/failure.h"

#include <functional>

class QDialog;
class QWidget;

namespace orvi {

/// Shows a manual, an enciphered RTF document, in a modal window. One missing or damaged is handed to `ilmoita`.
void Näytä_ohjekirja(const QString& polku, const Palkkikuvat& kuvat, const TellFailure& ilmoita);
/// The same with a close button of the caller's own look, made for the window and placed under the text; a click
/// on it must accept the window.
void Näytä_ohjekirja(const QString& polku, const std::function<QWidget*(QDialog& ikkuna)>& sulkunappi,
                     const TellFailure& ilmoita);

} // namespace orvi
