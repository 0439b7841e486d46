#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace orvi {

struct Painos;
class Random;

/// One skin: its name, the title that groups it, and its package in the skin folder.
struct Olemustietue {
    QString Nimi;
    QString Otsikko;
    QString Paketti;
    bool operator==(const Olemustietue&) const = default;
};

/// The skin of a package, from the first stored member name with ".dat" (exact case) after a backslash:
/// "\Name - Title.dat". A name without " - " has an empty title. Nothing when no member names a skin.
std::optional<Olemustietue> Lue_olemustietue(const std::vector<QString>& tallennetut_nimet, const QString& paketti);

/// The skins of the skin folder, or why the reader cannot run.
struct Olemuslistaus {
    enum class Virhe { Ei_kansiota, Ei_olemuksia };
    std::vector<Olemustietue> olemukset;
    std::optional<Virhe> virhe;
};

/// Lists the folder's ".ozp" packages by name. A package that cannot be read, or that names no skin, adds none.
Olemuslistaus Hae_skinit(const QString& olemuskansio);

/// The message with which the program ends when the folder gives no skin.
QString Olemuslistauksen_virheteksti(Olemuslistaus::Virhe virhe, const QString& olemuskansio);

/// The edition's own skin, by its name and package.
Olemustietue Anna_kielen_oletusskini(const Painos& painos);

} // namespace orvi
