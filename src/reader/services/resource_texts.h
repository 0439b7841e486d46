#pragma once

#include <QString>

namespace orvi {

/// The reader's text of that number with "|1", "|2" … replaced in order by the "|"-separated parts of the
/// arguments; empty for a number that has no text.
QString Lataa_resurssiteksti(int numero, const QString& argumentit = {});

/// "|n" replaced by the n-th part of the arguments; an empty argument text replaces nothing.
QString Täytä_paikat(QString teksti, const QString& argumentit);

} // namespace orvi
