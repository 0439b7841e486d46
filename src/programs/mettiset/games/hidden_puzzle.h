#pragma once

#include "framework/scoring/scoring.h"
#include "programs/mettiset/games/hidden_words.h"

#include <QChar>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orvi {

/// One cell of the letter grid.
struct Kirjainruutu {
    QChar Kirjain;
    int Sanabitit = 0;  ///< the bits of the unfound words through the cell; Täyteruutu for a filler; 0 once uncovered
    int Alkubitit = 0;  ///< the bits of the words that begin here
    int Loppubitit = 0; ///< the bits of the words that end here
};

/// The word sum of a cell that belongs to no word; no sum of 16 word bits can reach it.
inline constexpr int Täyteruutu = 1000000;

/// What a move asks of the window, in this order: messages, score events, the clip, the progress display, the end.
struct Piilosanan_vaikutus {
    struct Tapahtumakirjaus {
        int kohta = 0;
        Tapahtuma tapahtuma = Tapahtuma::Väärin;
        friend bool operator==(const Tapahtumakirjaus&, const Tapahtumakirjaus&) = default;
    };
    QString viesti; ///< a message box titled "Löysit oikean sanan!"
    std::vector<Tapahtumakirjaus> tapahtumat;
    std::optional<int> leike;       ///< stop all sounds and play this clip
    std::optional<int> edistyminen; ///< show this item in the progress display
    bool valmis = false;            ///< every word is found: show the whole picture and start the end timer
};

/// The rules of a hidden-word puzzle: the grid, the marked run, the cursor and the judging of runs. It paints
/// nothing; the window paints its state and forwards input.
class Piilosana {
public:
    enum class Painike { Vasen, Oikea, Muu };
    /// The moving keys: the four straight ones walk the grid and wrap to the next row or column, the four
    /// diagonal ones wrap in the same column.
    enum class Siirto { Alas, Ylös, Vasemmalle, Oikealle, Ylävasemmalle, Alavasemmalle, Yläoikealle, Alaoikealle };

    /// A square grid of `koko` cells a side with the placed words; the other cells get filler letters A-Z that
    /// form no word's first two letters with any neighbour. The cursor lands on a random cell.
    Piilosana(std::vector<Kätketty_sana> sanat, int koko, Random& satunnainen);
    /// A grid given as rows of letters, for fixed puzzles: cells outside the words are fillers.
    Piilosana(std::vector<Kätketty_sana> sanat, const QStringList& rivit);

    int Koko() const { return m_koko; }
    const Kirjainruutu& Ruutu(QPoint ruutu) const { return m_ruudut[Paikka(ruutu)]; }
    const std::vector<Kätketty_sana>& Sanat() const { return m_sanat; }
    int Sanojen_määrä() const { return static_cast<int>(m_sanat.size()); }
    bool Löydetty(int k) const { return m_löydetyt[static_cast<size_t>(k)]; }
    int Löydettyjä() const { return m_löydettyjä; }
    int Virheitä() const { return m_virheitä; }
    bool Valmis() const { return m_löydettyjä == Sanojen_määrä(); }
    /// The word, from 1, that help, listening and the dictionary refer to; also the item of a wrong run.
    int Nykyinen_kohta() const { return m_nykyinen_kohta; }
    QPoint Kursori() const { return m_kursori; }
    std::optional<QPoint> Merkinnän_alku() const { return m_alku; }
    /// Shows the cell its picture piece instead of its letter.
    bool Paljastettu(QPoint ruutu) const { return Ruutu(ruutu).Sanabitit == 0; }

    /// A press on a cell: the right button drops a started run, another button makes the cell's highest unfound
    /// word the current one; the left button moves the cursor and starts, restarts or ends a run.
    Piilosanan_vaikutus Napsauta(QPoint ruutu, Painike painike);
    /// Moves the cursor, skipping uncovered cells. Nothing once every word is found.
    void Siirrä(Siirto siirto);
    /// Starts, restarts or ends a run at the cursor.
    Piilosanan_vaikutus Enter();
    /// Drops a started run.
    void Escape();
    /// A click on hint line k: a found word is heard again; either way it becomes the current word.
    Piilosanan_vaikutus Vihjettä_napsautettu(int k);
    /// Listening to the current word costs a listening event while it is unfound.
    Piilosanan_vaikutus Kuuntele();
    /// The answer screen shows the current word: a started run is dropped and the cursor goes to its first letter.
    /// Returns the word's index.
    int Näytä_vastaus();
    /// The item a dictionary look-up is charged to: the current word after a hint click, none after the grid.
    std::optional<int> Sanakirjan_kohta() const;

    /// Judges a run from `alku` to `loppu` as the pupil has marked it.
    Piilosanan_vaikutus Tarkista_merkitty_sana(QPoint alku, QPoint loppu);

private:
    explicit Piilosana(std::vector<Kätketty_sana> sanat, int koko);
    size_t Paikka(QPoint ruutu) const
    {
        return static_cast<size_t>(ruutu.y()) * static_cast<size_t>(m_koko) + static_cast<size_t>(ruutu.x());
    }
    Kirjainruutu& Solu(QPoint ruutu) { return m_ruudut[Paikka(ruutu)]; }
    const Kirjainruutu& Solu(QPoint ruutu) const { return m_ruudut[Paikka(ruutu)]; }
    bool Sisällä(QPoint ruutu) const;
    void Täytä_ruudukko(Random& satunnainen);
    void Merkitse_täyteruudut();
    bool Täyte_kelpaa(QPoint ruutu) const;
    void Valitse_nykyinen_sana(QPoint ruutu);
    Piilosanan_vaikutus Merkitse(QPoint ruutu);
    void Vapauta(int k);
    void Siirrä_sana(int k, QPoint alku, int suunta);
    Piilosanan_vaikutus Löytyi(int k);
    void Kursori_seuraavaan_kirjaimeen();

    int m_koko;
    std::vector<Kätketty_sana> m_sanat;
    std::vector<Kirjainruutu> m_ruudut;
    std::vector<bool> m_löydetyt;
    int m_löydettyjä = 0;
    int m_virheitä = 0;
    int m_nykyinen_kohta = 1;
    bool m_vihje_viimeksi = false;
    QPoint m_kursori;
    std::optional<QPoint> m_alku;
};

} // namespace orvi
