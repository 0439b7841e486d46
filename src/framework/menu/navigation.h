#pragma once

#include "framework/content/menu_files.h"

#include <QString>

#include <vector>

namespace orvi {

/// Which menu boxes are open and where the highlight is. Rows count from 1 and depths from 0.
class Valikkonavigointi {
public:
    /// One open box.
    struct Taso {
        int Valikko = 0;
        int Valinta = 0; ///< The row last chosen in it: the one whose submenu is the next box.
        bool operator==(const Taso&) const = default;
    };

    explicit Valikkonavigointi(const Valikkorakenne& rakenne);

    const std::vector<Taso>& Tasot() const { return m_tasot; }
    int Aktiivinen_taso() const { return m_aktiivinen; }
    /// 0 after the mouse has opened a submenu, until the pointer or a key highlights a row.
    int Valittu_rivi() const { return m_rivi; }
    bool Korostus_näkyvissä() const { return m_rivi != 0; }
    const Valikkorivi& Valittu() const { return Rivi(m_aktiivinen, m_rivi); }
    /// The row that a box shows selected, or 0.
    int Korostettu_rivi(int taso) const;

    /// The pointer is on a row. True when the highlight moved.
    bool Osoita(int taso, int rivi, bool alavalikot_suljetaan);
    /// True when the row is an exercise; it is then highlighted and the caller opens it.
    bool Napsauta(int taso, int rivi);

    // The arrow keys; true when the row to tell about is another one.
    bool Ylös();
    bool Alas();
    bool Takaisin();
    bool Eteenpäin();
    // Home, End and the page keys, which move over a page of the rows shown; they too pass the headings.
    bool Alkuun();
    bool Loppuun();
    bool Sivu_ylös(int rivejä);
    bool Sivu_alas(int rivejä);

    void Edellinen();
    /// Walks the whole tree a row at a time, past the headings and from the end round to the start.
    void Seuraava();

    /// Opens the boxes along a dotted path such as "3.1.2."; an empty or invalid path changes nothing.
    bool Näytä_valikkopolku(const QString& polku);

private:
    const Valikkorivi& Rivi(int taso, int rivi) const;
    int Rivimäärä() const;
    bool Otsikko(int rivi) const;
    int Ensimmäinen_rivi() const;
    int Seuraava_valittava(int jälkeen) const;
    bool Korosta_lähin(int rivi, int suunta);
    void Aktivoi(int taso, int rivi);
    void Sulje_alemmat();
    void Avaa_alavalikko();

    const Valikkorakenne* m_rakenne;
    std::vector<Taso> m_tasot;
    int m_aktiivinen = 0;
    int m_rivi = 0;
};

} // namespace orvi
