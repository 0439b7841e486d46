#pragma once

#include "platform/base/random.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace orvi {

/// One card of the memory game.
struct Kortti {
    int Pari = 0;       ///< 1 to N / 2; two cards share each
    double Arvo = 0;    ///< the points the card still brings
    int Käännöt = 0;    ///< how often the pupil has turned it
    bool Auki = false;  ///< shows its face
    int Kääntöaste = 0; ///< pixels advanced in a running turn, 0 when none runs
};

/// The play of a memory game: clicks, the turning animation, judging pairs and the score. One timer drives it:
/// the window starts it with the interval the model asks for and forwards each tick. Card k and card N / 2 + k
/// show the two sides of pair line k; the window shuffles their places.
class Muistipeli {
public:
    enum class Tila { Odottaa, Väärä_pari, Löydetty_pari };
    enum class Kehys { Ei, Vihreä, Punainen };
    /// How a card is painted: its back, its face, or a turn with the face over [x, x + leveys) of the card.
    struct Kortin_kuva {
        bool etupuoli = false;
        int x = 0;
        int leveys = 0;
        Kehys kehys = Kehys::Ei;
    };
    struct Tikki {
        std::optional<int> ajastin; ///< restart the timer with this interval (ms); none stops it
        bool pisteet_muuttuivat = false;
        bool valmis = false; ///< every pair is open: store the result, congratulate, close
    };
    static constexpr int Askelväli = 10;
    static constexpr int Tauko = 1500;

    /// `parit` pairs, cards `kortin_leveys` pixels wide.
    Muistipeli(int parit, int kortin_leveys);

    int Korttien_määrä() const { return static_cast<int>(m_kortit.size()); }
    /// Pairs are told by their pair number, not by what their faces show.
    bool Onko_pari(int k, int toinen) const
    {
        return m_kortit.at(static_cast<size_t>(k)).Pari == m_kortit.at(static_cast<size_t>(toinen)).Pari;
    }
    const Kortti& Kortti_nro(int k) const { return m_kortit[static_cast<size_t>(k)]; }
    Kortin_kuva Kuva(int k) const;
    double Pistesumma() const { return m_pistesumma; }
    int Löydetyt_parit() const { return m_löydetyt; }
    bool Ajastin_käy() const { return m_ajastin_käy; }
    /// A game uses up a play once a pair is found.
    bool Käytti_pelikerran() const { return m_pistesumma > 0; }

    /// A click on card k; true when it starts a turn (the timer then runs at Askelväli).
    bool Napsauta(int k);
    Tikki Tikitä();

private:
    Kortti& Muokattava(int k) { return m_kortit[static_cast<size_t>(k)]; }
    bool Käännä_askel(int k);

    std::vector<Kortti> m_kortit;
    int m_leveys;
    int m_perusarvo;
    Tila m_tila = Tila::Odottaa;
    int m_viimeksi = -1;
    int m_edellinen = -1;
    bool m_sulkeutuu = false;
    bool m_ajastin_käy = false;
    int m_löydetyt = 0;
    double m_pistesumma = 0;
};

/// The ten best memory games of the program's run, shared by every pupil and never saved.
class Muistipelin_parhaat {
public:
    struct Paras_tulos {
        int Tulospisteet = 0; ///< 0 marks an empty entry
        QString Tulospäivä;   ///< "dd.mm.yyyy"
        friend bool operator==(const Paras_tulos&, const Paras_tulos&) = default;
    };

    /// The unrounded score goes above the first listed one it beats; a score equal to a listed one goes below it.
    void Tallenna_paras_tulos(double pisteet, QDate päivä);
    const std::array<Paras_tulos, 10>& Tulokset() const { return m_tulokset; }

private:
    std::array<Paras_tulos, 10> m_tulokset{};
};

} // namespace orvi
