#pragma once

#include <QFrame>
#include <QLabel>

#include <functional>

class QPlainTextEdit;

namespace orvi {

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

    std::function<void(const QString&)> Teksti_muuttui;
    std::function<void(bool)> Auki_muuttui;
    /// The note was dragged by its icon to a new place in its parent.
    std::function<void(QPoint)> Siirretty;
    /// The pupil left the note's text.
    std::function<void()> Kohdistus_lähti;

    /// The icon's size: the swatches' too.
    static constexpr int Kuvakkeen_koko = 20;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    int m_paikka;
    bool m_auki;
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
