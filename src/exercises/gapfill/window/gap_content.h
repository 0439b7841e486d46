#pragma once

#include "exercises/gapfill/engine/instructions.h"
#include "framework/common/services.h"

namespace orvi {

/// The gap window's way to the program's content and to the pupil's unfinished composition.
class Aukkosisältö : public Ohjelähteet {
public:
    explicit Aukkosisältö(const Harjoituspalvelut& palvelut) : m_palvelut(palvelut) {}

    /// The running exercise with the settings that apply to it. Nothing when its file is missing; a damaged file
    /// gives a run whose text names it.
    std::optional<Aukkoajo> Lue_ajo() const;
    /// What stands in for such an exercise: no gaps, and a text that says so.
    Aukkoajo Puuttuva_ajo() const;
    /// The book text as RTF; empty when there is none.
    QByteArray Lue_kirjateksti() const;
    Äänisegmenttitietue Lue_kirjan_segmentit() const;

    /// Offers to go on from the pupil's saved answers; empty when there are none or the pupil declines.
    QStringList lataa_kesken_jäänyt_tulkinta_harjoitus() const;
    /// Asks before replacing earlier answers when `kysy`, and tells of a failure. The question says what it
    /// decides: which answers the next opening offers to go on from, and, where the text was filed in the
    /// notebook (`vihkossa`), that the notebook's texts stay as they are either way.
    void tallenna_kesken_jäänyt_tulkinta_harjoitus(const QStringList& vastaukset, bool kysy = true,
                                                   bool vihkossa = false) const;
    /// The program's own save: it asks and shows nothing, and a failure is logged. Whether it was saved.
    bool Tallenna_tulkinta_kysymättä(const QStringList& vastaukset) const;
    /// Whether the pupil has answers of this exercise saved.
    bool Tulkinta_tallessa() const;

    QString Viesti(int numero) override;
    QImage Linkkikuva(const QString& nimi) override;
    ComingPictures Viitekuvat(const QStringList& viitteet) override;
    int Ohjeen_äänitunnus(int osa, int kenttä) override;

private:
    int Numero() const { return m_palvelut.harjoitus.Harjoituksen_numero; }
    /// No gaps, only the text.
    Aukkoajo Ilmoitusajo(const QString& teksti) const;
    /// Empty when nothing is kept for this pupil. Throws FileError.
    QString Tulkintatiedosto() const;

    const Harjoituspalvelut& m_palvelut;
};

} // namespace orvi
