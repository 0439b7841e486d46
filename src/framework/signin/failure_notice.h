#pragma once

#include "framework/signin/error_log.h"
#include "platform/ui/failure.h"

namespace orvi {

/// Tells the pupil of the failure once it is in the log: the one way that the programs tell a failure, so that the
/// log holds every failure that a pupil saw, whichever window saw it.
void Ilmoita_virhe(const Virheloki& loki, const QString& käyttäjä, const Failure& virhe);

/// A failure of a file, whose path and system's words go to the log.
Failure Tiedoston_virhe(const QString& otsikko, const QString& teksti, const QString& yhteys, const FileError& virhe);

} // namespace orvi
