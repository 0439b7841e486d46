#pragma once

namespace orvi {

/// Where the main menu stands: its screen, and the word-test page that may lie over the start screen.
struct Valikon_kulku {
    enum class Näkymä { Aloitus = 1, Jakso = 2, Tietoisku = 3 };
    enum class Sanakoesivu { Kiinni, Aloitusruudut, Aiheluettelo };

    Näkymä näkymä = Näkymä::Aloitus;
    Sanakoesivu sanakoesivu = Sanakoesivu::Kiinni;

    /// What Back or the caption's close asks the window to do next.
    enum class Seuraus {
        Aloitusruudut,     ///< from the topic list back to the start boxes
        Sulje_sanakoesivu, ///< the word-test page closes over the start screen
        Ponnahdusvalikko,  ///< offer "Palaa kirjautumisnäyttöön" and "Poistu ohjelmasta"
        Lopeta,
        Aloitusnäkymä, ///< build the start screen
        Jaksovalikko,  ///< rebuild the section board
    };

    /// Back: the topic list, then the word-test page, then one screen up; on the start screen the popup with
    /// sign-in on, else the end.
    Seuraus Palaa(bool kirjautuminen);
    /// The caption's close: Back on the section board and the info flash and on an open word-test page; the end on
    /// the start screen. The page is tested by whether it is open, not by the grade and section left chosen.
    Seuraus Sulje(bool kirjautuminen);
};

} // namespace orvi
