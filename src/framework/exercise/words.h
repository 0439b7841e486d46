#pragma once

#include "platform/ui/fonts.h"

#include <QStringList>

#include <optional>

// The words of a label: finding, tidying and wrapping them. Lengths are in pixels.

namespace orvi {

/// Drops one final "?", "!", "." or ",".
QString Poista_loppumerkki(QString teksti);

/// Drops a first word that is one of `alkusanat`, such as the "en" of "en tiedä", and keeps `pituus` characters.
QString Poista_alkusana(const QString& teksti, const QStringList& alkusanat, qsizetype pituus = -1);

struct Osoitettu_sana {
    QString Sana;                    ///< without its final mark
    int Osoitetun_sanan_indeksi = 0; ///< among the text's words, split at single blanks
};

/// The word at `x` on a line, counted from 0, of the text wrapped to `leveys`. The line is measured on past its end.
std::optional<Osoitettu_sana> Sana_rivillä(const QStringList& sanat, int rivi, int x, int leveys, const QFont& fontti,
                                           const TextMeasurer& mittaa = measureText);

/// The word under a point of a label of one or two lines. Nothing for a one-word text, which callers take whole.
std::optional<Osoitettu_sana> Etsi_rivinvaihtokohta(QPoint kohta, const QString& teksti, QSize koko,
                                                    const QFont& fontti, const TextMeasurer& mittaa = measureText);

inline constexpr int Pienin_fonttikoko = 8;

struct Rivitys {
    int Rivejä = 1;
    int Fonttikoko = 0; ///< lower than the font's when one word alone was too wide
};

Rivitys Rivitä_teksti(const QString& teksti, int leveys, QFont fontti, const TextMeasurer& mittaa = measureText);

} // namespace orvi
