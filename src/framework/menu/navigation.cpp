/*
 * Keeps the open menus as a list of levels, of which one is active and holds the highlight in
 * m_rivi. On the levels above it, Valinta tells which row led to the next box. Levels below the
 * active one may stay open after the pointer has gone back to an upper box, so opening a submenu
 * cuts them off first. The list is never empty, and the active level has to stay within it.
 */
#include "framework/menu/navigation.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace orvi {

namespace {

/// The row numbers of a dotted path; none when it is malformed.
std::vector<int> Pura_polku(const QString& polku)
{
    // Two separators and one closing dot are accepted: "3.1.2." gives 3, 1 and 2, while "3..1"
    // gives nothing.
    static const QRegularExpression& muoto = *new QRegularExpression("^[0-9]+([.\u201A][0-9]+)*\\.?$");
    static const QRegularExpression& erotin = *new QRegularExpression("[.\u201A]");
    std::vector<int> rivit;
    if (muoto.match(polku.trimmed()).hasMatch()) {
        // A number too large for int becomes 0, which Näytä_valikkopolku refuses as a row.
        for (const auto& osa : polku.trimmed().split(erotin, Qt::SkipEmptyParts))
            rivit.push_back(osa.toInt());
    }
    return rivit;
}

} // namespace

// Only a pointer to the structure is kept, so it must outlive this object. An empty main menu
// starts with no highlight.
Valikkonavigointi::Valikkonavigointi(const Valikkorakenne& rakenne)
    : m_rakenne(&rakenne), m_tasot{{.Valikko = 0, .Valinta = 1}}, m_rivi(std::min(1, rakenne.Rivimäärä(0)))
{
}

int Valikkonavigointi::Korostettu_rivi(int taso) const
{
    const int rivi = taso == m_aktiivinen ? m_rivi : m_tasot[taso].Valinta;
    // The pointer may rest on a heading, but no box shows one as selected.
    return Rivi(taso, rivi).Otsikkorivi() ? 0 : rivi;
}

bool Valikkonavigointi::Osoita(int taso, int rivi, bool alavalikot_suljetaan)
{
    if (taso == m_aktiivinen && rivi == m_rivi)
        return false;
    // A pointer that lingers on the row it has just clicked leaves the new submenu active.
    if (!Korostus_näkyvissä() && taso + 1 == m_aktiivinen && rivi == m_tasot[taso].Valinta)
        return false;
    // Taken before Aktivoi, which makes the pointed box the active one.
    const bool toinen_laatikko = taso != m_aktiivinen;
    Aktivoi(taso, rivi);
    if (toinen_laatikko && alavalikot_suljetaan)
        Sulje_alemmat();
    return true;
}

bool Valikkonavigointi::Napsauta(int taso, int rivi)
{
    if (Rivi(taso, rivi).Otsikkorivi())
        return false;
    // A click on the row whose submenu is open closes that submenu; on another submenu row it
    // opens one.
    const bool jo_auki = rivi == m_tasot[taso].Valinta && taso + 1 < int(m_tasot.size());
    Aktivoi(taso, rivi);
    if (Valittu().Harjoitusrivi())
        return true;
    if (jo_auki)
        Sulje_alemmat();
    else
        Avaa_alavalikko();
    return false;
}

bool Valikkonavigointi::Ylös()
{
    if (!Korostus_näkyvissä()) {
        m_rivi = Rivimäärä();
        return true;
    }
    if (m_rivi == 1)
        return false;
    // From row 5 past a heading on 4 to row 3; from row 2 under a heading on 1 back to 2.
    if (Otsikko(--m_rivi))
        m_rivi += m_rivi == 1 ? 1 : -1;
    return true;
}

bool Valikkonavigointi::Alas()
{
    if (m_rivi >= Rivimäärä())
        return false;
    const bool korostettu = Korostus_näkyvissä();
    ++m_rivi;
    if (korostettu && Otsikko(m_rivi) && m_rivi < Rivimäärä())
        ++m_rivi;
    return true;
}

bool Valikkonavigointi::Takaisin()
{
    if (m_aktiivinen == 0)
        return false;
    // Returns to the row that opened the submenu. It must precede the closing, which cuts after
    // the active level.
    Aktivoi(m_aktiivinen - 1, m_tasot[m_aktiivinen - 1].Valinta);
    Sulje_alemmat();
    return true;
}

bool Valikkonavigointi::Eteenpäin()
{
    // After a mouse click has opened the submenu, the first press only highlights a row in it.
    if (!Korostus_näkyvissä()) {
        m_rivi = Ensimmäinen_rivi();
        return false;
    }
    if (!Valittu().Alavalikkorivi())
        return false;
    Avaa_alavalikko();
    m_rivi = Ensimmäinen_rivi();
    return true;
}

bool Valikkonavigointi::Alkuun()
{
    return Korosta_lähin(1, 1);
}

bool Valikkonavigointi::Loppuun()
{
    return Korosta_lähin(Rivimäärä(), -1);
}

bool Valikkonavigointi::Sivu_ylös(int rivejä)
{
    // The target may fall outside the menu: 7 up from row 3 is clamped to 1, and if that is a
    // heading, row 2 is taken.
    return Korosta_lähin(m_rivi - rivejä, -1);
}

bool Valikkonavigointi::Sivu_alas(int rivejä)
{
    return Korosta_lähin(m_rivi + rivejä, 1);
}

void Valikkonavigointi::Edellinen()
{
    if (m_rivi < 2)
        Takaisin();
    else if (Otsikko(--m_rivi) && m_rivi > 1)
        --m_rivi;
}

void Valikkonavigointi::Seuraava()
{
    Sulje_alemmat();
    if (Korostus_näkyvissä() && Valittu().Alavalikkorivi())
        Avaa_alavalikko();
    // Climbs while nothing is left to choose. Takaisin restores the upper row, so after a submenu
    // opened from row 3 the walk goes on at row 4.
    while (Seuraava_valittava(m_rivi) == 0 && Takaisin()) {
    }
    const int seuraava = Seuraava_valittava(m_rivi);
    m_rivi = seuraava != 0 ? seuraava : Seuraava_valittava(0);
    m_tasot[m_aktiivinen].Valinta = m_rivi;
}

bool Valikkonavigointi::Näytä_valikkopolku(const QString& polku)
{
    const auto rivit = Pura_polku(polku);
    // Collected aside, so that a path failing halfway leaves the open boxes untouched.
    std::vector<Taso> tasot;
    int valikko = 0;
    for (const int rivi : rivit) {
        if (rivi < 1 || rivi > m_rakenne->Rivimäärä(valikko))
            return false;
        tasot.push_back({valikko, rivi});
        const auto& kohta = m_rakenne->Rivi(valikko, rivi);
        // Each row but the last must lead to a submenu.
        if (tasot.size() < rivit.size() && !kohta.Alavalikkorivi())
            return false;
        valikko = kohta.Kohde;
    }
    if (tasot.empty())
        return false;
    m_tasot = std::move(tasot);
    Aktivoi(int(m_tasot.size()) - 1, rivit.back());
    return true;
}

const Valikkorivi& Valikkonavigointi::Rivi(int taso, int rivi) const
{
    return m_rakenne->Rivi(m_tasot[taso].Valikko, rivi);
}

int Valikkonavigointi::Rivimäärä() const
{
    return m_rakenne->Rivimäärä(m_tasot[m_aktiivinen].Valikko);
}

bool Valikkonavigointi::Otsikko(int rivi) const
{
    return Rivi(m_aktiivinen, rivi).Otsikkorivi();
}

int Valikkonavigointi::Ensimmäinen_rivi() const
{
    return std::min(Otsikko(1) ? 2 : 1, Rivimäärä());
}

int Valikkonavigointi::Seuraava_valittava(int jälkeen) const
{
    for (int rivi = jälkeen + 1; rivi <= Rivimäärä(); ++rivi) {
        if (!Otsikko(rivi))
            return rivi;
    }
    return 0;
}

/// Highlights the row, or past a heading the next row that can be chosen that way, or else the other way.
bool Valikkonavigointi::Korosta_lähin(int rivi, int suunta)
{
    const int määrä = Rivimäärä();
    // std::clamp needs an upper limit of at least 1.
    if (määrä == 0)
        return false;
    const int alku = std::clamp(rivi, 1, määrä);
    for (const int askel : {suunta, -suunta}) {
        for (int ehdokas = alku; ehdokas >= 1 && ehdokas <= määrä; ehdokas += askel) {
            if (!Otsikko(ehdokas))
                return std::exchange(m_rivi, ehdokas) != ehdokas;
        }
    }
    return false;
}

void Valikkonavigointi::Aktivoi(int taso, int rivi)
{
    m_aktiivinen = taso;
    m_rivi = rivi;
}

void Valikkonavigointi::Sulje_alemmat()
{
    m_tasot.resize(m_aktiivinen + 1);
}

void Valikkonavigointi::Avaa_alavalikko()
{
    const int alavalikko = Valittu().Kohde;
    // Makes the active level the last one, so that back() is the box the submenu opens from.
    Sulje_alemmat();
    m_tasot.back().Valinta = m_rivi;
    m_tasot.push_back({.Valikko = alavalikko, .Valinta = 0});
    Aktivoi(m_aktiivinen + 1, 0);
}

} // namespace orvi
