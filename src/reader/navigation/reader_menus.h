#pragma once

#include "platform/ui/dialogs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace orvi {

class Kirjan_ohjaus;
class Lukijan_ilmoitukset;
struct Termilista;

/// What the end mark's and the text's menu can do beyond the window's own steps.
struct Tekstivalikon_toiminnot {
    std::function<void()> Edellinen_pykälä;
    std::function<void()> Seuraava_pykälä;
    std::function<void()> Pykälän_alkuun;
};

/// The menu of a section's end mark (no word) or of a right click on a word in the text: the terms that fit the word
/// when the book has terms, the history steps, the previous and next section, the section's start and the contents.
/// Each step is enabled only where it can go.
std::vector<MenuEntry> Tekstivalikko(Kirjan_ohjaus& ikkuna, const Termilista& termit, const QString* sana,
                                     const Tekstivalikon_toiminnot& toiminnot);

/// A link with several targets: "VALITSE PYKÄLÄ:", then one item a target, captioned by its section, opening that
/// section (at its place) in the active tab. `kohteet` are references "3.2" or "3.2#Place"; an unknown section is
/// not offered.
std::vector<MenuEntry> Monilinkkivalikko(Kirjan_ohjaus& ikkuna, const QStringList& kohteet);

/// The menu of a note on the text.
struct Muistilapun_toiminnot {
    std::function<void()> Pienennä_tai_avaa;
    std::function<void()> Siirrä;
    std::function<void()> Muuta_kokoa;
    std::function<void()> Poista;
};
std::vector<MenuEntry> Muistilapun_valikko(bool auki, const Muistilapun_toiminnot& toiminnot);

/// The eraser's menu: after the pupil agrees, `poista` clears the open section's highlights.
std::vector<MenuEntry> Kumivalikko(Lukijan_ilmoitukset& ilmoitukset, std::function<void()> poista);

} // namespace orvi
