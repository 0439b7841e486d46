#pragma once

#include "framework/content/gap_record.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace orvi {

/// The filler of an empty gap.
constexpr QChar NBSP_merkki = QChar::Nbsp;

/// Characters `Alku` up to, but not including, `Loppu`.
struct Tekstiväli {
    int Alku = 0;
    int Loppu = 0;

    int Pituus() const { return Loppu - Alku; }
    bool operator==(const Tekstiväli&) const = default;
};

/// One gap of the text, or one wrong alternative written beside a choice gap.
struct Aukkotietue {
    bool Ei_aukko = true;  ///< plain text, or an alternative that has been taken away
    int Kohta = 0;         ///< the item; for an alternative, that of its gap
    int Vaihtoehto = 0;    ///< an alternative's number in the item's option list; 0 for a gap
    int Kohdan_numero = 0; ///< the gap's place in the text and its number on the scorer
    Aukkotyyppi Tyyppi = Aukkotyyppi::Aukko1;
    int Aukon_alku = 0;
    int Aukon_loppu = 0;

    bool Ratkaistu = false;
    bool Muokattu = false;           ///< the pupil has typed here at some time
    bool Muokkaus_kesken = false;    ///< ...and since the last check
    bool Korjaa_alkukirjain = false; ///< the capital after the gap is hidden

    int Numeron_pituus = 0;    ///< of the number label before the gap; 0 = none
    int Vaihtoehdot_ennen = 0; ///< characters of a choice gap's block round the gap
    int Vaihtoehdot_jälkeen = 0;
    int Lähdejakso = 0; ///< the passage that held the gap at load; 0 = none

    QTextCharFormat Muotoilu; ///< the text's own format at the gap
    QString Palautusteksti;   ///< what an empty or wrong answer gives way to
    QString Teksti_ennen;     ///< the context that the help screen quotes
    QString Teksti_jälkeen;

    Tekstiväli Väli() const { return {Aukon_alku, Aukon_loppu}; }
    bool Avoin() const { return !Ei_aukko && !Ratkaistu; }
};

/// The exercise text with everything that is known of it by position: gaps, segments and source
/// passages. Every edit goes through this class, which keeps the positions in step.
class Aukkoteksti {
public:
    Aukkoteksti(std::unique_ptr<QTextDocument> asiakirja, const Aukkotehtävätietue& tehtävä);

    QTextDocument& Asiakirja() const { return *m_asiakirja; }
    /// The whole text, one character for each position, with "\n" for every line break.
    QString Teksti() const;
    QString Teksti(Tekstiväli väli) const;
    QString Nykyinen_teksti(int aukko) const { return Teksti(Aukko(aukko).Väli()); }
    int Tekstin_pituus() const { return m_asiakirja->characterCount() - 1; }
    const Äänisegmenttitietue& Segmentit() const { return m_segmentit; }
    const std::vector<Lähdejakso>& Lähdejaksot() const { return m_lähdejaksot; }
    /// Where the instructions and the title end.
    int Rungon_alku() const;

    /// Entry n is item n; entry 0 is never a gap and alternatives follow the items.
    const std::vector<Aukkotietue>& Aukkotaulu() const { return m_aukot; }
    const Aukkotietue& Aukko(int aukko) const { return m_aukot.at(aukko); }
    Aukkotietue& Aukko(int aukko) { return m_aukot.at(aukko); }
    bool Onko_aukko(int aukko) const;
    /// The real gaps in text order.
    const std::vector<int>& Aukkojärjestys() const { return m_järjestys; }
    /// Orders and numbers the gaps, once all of them have been entered.
    void Muodosta_aukkojärjestys();
    /// Enters an alternative that already stands in the text.
    int Lisää_aukko(int aukko, int vaihtoehto, Tekstiväli väli);
    void Poista_vaihtoehtokentät(int aukko);

    /// The entry that holds a caret position; 0 when none. The position just before a gap's first
    /// character counts only with `alusta` and in choice gaps.
    int Hae_aukko_kohdasta(int kohta, bool alusta = false) const;
    /// The nearest open entry, wrapping round the text; 0 when everything is solved.
    int Hae_seuraava_avoin_aukko(int aukko) const;
    int Hae_edellinen_avoin_aukko(int aukko) const;

    /// Replaces text between the gaps; a gap that starts where it ends moves whole.
    void Korvaa(Tekstiväli väli, const QString& teksti, const QTextCharFormat& muotoilu);
    void Lisää(int kohta, const QString& teksti, const QTextCharFormat& muotoilu);
    void Poista(Tekstiväli väli);
    /// Lets `kirjoita` insert anything between the gaps, and returns what it took up.
    Tekstiväli Lisää(int kohta, const std::function<void(QTextCursor&)>& kirjoita);
    /// Replaces a part of a gap, which grows or shrinks with it.
    void Muokkaa_aukkoa(int aukko, Tekstiväli väli, const QString& teksti, const QTextCharFormat& muotoilu);
    void Kirjoita_aukkoon(int aukko, const QString& teksti, const QTextCharFormat& muotoilu);
    /// Swaps one character for another in the same format.
    void Vaihda_merkki(int kohta, QChar merkki);
    void Muotoile(Tekstiväli väli, const QTextCharFormat& muutos);
    /// The format of the character at a position.
    QTextCharFormat Muotoilu_kohdassa(int kohta) const;
    QTextCursor Valitse(Tekstiväli väli) const;

private:
    /// One edit: `Väli` gave way to text that is `Siirtymä` characters longer.
    struct Muutos {
        Tekstiväli Väli;
        int Siirtymä = 0;
        int Omistaja = 0; ///< the gap that was edited; 0 between the gaps
    };

    Tekstiväli Muuta(Tekstiväli väli, int omistaja, const std::function<void(QTextCursor&)>& kirjoita);
    void Siirrä_aukot(const Muutos& muutos);
    void Siirrä_tekstin_sijainnit(const Muutos& muutos);
    std::vector<int> Avoimet_järjestyksessä() const;
    bool Edeltää(int aukko, int toinen) const;

    std::unique_ptr<QTextDocument> m_asiakirja;
    std::vector<Aukkotietue> m_aukot;
    std::vector<int> m_järjestys;
    Äänisegmenttitietue m_segmentit;
    std::vector<Lähdejakso> m_lähdejaksot;
};

} // namespace orvi
