#pragma once

#include "reader/text/links.h"
#include "reader/text/note_geometry.h"

#include <QFrame>
#include <QLabel>

#include <functional>
#include <optional>

class QMouseEvent;
class QPlainTextEdit;

namespace orvi {

/// The sign on a kind's icon and pad when the skin gives no picture.
QString Muistilapun_merkki(int tyyppi);

/// A note on the text: the box whose text the pupil types, in its kind's colours, lying over the corner of its kind's
/// icon, which drags the note and opens or minimises it with a double click. The owner places it by its box and
/// keeps the model.
class Muistilappu_ikkuna : public QFrame {
public:
    Muistilappu_ikkuna(QWidget* isä, int paikka, int tyyppi, const QString& teksti, bool auki);

    int Paikka() const { return m_paikka; }
    bool Auki() const { return m_auki; }
    void Aseta_auki(bool auki);
    /// The icon's double click and the menu's first entry: the box shows above its icon, or hides.
    void Avaa_tai_pienennä_muistilappu();
    QString Teksti() const;
    QPlainTextEdit* Tekstikenttä() const { return m_teksti; }
    /// The tip over the icon: a minimised note's whole text, as it reads now, in its kind's colours; an open note
    /// has none.
    Vihje Kuvakkeen_vihje() const;
    /// Puts the whole text selected and the caret in it, as a new note starts.
    void Valitse_teksti();

    /// The icon takes the picture and size of the pad the note was made from; without one it shows its kind's sign.
    void Aseta_kuvake(const QImage& kuva);
    /// The box, in the parent's coordinates; the icon lies up and to the left of its corner, 0.7 of its size away.
    QRect Laatikko() const;
    void Aseta_laatikko(const QRect& laatikko);
    /// The box's frame follows the pointer from the next press until the release: moved or resized.
    void Aloita(Laatikon_tila tila);
    Laatikon_tila Tila() const { return m_tila; }
    /// While the pen colours, the icon takes no press.
    void Estä_painallukset(bool estetty) { m_estetty = estetty; }
    /// The note's model is gone: it tells nobody of anything any more, and goes once the event it is in has ended.
    void Poista_myöhemmin();

    std::function<void(const QString&)> Teksti_muuttui;
    std::function<void(bool)> Auki_muuttui;
    /// The note was dragged by its icon, or moved by its frame: where its box now lies in the parent.
    std::function<void(QPoint)> Siirretty;
    /// The box was given a new size, in pixels.
    std::function<void(QSize)> Koko_muuttui;
    /// The pupil left the note's text.
    std::function<void()> Kohdistus_lähti;
    /// The note menu chose "Poista".
    std::function<void()> Poista;

    /// The icon's size when the skin gives no pad picture.
    static constexpr int Oletuskoko = 20;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void Näytä_valikko(QPoint kohta, bool kuvakkeesta);
    /// How far the box's corner lies from the icon's.
    QPoint Kuvakkeen_siirtymä() const;
    /// The icon up and to the left of the box's corner.
    void Sijoita_muistilappu(QPoint laatikon_kulma);
    void Sovita();
    bool Laatikon_hiiri(QMouseEvent& hiiri);

    int m_paikka;
    int m_tyyppi;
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

} // namespace orvi
