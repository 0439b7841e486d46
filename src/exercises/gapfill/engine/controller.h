#pragma once

#include "exercises/gapfill/engine/boxes.h"
#include "exercises/gapfill/engine/choices.h"
#include "exercises/gapfill/engine/passages.h"
#include "exercises/gapfill/engine/word_bank.h"
#include "framework/exercise/special_letters.h"

namespace orvi {

struct Näppäily {
    int Näppäin = 0; ///< a Qt::Key
    Qt::KeyboardModifiers Muuntimet;
    QString Teksti;
};

/// A point of the exercise text.
struct Tekstikohta {
    int Kohta = -1;  ///< the nearest caret position; -1 off the text
    int Merkki = -1; ///< the character under the point; -1 beside the lines
};

/// Turns the pupil's keys and clicks into moves of the exercise, whatever its form.
class Aukko_ohjain {
public:
    /// Builds the gaps and their aids. `Aloita` follows when the text is on view.
    Aukko_ohjain(Aukkoajo ajo, std::unique_ptr<QTextDocument> asiakirja, Aukkotarkkailija& tarkkailija,
                 const Sanamitta& mitta, Random& random);
    Aukko_ohjain(const Aukko_ohjain&) = delete;

    Aukkoharjoitus& Harjoitus() { return m_harjoitus; }
    const Aukkoharjoitus& Harjoitus() const { return m_harjoitus; }
    /// The aids of this form; null when it has none of the kind.
    Sanapankki* Pankki() { return m_pankki.get(); }
    Laatikot* Laatikosto() { return m_laatikot.get(); }
    Vaihtoehtolistat* Listat() { return m_listat.get(); }
    const Sanapankki* Pankki() const { return m_pankki.get(); }
    const Laatikot* Laatikosto() const { return m_laatikot.get(); }
    const Vaihtoehtolistat* Listat() const { return m_listat.get(); }
    Lähdekatkelmat& Katkelmat() { return m_katkelmat; }

    /// Makes the first gap active and leaves the caret outside it.
    void Aloita();
    void Paina_näppäintä(const Näppäily& näppäily);
    /// Text from dead keys or an input method.
    void Kirjoita(const QString& teksti);

    /// The gap or alternative at a point; 0 when none.
    int Aukko_kohdassa(Tekstikohta kohta) const;
    /// The left button goes down: moves the caret, and in the box exercises picks a word.
    void Paina(Tekstikohta kohta);
    /// The pointer moves with the button held: selects within the active gap.
    void Laajenna_valintaa(int kohta);
    /// The button comes up where it went down. A second click in time, or a double click, confirms.
    void Napsauta(Tekstikohta kohta, qint64 aika_ms, bool kaksois);
    /// The word that the last press picked for the boxes.
    const std::optional<Poimittu_sana>& Poimittu() const { return m_poimittu; }
    /// Puts the picked word, or in sorting the active gap, into a box.
    void Pane_laatikkoon(int laatikko);
    /// A press on a box selects it; where words are picked by a click, it also takes the word picked.
    void Paina_laatikkoa(int laatikko);

    /// The gap that help concerns: the active one or, where gaps are hidden, the first open one in view.
    int Avun_aukko();
    /// Confirms the writing before a composition is left.
    void Vahvista_kirjoitelma();
    std::vector<Korostus> Korostukset() const;

private:
    bool Liiku(const Näppäily& näppäily);
    void Askella(int suunta);
    void Siirry(bool taaksepäin);
    void Siirrä_kohdistinta(int paikka, bool valiten);
    bool Kohdistin_aukossa();
    int Vastauksen_loppu(int aukko, int paikka) const;
    void Valitse_vastaus();
    void Pyyhi(int suunta);
    void Enter();
    void Vaihda_aukkoon();

    struct Napsautus {
        qint64 Aika = 0;
        int Kohde = 0;
    };

    Aukkoharjoitus m_harjoitus;
    std::unique_ptr<Sanapankki> m_pankki;
    std::unique_ptr<Laatikot> m_laatikot;
    std::unique_ptr<Vaihtoehtolistat> m_listat;
    Lähdekatkelmat m_katkelmat{m_harjoitus};
    std::optional<Poimittu_sana> m_poimittu;
    std::optional<Napsautus> m_ensimmäinen_napsautus;
    int Edellinen_aukko = 0; ///< the active gap before the last press
    Erikoiskirjaimet m_erikoiskirjaimet;
};

} // namespace orvi
