#pragma once

#include "platform/base/signal.h"
#include "reader/skins/skin_list.h"

namespace orvi {

/// The skin chooser of the sign-in form: a tree of groups and skins built once, a preview, a random option and the
/// choice that OK keeps and cancel puts back. Every skin node holds its skin, so listing the folder again when the
/// chooser opens cannot make a node name another skin.
class Olemusvalitsin {
public:
    /// One node of the tree, in the tree's order: a group (its title) or a skin.
    struct Solmu {
        QString teksti;
        std::optional<Olemustietue> olemus; ///< empty for a group
        int vanhempi = -1;                  ///< the group of a skin, -1 at the top
        bool Ryhmä() const { return !olemus; }
    };

    /// What the pupil has chosen, by skin name and package.
    struct Valinta {
        QString nimi;
        QString paketti;
        bool operator==(const Valinta&) const = default;
    };

    explicit Olemusvalitsin(std::vector<Olemustietue> olemukset);

    const std::vector<Solmu>& Solmut() const { return m_solmut; }
    int Olemusten_määrä() const { return m_olemusten_määrä; }
    /// "Olemukset (3 kpl)".
    QString Määräteksti() const;
    /// The random option shows only when there is something to choose between.
    bool Satunnainen_näkyy() const { return m_olemusten_määrä > 1; }

    /// Keeps the choice for a cancel and selects the current skin's node, as a click: the choice made, else
    /// `nykyinen`, the skin that signing in would give. `olemukset` is the folder listed again; the tree stays as it
    /// was built. Gives the selected node, nothing when no node is the skin's.
    std::optional<int> Avaa(std::vector<Olemustietue> olemukset, const Valinta& nykyinen = {});
    /// A group clears the preview; a skin is previewed and becomes the choice.
    void Napsauta(int solmu);
    /// The previewed skin, or a drawn one when the random option is on.
    void OK(Random& random);
    void Peruuta();

    /// The previewed skin's name unless the random option is on. With the option on and something previewed, or with
    /// nothing previewed and `salli_arvonta`, a skin drawn from the tree, which becomes the choice at once. Empty
    /// when there is nothing to give.
    QString Anna_valittu_skini(bool salli_arvonta, Random& random);

    bool satunnainen = false;
    Valinta valinta;
    /// A drawn skin is the reader's current skin at once, before the pupil signs in.
    Signal<const Olemustietue&> Olemus_arvottu;

    std::optional<int> Valittu_solmu() const { return m_valittu; }
    /// The name of the skin last previewed; empty after a group or a cancel.
    const QString& Esikatseltu() const { return m_esikatseltu; }
    /// The preview's caption, a long name cut short.
    const QString& Esikatselun_otsikko() const { return m_esikatselun_otsikko; }
    /// The package to show a preview of; empty when none shows.
    const QString& Esikatselun_paketti() const { return m_esikatselun_paketti; }

private:
    std::vector<Olemustietue> m_olemukset;
    std::vector<Solmu> m_solmut;
    int m_olemusten_määrä = 0;
    Valinta m_aiempi;
    std::optional<int> m_valittu;
    QString m_esikatseltu;
    QString m_esikatselun_otsikko;
    QString m_esikatselun_paketti;
};

/// The skin that signing in gives: the chooser's choice, else the pupil's stored skin, else a drawn one when the
/// random option is on, else the edition's own. A choice without a package becomes the edition's skin. Nothing when
/// there is none at all; the form then says so and stays.
std::optional<Olemusvalitsin::Valinta> Olemus_kirjautuessa(Olemusvalitsin& valitsin,
                                                           const Olemusvalitsin::Valinta& tallennettu,
                                                           const Painos& painos, Random& random);

} // namespace orvi
