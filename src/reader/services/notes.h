#pragma once

#include "reader/services/common.h"
#include "reader/services/labels.h"
#include "reader/services/state_record.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace orvi {

inline constexpr int Muistilappuja_enintään = 10;

/// The note's title in the list: its first line with the line feed, or at most 50 characters and "...".
QString Muistilapun_otsikko(const QString& teksti);

/// The colours of the four kinds of note; 0 for any other kind.
Rgb Anna_muistilapun_väri(int tyyppi);
Rgb Anna_muistilapun_tekstiväri(int tyyppi);
/// The kind's icon in the note list.
QString Muistilapun_kuvake(int tyyppi);

/// The size of a new note's box, in twips, for the window's inner size in pixels: 3000 x 2000 at 800 x 600.
QSize Uuden_muistilapun_koko(QSize sisäkoko);
/// The text that a new note in this place starts with, selected, for the pupil's first key to replace.
QString Uuden_muistilapun_teksti(int paikka);
/// Whether the pupil has written the note: its text is neither blank nor still the one it started with, whatever
/// place it had then.
bool Muistilappu_kirjoitettu(const Muistilappu_tietue& lappu);

/// The notes of the section open in a tab, as its text shows them. Each note has a place 1-10 among the text's
/// note boxes, and the section's list in the record holds them in the order of their places, so every edit goes
/// straight into the record. Geometry is kept at zoom 100 % with the text at its top.
class Pykälän_muistilaput {
public:
    /// Places the section's stored notes at 1, 2, 3 …
    Pykälän_muistilaput(Kielen_tilatietue& tila, int pykälä);

    int Pykälä() const { return m_pykälä; }
    const std::vector<int>& Paikat() const { return m_paikat; }
    const Muistilappu_tietue& Lappu(int paikka) const;

    /// A new note whose box's corner is near the drop point (twips of the text at `zoom` %); nothing when the
    /// section has its ten notes. The box moves into `näkyvä`, the part of the text in view in the same twips, as
    /// far as it fits there.
    std::optional<int> Lisää(QPoint kohta, int tyyppi, int zoom, QSize sisäkoko, QRect näkyvä = {});

    void Aseta_teksti(int paikka, const QString& teksti);
    void Aseta_auki(int paikka, bool auki);
    /// The box as the view has it at `zoom` %.
    void Aseta_laatikko(int paikka, QRect laatikko, int zoom);
    /// The box at `zoom` %.
    QRectF Laatikko(int paikka, int zoom) const;

    void Poista(int paikka);

    /// Set by every edit; the owner clears it once it has saved.
    bool muutettu = false;

private:
    std::vector<Muistilappu_tietue>& Lista();
    const std::vector<Muistilappu_tietue>& Lista() const;
    qsizetype Kohta(int paikka) const;

    Kielen_tilatietue& m_tila;
    int m_pykälä;
    std::vector<int> m_paikat; ///< ascending, one a note of the list
};

class Aiheindeksi;

/// The note list: a row for every section that has notes, in book order, and under it a row for each note.
std::vector<Puurivi> Muistilappupuun_rivit(const Kielen_tilatietue& tila, const Aiheindeksi& pykälät);

/// A note row's key names its section and its entry.
struct Muistilapun_avain {
    int pykälä = 0;
    int lappu = 0; ///< 0 for a section's row
};
std::optional<Muistilapun_avain> Lue_muistilapun_avain(const QString& avain);

/// What a pupil confirms before notes go: one note, a section's or the whole book's. Highlights stay.
enum class Poisto { Yksi, Pykälän, Kaikki };
QString Poiston_otsikko(Poisto poisto);
QString Poiston_kysymys(Poisto poisto, const QString& pykälän_nimi);
/// Deletes from the record; `lappu` counts from 1 and is used only for one note.
void Poista_muistilaput(Kielen_tilatietue& tila, Poisto poisto, int pykälä, int lappu);

} // namespace orvi
