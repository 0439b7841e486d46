#pragma once

#include "framework/content/database.h"
#include "framework/content/menu_files.h"
#include "framework/menu/row_look.h"
#include "framework/signin/pupil_record.h"

namespace orvi {

/// What the menu's data files hold.
struct Valikkotiedot {
    Valikkosäännöt Säännöt;
    Valikkorakenne Rakenne;
    orvi::Tasotiedot Tasotiedot;
    Tyyppivastaavuudet Tyypit;
    Arvosteluasteikko Asteikko;
    Valikkotyyli Tyyli;
};

/// Tells how the rows of the menus look and what the info bar says of them, for one pupil.
class mValikkoPiirto {
public:
    mValikkoPiirto(const Valikkotiedot& tiedot, const Harjoitustietokanta& tietokanta, const Oppilastiedosto& tulokset,
                   const Oppilasasetukset& valinnat);

    std::vector<Rivin_ulkoasu> Rivien_ulkoasut(int valikko, int valittu_rivi, bool aktiivinen) const;
    /// Moves the highlight of rows made by `Rivien_ulkoasut` from one row to another (0 for none), looking again
    /// at those two alone.
    void Siirrä_korostus(std::vector<Rivin_ulkoasu>& ulkoasut, int entinen, int uusi, bool aktiivinen) const;
    QString Muodosta_rivin_tietoteksti(int valikko, int rivi) const;
    /// The tooltip of a row: the texts that its exercise quotes.
    QString Rivin_vihje(int valikko, int rivi) const;

private:
    const Tietokantarivi* Harjoitus(int valikko, int rivi) const;
    int Tulos(const Tietokantarivi& harjoitus, int rivi) const;
    bool Opettajan_luettava(const Tietokantarivi& harjoitus, int rivi) const;
    int Tasoluokka(const QString& tasokoodi, int edellinen) const;
    void Väritä(Rivin_ulkoasu& ulkoasu, bool aktiivinen) const;
    QColor Merkin_väri(const Tietokantarivi& harjoitus, int rivi) const;
    Harjoitusrivin_ulkoasu Harjoituksen_ulkoasu(const Tietokantarivi& harjoitus, int rivi, bool aktiivinen) const;
    QString Ryhmän_tiedot(int rivi) const;

    const Valikkotiedot& m_tiedot;
    const Harjoitustietokanta& m_tietokanta;
    const Oppilastiedosto& m_tulokset;
    const Oppilasasetukset& m_valinnat;
};

} // namespace orvi
