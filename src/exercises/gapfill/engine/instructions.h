#pragma once

#include "exercises/gapfill/engine/gap_text.h"
#include "exercises/gapfill/engine/run.h"
#include "platform/richtext/fields.h"
#include "platform/ui/pictures.h"

#include <QImage>
#include <QTextCursor>

#include <functional>
#include <vector>

namespace orvi {

/// Where the texts and pictures round an exercise come from.
class Ohjelähteet {
public:
    virtual ~Ohjelähteet() = default;

    virtual QString Viesti(int numero) = 0;
    /// A file of the picture folder; null when it is missing.
    virtual QImage Linkkikuva(const QString& nimi) = 0;
    /// The pictures that these `Kuvaviite`s name, each null where it is missing: decoded beside the main thread, as an
    /// exercise's pictures are what takes the longest in building its text.
    virtual ComingPictures Viitekuvat(const QStringList& viitteet) = 0;
    /// The clip of a sound field: part 0 is the task text, 1 the heading and 2 the extra instruction.
    virtual int Ohjeen_äänitunnus(int osa, int kenttä) = 0;
};

enum class Linkkilaji { Muu, Ääni, Oppikirja, Lisäohje, Valmis, Muokkaa };

Linkkilaji Linkin_laji(const Field& kenttä);
/// The clip id that a sound field has been stamped with.
QString Linkin_äänitunnus(const Field& kenttä);
/// The ";"-separated pieces of a textbook link, the one with its "id=" among them.
QStringList Linkin_osat(const Field& kenttä);
/// The sections that a textbook link names; none for other links.
QStringList Linkin_pykälät(const Field& kenttä);

/// The exercise's pictures on their way to the document's picture places. The places took their pictures' sizes
/// when they were found, so that the text can be laid out, and the pictures, decoded meanwhile, come when `Aseta` is
/// called: wherever the text's editing has moved the places by then.
class Harjoituksen_kuvat {
public:
    struct Paikka {
        QTextCursor Kohta; ///< just before the picture, which moves it with the text round it
        QString Nimi;
        QSizeF Laatikko;
    };
    Harjoituksen_kuvat(std::vector<Paikka> paikat, std::function<std::vector<QImage>()> kuvat);

    /// Waits for the pictures and puts them in. A place that the editing took away gets none.
    void Aseta();

private:
    std::vector<Paikka> m_paikat;
    std::function<std::vector<QImage>()> m_kuvat;
};

/// Finds the document's picture places in the exercise's picture lists, gives each its picture's size, and starts
/// decoding the pictures.
Harjoituksen_kuvat Hae_harjoituksen_kuvat(QTextDocument& asiakirja, const Aukkotehtävätietue& tehtävä,
                                          Ohjelähteet& lähteet);

/// The instruction heading as RTF: the exercise's own for this kind, else the standard one. Empty when there is none.
QByteArray Muodosta_tehtävänanto(const Aukkoajo& ajo, Ohjelähteet& lähteet);

/// The task text as RTF, with its sounds and picture in place.
QByteArray Muodosta_tehtäväteksti(const Aukkoajo& ajo, Ohjelähteet& lähteet);

/// What stands round the exercise in its text: task text, heading and extra instruction above it, and the link that
/// finishes a composition below it.
class Tehtävän_ohjeet {
public:
    /// Writes them into the text. An exercise without gaps gets no instructions.
    Tehtävän_ohjeet(Aukkoteksti& teksti, const Aukkoajo& ajo, Ohjelähteet& lähteet);

    /// Opens the extra instruction under its link, or closes it.
    void Vaihda_lisäohje();
    /// The pupil's composition: the text without scaffolding, instructions, links and pictures.
    std::unique_ptr<QTextDocument> Muodosta_tulkinta() const;
    /// The text as it is printed: as it stands, without the links that are buttons to press on the screen.
    std::unique_ptr<QTextDocument> Muodosta_tuloste() const;
    /// The pupil's composition with a link back to editing.
    std::unique_ptr<QTextDocument> Muodosta_tulkintanäkymä() const;

private:
    Aukkoteksti& m_teksti;
    const Aukkoajo& m_ajo;
    Ohjelähteet& m_lähteet;
    int Lisäohjeen_pituus = 0; ///< 0 while it is closed
};

/// A composition as plain text, for the notebook.
QString Anna_tulkinta_vihkoteksti(const QTextDocument& tulkinta);

/// The textbook references of a notebook text: always at least two.
QStringList Vihkon_viitteet(const Aukkotehtävätietue& tehtävä);

} // namespace orvi
