#pragma once

#include "framework/content/segments.h"
#include "framework/content/topic_index.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace orvi {

/// How a gap is answered. The numbers index an item's `Tyyppiliput` and are stored in files.
enum class Aukkotyyppi {
    Aukko1 = 0,       ///< typed, hint under the gap
    Aukko2 = 1,       ///< typed, hint beside the text
    Cloze1 = 2,       ///< typed
    Cloze2 = 3,       ///< word bank, boxes or placing
    Cloze3 = 4,       ///< typed
    Valinta1 = 5,     ///< alternatives in the text
    Valinta2 = 6,     ///< options beside the text
    Vapaa = 7,        ///< free text, never judged
    Katkelmat = 8,    ///< passages picked from the book text
    Muunnos = 9,      ///< typed transformation
    Sekalainen = 10,  ///< a whole exercise whose gaps each have their own kind
    Tuottaminen = 11, ///< a whole writing exercise
};

struct Vastaus {
    QString Teksti;
    bool Periaatteessa_oikein = false; ///< right in principle, but the pupil must find another
    int Ratkaisuleike = 0;             ///< a borrowed clip of the answer alone; 0 = its own
    int Kontekstileike = 0;            ///< a borrowed clip of the answer in its sentence

    static auto fields(auto& self)
    {
        return std::tie(self.Teksti, self.Periaatteessa_oikein, self.Ratkaisuleike, self.Kontekstileike);
    }
};

/// A wrong option of a choice gap. Options are numbered from 1.
struct Vaihtoehto {
    QString Teksti;
    int Leike = 0; ///< a borrowed clip; 0 = its own

    static auto fields(auto& self) { return std::tie(self.Teksti, self.Leike); }
};

/// A word of the bank, or a box, that no gap needs.
struct Harhasana {
    QString Sana;
    QString Laatikkoavain;

    static auto fields(auto& self) { return std::tie(self.Sana, self.Laatikkoavain); }
};

/// Everything an exercise knows about one field of its document.
struct Tehtäväkohta {
    bool Ohita = false;              ///< out of use
    std::vector<Vastaus> Vastaukset; ///< the model answer first
    QStringList Laatikkoavaimet;     ///< the first is the box key, or a translation for the help
    std::vector<Vaihtoehto> Vaihtoehdot;
    QString Kohtateksti;                 ///< extra hint, shown on pointing and in the help
    QString Vihje;                       ///< hint of Aukko1 and Aukko2
    std::array<QString, 3> Vihjetekstit; ///< hints of Cloze1, Cloze2 and Cloze3
    bool Lisäkohta_1 = false;            ///< an extra item that is a gap only in picking
    bool Lisäkohta_2 = false;            ///< an extra item that is a gap like the others
    std::vector<Kielioppiaihe> Pykäläviitteet;
    std::array<bool, 21> Tyyppiliput{}; ///< the kinds in which the item is a gap
    int Muotoilu_ennen = 0;             ///< characters round the gap that turn green with it
    int Muotoilu_jälkeen = 0;
    int Konteksti_ennen = 0; ///< characters round the gap that the help screen quotes
    int Konteksti_jälkeen = 0;
    int Vihjeen_nosto = 0; ///< twips by which the hint box is raised

    bool Palvelee(Aukkotyyppi tyyppi) const { return Tyyppiliput[static_cast<size_t>(tyyppi)]; }
    QString Mallivastaus() const { return Vastaukset.empty() ? QString() : Vastaukset[0].Teksti; }
    QString Laatikkoavain() const { return Laatikkoavaimet.value(0); }
    /// The trimmed hint that the kind shows; empty for kinds without one.
    QString Tyypin_vihje(Aukkotyyppi tyyppi) const;

    static auto fields(auto& self)
    {
        return std::tie(self.Ohita, self.Vastaukset, self.Laatikkoavaimet, self.Vaihtoehdot, self.Kohtateksti,
                        self.Vihje, self.Vihjetekstit, self.Lisäkohta_1, self.Lisäkohta_2, self.Pykäläviitteet,
                        self.Tyyppiliput, self.Muotoilu_ennen, self.Muotoilu_jälkeen, self.Konteksti_ennen,
                        self.Konteksti_jälkeen, self.Vihjeen_nosto);
    }
};

/// An exercise's own say on number labels, for one kind.
enum class Oma_numerointi { Pois = 0, Päällä = 1, Oletus = 2 };

/// Settings of one family of kinds: Aukko, Cloze or Valinta.
struct Osioasetus {
    std::array<Oma_numerointi, 3> Numerointiasetukset{Oma_numerointi::Oletus, Oma_numerointi::Oletus,
                                                      Oma_numerointi::Oletus};
    QString Osioteksti;

    static auto fields(auto& self) { return std::tie(self.Numerointiasetukset, self.Osioteksti); }
};

/// A row of the exercise's own table of instruction headings.
struct Otsikkorivi {
    QString Avainsana;  ///< "aukko", "cloze2", "luokittelu", ...
    QByteArray Otsikko; ///< RTF

    static auto fields(auto& self) { return std::tie(self.Avainsana, self.Otsikko); }
};

/// Says which picture a named place of the document shows.
struct Kuvarivi {
    QString Nimi;
    QString Kuvaviite; ///< a member name, a word picture's number or "opettaja"

    static auto fields(auto& self) { return std::tie(self.Nimi, self.Kuvaviite); }
};

/// A stretch of the book text that a passage of the exercise rests on.
struct Lähdeosa {
    int Alku = 0;
    int Pituus = 0;        ///< one less than its characters
    bool Löydetty = false; ///< painted also without help

    static auto fields(auto& self) { return std::tie(self.Alku, self.Pituus, self.Löydetty); }
};

/// A passage of the exercise text. In an analysis it ties its gaps to the book text; in a
/// writing exercise it is scaffolding that the composition leaves out.
struct Lähdejakso {
    int Alku = 0;
    int Loppu = 0; ///< inclusive
    std::vector<Lähdeosa> Osat;

    static auto fields(auto& self) { return std::tie(self.Alku, self.Loppu, self.Osat); }
};

/// One gap exercise, the content of a ".tht" file.
struct Aukkotehtävätietue {
    QByteArray Asiakirja;                    ///< RTF; field n is item n, further fields are links
    int Leikenumero = 0;                     ///< the exercise's number in the clip index
    std::array<Osioasetus, 3> Osioasetukset; ///< Aukko, Cloze, Valinta
    std::vector<Kielioppiaihe> Oppikirjapykälät;
    std::vector<Harhasana> Harhasanat;
    QByteArray Tehtävänanto;   ///< RTF; empty = none
    QByteArray Lisäohjeteksti; ///< RTF; empty = none
    std::vector<Otsikkorivi> Otsikkotaulukko;
    std::vector<Kuvarivi> Kuvaluettelo;        ///< pictures that flow with the text
    std::vector<Kuvarivi> Objektikuvaluettelo; ///< floating pictures
    std::vector<Tehtäväkohta> Tehtäväkohdat;   ///< item 1 first
    Äänisegmenttitietue Tekstin_äänisegmentit;
    std::vector<Lähdejakso> Lähdejaksot;

    int Kohtien_määrä() const { return static_cast<int>(Tehtäväkohdat.size()); }
    /// Item `numero`, counted from 1.
    const Tehtäväkohta& Kohta(int numero) const { return Tehtäväkohdat.at(numero - 1); }
    /// The text whose leading 1 chooses word-bank variant B.
    const QString& Sovellusteksti() const { return Osioasetukset[1].Osioteksti; }

    static auto fields(auto& self)
    {
        return std::tie(self.Asiakirja, self.Leikenumero, self.Osioasetukset, self.Oppikirjapykälät, self.Harhasanat,
                        self.Tehtävänanto, self.Lisäohjeteksti, self.Otsikkotaulukko, self.Kuvaluettelo,
                        self.Objektikuvaluettelo, self.Tehtäväkohdat, self.Tekstin_äänisegmentit, self.Lähdejaksot);
    }
};

/// "FIN007.tht"
QString Aukkotehtävän_nimi(const QString& tuotekoodi, int numero);
/// Throws FileError.
Aukkotehtävätietue Lue_aukkotehtävä(const QString& polku);
QByteArray Kirjoita_aukkotehtävä(const Aukkotehtävätietue& tehtävä);

/// "RUL007.rht", the book text that goes with an exercise.
QString Lisätekstin_nimi(const QString& tuotekoodi, int numero);
/// The text as RTF. Throws FileError.
QByteArray Lue_lisäteksti(const QString& polku);
QByteArray Kirjoita_lisäteksti(const QByteArray& rtf);

} // namespace orvi
