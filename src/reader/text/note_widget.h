#pragma once

#include "reader/text/note_geometry.h"

#include <QFrame>
#include <QLabel>

#include <functional>
#include <optional>

class QPlainTextEdit;

namespace orvi {

/// The sign on a kind's icon and pad when the skin gives no picture.
QString Muistilapun_merkki(int tyyppi);

/// A note on the text: its kind's icon, which drags the note and opens or minimises it with a double click, and
/// under it the box whose text the pupil types. The owner places it and keeps the model.
class Muistilappu_ikkuna : public QFrame {
public:
    Muistilappu_ikkuna(QWidget* isä, int paikka, int tyyppi, const QString& teksti, bool auki);

    int Paikka() const { return m_paikka; }
    bool Auki() const { return m_auki; }
    void Aseta_auki(bool auki);
    QString Teksti() const;
    QPlainTextEdit* Tekstikenttä() const { return m_teksti; }
    /// Puts the whole text selected and the caret in it, as a new note starts.
    void Valitse_teksti();

    /// The box's frame follows the pointer from the next press until the release: moved or resized.
    void Aloita(Laatikon_tila tila);
    Laatikon_tila Tila() const { return m_tila; }
    /// While the pen colours, the icon takes no press.
    void Estä_painallukset(bool estetty) { m_estetty = estetty; }

    std::function<void(const QString&)> Teksti_muuttui;
    std::function<void(bool)> Auki_muuttui;
    /// The note was dragged by its icon, or moved by its frame, to a new place in its parent.
    std::function<void(QPoint)> Siirretty;
    /// The box was given a new size, in pixels.
    std::function<void(QSize)> Koko_muuttui;
    /// The pupil left the note's text.
    std::function<void()> Kohdistus_lähti;
    /// The note menu chose "Poista".
    std::function<void()> Poista;

    /// The icon's size: the swatches' too.
    static constexpr int Kuvakkeen_koko = 20;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void Näytä_valikko(QPoint kohta, bool kuvakkeesta);
    bool Laatikon_hiiri(QEvent* tapahtuma);
    void Päivitä_vihje();

    int m_paikka;
    bool m_auki;
    bool m_estetty = false;
    Laatikon_tila m_tila = Laatikon_tila::Kirjoitus;
    std::optional<QPoint> m_kehyksen_tartunta; ///< global, while the frame is dragged
    QRect m_alkuperäinen;
    QLabel* m_kuvake;
    QPlainTextEdit* m_teksti;
    QPoint m_tartunta;
    bool m_vedetään = false;
};

/// A swatch of the tool box: dragged onto the text it makes a note of its kind where it is let go.
class Muistilappuvalitsin : public QLabel {
public:
    Muistilappuvalitsin(QWidget* isä, int tyyppi);

    /// Where the swatch was let go, in global coordinates.
    std::function<void(int tyyppi, QPoint kohta)> Pudotettu;

protected:
    void mouseReleaseEvent(QMouseEvent* tapahtuma) override;

private:
    int m_tyyppi;
};

} // namespace orvi
