#pragma once

#include "framework/content/product.h"

#include <QString>

#include <vector>

namespace orvi {

/// What ends a word when one is picked from the text.
struct Sanaerottimet {
    QString Merkit;
    QString Lisäkirjaimet; ///< letters, beyond the common ones, that a hyphen may join
};

/// How the three workbooks' gap exercises differ.
struct Aukkosäännöt {
    /// The literature forms: a kind for each gap, free answers, the book panel, vocabulary of
    /// terms and the print selection. Answers are not spoken there and listening is free.
    bool Kirjallisuus = false;
    bool Ohjeet_tekstissä = true; ///< heading, task text and links above the exercise
    bool Oppikirja = true;
    bool Kuuntelu_vain_maahanmuuttajille = false;
    bool Konteksti_ja_sanasto = false;    ///< "Konteksti" and "Sanasto" in the popup
    bool Ratkaisu_tarjotaan_aina = false; ///< without looking whether the gap has a clip
    bool Välilyönti_sijoitetaan = false;
    bool Pankki_alatyypistä = true; ///< the bank's variant follows the sub-type, not the file
    bool Näytön_ohje_alussa = false;
    /// In picking, a click puts the word into the only box, or into the box pressed next, where elsewhere it
    /// must be dragged there.
    bool Poimitaan_napsauttamalla = false;
    /// A young pupil reads a marked answer as wrong at a glance: its red characters are bold and its line is red, so
    /// that a mostly green answer never looks like a solved one.
    bool Virheet_korostetaan = false;
    /// A young pupil's click needs room: an alternative written in the text is padded to at least this many widths
    /// of an "m" of its font (0: as it is), and a right choice leaves the width of its alternatives behind it, so that
    /// the text after it, and the next choice, stay where they were.
    double Valinnan_leveys = 0;
    bool Valinnan_tila_säilyy = false;

    Sanaerottimet Sanat;
    Sanaerottimet Välimerkit;          ///< picks whole phrases
    std::vector<int> Lausekepoiminnat; ///< picking exercises that use `Välimerkit`

    int Pankin_rivit = 28; ///< a long bank is set small enough for this many rows

    double Zoomin_vähennys = 25;
    int Vasen_reunus = 1152; ///< twips
    /// The text is never zoomed below this: on a small screen its lines are shorter instead. 0 lets it follow the view.
    int Pienin_zoomi = 0;

    QString Oppikirjavalikko = "Kielioppi";
    QString Virkevalinta = "Virke";
    QString Pankin_kuunteluvihje; ///< a word label's tooltip where it can be heard; empty = the usual one
    /// Told when an answer is right in principle, but the pupil must find another.
    QString Toisen_ilmaisun_pyyntö =
        "Hyvä, ratkaisusi on periaatteessa aivan oikein! Yritä kuitenkin keksiä tähän harjoituskohtaan samaa asiaa "
        "tarkoittava vaihtoehtoinen ilmaisu, joka vastaa paremmin harjoituksen tasoa ja/tai harjoituksen alussa "
        "annettua ohjetta!";
    QString Lisäohjekuva_alussa = "JVAukko.jpg";
    QString Lisäohjekuva_kiinni = "alas.jpg";
    QString Lisäohjekuva_auki = "ylös.jpg";

    /// Message numbers of the pointing texts that differ; 0 = none.
    struct Viestit {
        int Luokiteltava = 234;
        int Pankkiaukko = 180;
        int Pankkilappu = 180;
        int Pankkilapun_vihje = 179;
        int Sijoituslappu = 0;
        int Sijoituslapun_vihje = 0;
    } Osoitus;

    static Aukkosäännöt Ohjelmalle(Ohjelma ohjelma);
};

} // namespace orvi
