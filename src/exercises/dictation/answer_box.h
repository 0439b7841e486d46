#pragma once

#include "exercises/dictation/rules.h"
#include "framework/exercise/special_letters.h"
#include "platform/base/signal.h"

#include <QTextEdit>

namespace orvi {

/// A one-line editor with a colour for each character. What the pupil types is black. It paints no background.
class Vastauslaatikko : public QTextEdit {
public:
    /// The boxes of a window share `kirjaimet`, which remembers Caps Lock.
    Vastauslaatikko(const Sanelusäännöt& säännöt, int enimmäispituus, Erikoiskirjaimet& kirjaimet, QWidget* parent);

    Signal<> Muokattu; ///< by the pupil
    Signal<> Enter_painettu;
    Signal<int> Sarkain_painettu;             ///< +1, or -1 with Shift
    Signal<Qt::MouseButton, QPoint> Painettu; ///< with the point on the screen
    Signal<> Osoitettu;

    void Sijoita(const QRect& alue, const QFont& fontti);
    /// From now on the text wraps at the box's width and stands in the middle of its height, so that a line longer
    /// than the box is seen whole; lines more than its place holds make it taller, down to its parent's bottom.
    void Rivitä();
    void Aseta_enimmäispituus(int pituus) { m_enimmäispituus = pituus; }
    /// Replaces the text with a marked one, which stays editable.
    void Tulosta_Palaute_Näytölle(const QString& teksti, const std::vector<QColor>& värit);
    /// Replaces the text for good.
    void Lukitse(const QString& teksti, const QColor& väri);
    /// A white face in a frame of this colour, which turns red while the box shows a wrong answer.
    void Kehystä(const QColor& väri, int leveys);

    /// The selection; else the word at the caret or, in a locked box, the word that was last pressed.
    QString Haettava_sana() const;

protected:
    bool focusNextPrevChild(bool) override { return false; }
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QChar> Erikoismerkki(const QKeyEvent& näppäily) const;
    QString Suodata(QString teksti) const;
    void Lisää(const QString& teksti);
    void Keskitä_rivit();
    /// Whether a character of a wrong answer's marking is still in the box.
    bool Näyttää_väärän() const;
    void Päivitä_kehys();

    const Sanelusäännöt& m_säännöt;
    int m_enimmäispituus;
    Erikoiskirjaimet& m_kirjaimet;
    int m_painalluksen_kohta = 0;
    bool m_rivitetty = false;
    int m_reunus = 0;
    QRect m_paikka; ///< where `Sijoita` put the box; a wrapped one grows down from it
    struct Kehys {
        QColor väri;
        int leveys = 0;
        std::optional<bool> punainen; ///< as last painted
    };
    std::optional<Kehys> m_kehys;
};

} // namespace orvi
