#pragma once

#include "platform/base/signal.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

namespace orvi {

class Kirja;
class TextView;
class Välilehden_historia;
class mKielen_tila;
struct Näkymätila;

/// What the navigation panel, the popup menus and the workbooks' commands ask of the book window. The window
/// implements it; they hold a reference. Offsets are those of `documentText`, places twips at 100 % zoom.
class Kirjan_ohjaus {
public:
    virtual ~Kirjan_ohjaus() = default;

    virtual const orvi::Kirja& Kirja() const = 0;
    virtual mKielen_tila& Tila() = 0;

    /// Opens a section ("3.1"), optionally at a place (a heading of it), into the active tab and records it in that
    /// tab's history. An unknown number opens nothing; whether it opened.
    virtual bool Avaa_pykälä(const QString& numero, const QString& paikka = {}) = 0;
    /// The contents view or the picture view in the active tab.
    virtual void Näytä_sisällys() = 0;
    virtual void Näytä_kuva() = 0;
    /// The active tab's history, one step.
    virtual void Taakse() = 0;
    virtual void Eteen() = 0;
    /// The active tab's history, for the history page, and the opening of one of its rows without recording it
    /// again.
    virtual const Välilehden_historia& Historia() const = 0;
    virtual void Avaa_historiasta(int rivi) = 0;

    /// What the active tab shows, and its section text; the text is null in the contents and picture views.
    virtual const Näkymätila& Näkymä() const = 0;
    virtual TextView* Aktiivinen_teksti() = 0;
    /// Selects `pituus` characters from `alku` in the active text and brings them into view.
    virtual void Valitse(int alku, int pituus) = 0;
    /// Scrolls the active text so that `ylä` stands at its top.
    virtual void Vieritä(qint32 ylä) = 0;

    /// The notes of the section shown changed elsewhere (the list deleted some): show them anew.
    virtual void Muistilaput_muuttuneet() = 0;
    /// Opens a section and puts its note `lappu` into view 500 twips below the top.
    virtual void Näytä_muistilappu(const QString& numero, int lappu) = 0;

    /// After a section opened, in either tab; the panel follows it in its trees.
    Signal<> Pykälä_avattu;
};

/// The type of the data that a section text's drag carries to the collection: the section's number.
inline constexpr QLatin1StringView Pykälän_raahaus("application/x-orvi-section");

/// What the book window asks of its navigation panel.
class Navigoinnin_ohjaus {
public:
    virtual ~Navigoinnin_ohjaus() = default;

    virtual bool Näkyvissä() const = 0;
    virtual void Näytä(bool näkyvä) = 0;
    /// 1 contents, 2 search, 3 collection, 4 notes, 5 history; any other number the contents.
    virtual void Aktivoi_sivu(int sivu) = 0;
    /// Fills the search box, chooses the scope and searches; the panel's page and visibility stay.
    virtual void Etsi(const QString& teksti, bool koko_kirjasta) = 0;
    /// Ctrl+E in the text: the search page with the keyboard in its box.
    virtual void Kohdista_hakuun() = 0;
    /// The tab changed, or its history: the history page shows the active tab's.
    virtual void Välilehti_vaihtui() = 0;
    /// Backspace in the text went back: the history tree takes the keyboard when it is shown.
    virtual void Kohdista_historiaan() = 0;
    /// Whether the own collection is up, so that a section's text can be dragged onto it.
    virtual bool Kokoelma_näkyvissä() const = 0;
    /// A note was changed, added or deleted in the text: the note list follows.
    virtual void Muistilaput_muuttuivat() = 0;
    /// The key of the contents tree's chosen row, a heading's row among them; empty when none is chosen.
    virtual QString Valittu_sisällysavain() const = 0;
    /// The pupil's state took in notes, highlights or collection rows that another machine saved: the note list and
    /// the collection show the record anew.
    virtual void Merkinnät_muuttuivat() {}
    /// The pupil's state is about to be written, the last time when the reader ends: trees that exist only on
    /// demand are made now, so that what they give the state follows the sections opened.
    virtual void Ennen_tallennusta(bool /*lopussa*/) {}
};

} // namespace orvi
