#pragma once

#include "exercises/gapfill/engine/answers.h"
#include "exercises/gapfill/engine/gap_setup.h"
#include "framework/scoring/scoring.h"
#include "platform/base/signal.h"

namespace orvi {

/// Places in the gap order, counted from 1. `Viimeinen` is 0 when there are none.
struct Paikkaväli {
    int Ensimmäinen = 1;
    int Viimeinen = 0;
};

/// What the engine asks of, and tells to, whoever shows it.
class Aukkotarkkailija {
public:
    virtual ~Aukkotarkkailija() = default;

    /// An event of item `kohta`. Where the gaps are hidden the whole is scored as one, and `kohta` names the gap's
    /// own item, 0 for an answer of no gap, with `prosentti` already the gap's share of the whole. An answer counts in
    /// topic `aihe` where it is given, else in its item's.
    virtual void Kirjaa_tapahtuma(int kohta, Tapahtuma tapahtuma, double prosentti, const QString& aihe) = 0;
    /// A gap was solved in a way that may be spoken.
    virtual void Soita_aukon_ääni(int aukko) = 0;
    /// The pupil asks to hear a solved gap again.
    virtual void Toista_ratkaisu(int aukko) = 0;
    virtual void Ilmoita(const QString& teksti) = 0;
    virtual void Harjoitus_päättyi() = 0;
    virtual Paikkaväli Näkyvät_aukot() = 0;
};

/// A colour that lies over the text without being part of it.
struct Korostus {
    Tekstiväli Väli;
    QColor Tausta;
    QColor Teksti;
};

/// The caret and the other end of the selection, as offsets into the active gap.
struct Kohdistin {
    int Paikka = 1;
    int Ankkuri = 1;

    int Alku() const { return std::min(Paikka, Ankkuri); }
    int Loppu() const { return std::max(Paikka, Ankkuri); }
};

/// One run of a gap exercise: the text, the active gap, what is solved and when it all ends. The ways of answering
/// (typing, choosing, dragging) are classes of their own that work through this one.
class Aukkoharjoitus {
public:
    Aukkoharjoitus(Aukkoajo ajo, std::unique_ptr<QTextDocument> asiakirja, Aukkotarkkailija& tarkkailija);

    const Aukkoajo& Ajo() const { return m_ajo; }
    const Aukkokuvaus& Kuvaus() const { return m_ajo.Kuvaus; }
    Aukkoteksti& Teksti() { return m_teksti; }
    const Aukkoteksti& Teksti() const { return m_teksti; }
    Aukkotarkkailija& Tarkkailija() const { return m_tarkkailija; }
    const Aukkotietue& Aukko(int aukko) const { return m_teksti.Aukko(aukko); }
    /// The item behind a gap or an alternative.
    const Tehtäväkohta& Kohta(int aukko) const { return m_ajo.Tehtävä.Kohta(Aukko(aukko).Kohta); }
    /// The gap at a place of the gap order, counted from 1.
    int Aukko_paikalla(int paikka) const { return m_teksti.Aukkojärjestys().at(paikka - 1); }
    int Hae_aukko_kohdasta(int kohta) const;
    /// Whether any gap is of this kind.
    bool Sisältää(Aukkotyyppi tyyppi) const;
    /// The topic key of each gap, in text order; of one gap.
    QStringList Aihetunnukset() const;
    QString Aihetunnus(int aukko) const;

    int Kohtia_yhteensä() const { return static_cast<int>(m_teksti.Aukkojärjestys().size()); }
    int Ratkaistut_kohdat() const;
    bool Päättynyt() const { return m_päättynyt; }

    /// 0 in picking and placing, where no gap may stand out.
    int Aktiivinen_aukko() const { return m_aktiivinen; }
    /// The entry that is painted as active; none just after the active one was solved.
    int Merkitty_aukko() const { return m_merkitty; }
    Aukkotyyppi Aktiivinen_tyyppi() const;
    /// Makes the entry active, with the caret just inside it.
    void Vaihda_AktiivinenAukkokohta(int aukko);
    void Siirry_seuraavaan(int aukko);
    Signal<int> Aktiivinen_vaihtui;
    /// Nothing while the caret is outside the gaps.
    const std::optional<Kohdistin>& Kohdistimen_paikka() const { return m_kohdistin; }
    /// Keeps both ends between the active gap's first and last character.
    void Aseta_kohdistin(std::optional<Kohdistin> kohdistin);

    /// Judges what is typed in a gap, books it and shows the outcome.
    Arvio Tarkista_vastaus(int aukko);
    /// Tells the pupil that the answer is right in principle, but not the one sought.
    void Pyydä_toista_ilmaisua() const;
    /// Writes a right answer into its gap and counts the gap as solved.
    void Hyväksy(int aukko, QString vastaus);
    /// Counts a gap as solved, as it stands.
    void Merkitse_ratkaistuksi(int aukko);
    /// Opens a free answer again after it has been emptied.
    void Peru_ratkaisu(int aukko);
    /// Gives a solved gap its final look.
    void Muotoile_valinta(int aukko);
    /// Books an event against the gap's item; in picking and placing, against its share of the single item. An answer
    /// counts in topic `aihe` where it is given, as a word put in a box does in the box's, else in the gap's.
    void Kirjaa(int aukko, Tapahtuma tapahtuma, double prosentti = 100, const QString& aihe = {});
    /// Ends the exercise when every gap is solved. Analysis and writing go on until the pupil leaves, but reading
    /// comprehension ends on a choice.
    void Päätä_jos_valmis(bool valinnasta = false);

    /// Shows the mark of an answer, a wrong one above all, after undoing any earlier one. It stays until the pupil's
    /// next action, so that a pupil who looked away for a second still sees it. `peru` takes back what went with it.
    void Merkitse(std::optional<Korostus> korostus, std::function<void()> peru = {});
    void Poista_merkki();
    /// The colours over the text, the lowest first.
    std::vector<Korostus> Korostukset() const;

private:
    void Käsittele_väärä_vastaus(int aukko, const QString& vastaus);
    void Korosta_virheet(int aukko, const Lähin_vastaus& lähin);
    void Siirrä_numero(int aukko);

    Aukkoajo m_ajo;
    /// The instruction asks for capitals.
    bool m_isot_pyydetty = false;
    Aukkoteksti m_teksti;
    Aukkotarkkailija& m_tarkkailija;
    int m_aktiivinen = 0;
    int m_merkitty = 0;
    std::optional<Kohdistin> m_kohdistin;
    bool m_päättynyt = false;
    std::optional<Korostus> m_merkin_korostus;
    std::function<void()> m_merkin_peruutus;
};

} // namespace orvi
