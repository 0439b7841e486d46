#pragma once

#include "reader/content/book.h"

#include <optional>

namespace orvi {

class Lukijan_ilmoitukset;
struct Lukumon_asetukset;

/// Reads the edition's contents list and link targets. Without a readable contents list the reader cannot start:
/// that is told and nothing comes back. Targets that cannot be read are told, and the book has none.
std::optional<Kirja> Lue_koppi(const Lukumon_asetukset& asetukset, Lukijan_ilmoitukset& ilmoitukset);

/// The default skin of an edition: its title for `valinta` 0, its package otherwise; empty for an unknown word.
QString Anna_oletusskini(const QString& kieli, int valinta);

} // namespace orvi
