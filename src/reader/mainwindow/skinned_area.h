#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace orvi {

/// The look a skin gives a control: 1 pressed (also a chosen tab or tool), 2 normal, 3 disabled.
enum class Napin_tila { Painettu = 1, Normaali = 2, Pois_käytöstä = 3 };

/// A whole area of a window that a skin paints from one picture per look, scaled to the area: the window background,
/// the tool box, the recording panel. The buttons on it are cut from the same pictures, so they must align.
class Olemusalue : public QWidget {
public:
    /// A panel lies over the window with its pure green left out, so its picture can have any outline.
    Olemusalue(QWidget* parent, const QString& nimi, bool vihreä_läpinäkyvä = false);

    /// The normal, pressed and disabled pictures; any may be null, and a look without its picture is not painted.
    void Aseta_kuvat(std::array<QImage, 3> kuvat);
    /// Keeps of the pressed and disabled looks only the parts under the area's buttons, with a margin, as a layout at
    /// another size places them a pixel or two apart; the rest of those full-screen pictures never shows. Done once
    /// for each set of pictures. `lue` gives the pictures again, should a later layout move a button out of its part.
    void Pidä_nappien_osat(std::function<std::array<QImage, 3>()> lue);
    /// A look's picture as the skin has it, its green included; the pressed and disabled ones are null once only
    /// their parts are kept.
    const QImage& Kuva(Napin_tila tila) const;
    /// The part `osa` (in the picture's pixels) of a look's picture as the skin has it; null for a look without one.
    QImage Osa(Napin_tila tila, const QRect& osa);
    /// The same part as the area shows it, its green left out where the area does that. Each part is made once, as
    /// a layout at a new size cuts the buttons' looks again mostly where the last did.
    QImage Näkyvä_osa(Napin_tila tila, const QRect& osa);
    /// A picture or a part of one as the area shows it: with its pure green left out, when the area does that.
    QImage Näkyvänä(const QImage& kuva) const;
    /// What stands under the area's own rectangle `ruutu` (in its coordinates) in a look, in the picture's pixels.
    QRectF Lähde(const QRectF& ruutu, Napin_tila tila) const;
    /// Paints that part of the look's picture onto `kohde` of a painter; nothing without the picture.
    void Piirrä_kontrollin_tila(QPainter& piirtäjä, const QRectF& kohde, const QRect& ruutu, Napin_tila tila);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Aseta_peittävyys();

    void Leikkaa_osat();

    std::array<QImage, 3> m_kuvat; ///< shared with the window's decoded pictures, and keyed only where painted
    std::array<QSize, 3> m_koot;   ///< of the pictures, also of those of which only parts are kept
    struct Osa_kuvasta {
        QRect paikka; ///< in the picture's pixels
        QImage kuva;
    };
    std::array<std::vector<Osa_kuvasta>, 3> m_osat;
    bool m_leikattava = false;
    std::map<std::array<int, 5>, QImage> m_näkyvät_osat;
    std::function<std::array<QImage, 3>()> m_lue;
    bool m_vihreä_läpinäkyvä;
    QPixmap m_näkyvä; ///< the normal picture at the area's size, made again when either changes
};

/// A button of a skinned area: transparent in its normal look, the area's pressed or disabled picture under it
/// otherwise. It acts on release inside, edges included; a chosen tab or tool keeps the pressed look.
class Olemusnappi : public QAbstractButton {
public:
    Olemusnappi(Olemusalue* alue, const QString& nimi);

    void Aseta_valittu(bool valittu);
    bool Valittu() const { return m_valittu; }
    /// Any mouse button acts, not only the left one (the quit button).
    void Kaikki_painikkeet(bool kaikki) { m_kaikki_painikkeet = kaikki; }
    Napin_tila Tila() const;
    /// Whether a point in the button's coordinates lies on it, edges included.
    bool Sisällä(QPoint kohta) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& kohta) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Olemusalue* m_alue;
    bool m_valittu = false;
    bool m_kaikki_painikkeet = false;
    bool m_muu_painike = false;
};

/// The title: a drag moves the window, a double click maximizes or restores it.
class Otsikkoteksti : public QLabel {
public:
    Otsikkoteksti(QWidget* parent, const QString& nimi);

    std::function<void()> Kaksoisnapsautus;
    /// The window moved by a drag; only then is it moved itself, so that a maximized window stays.
    std::function<bool()> Saa_siirtää;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_raahataan = false; ///< a press began here: a press at x or y 0 drags too
    QPoint m_alku;
};

} // namespace orvi

namespace orvi {

/// A picture box of a skin: its own picture stretched over it, or its back colour; transparent with neither.
class Olemuskuva : public QWidget {
public:
    Olemuskuva(QWidget* parent, const QString& nimi);
    void Aseta_kuva(QImage kuva);
    const QImage& Kuva() const { return m_kuva; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_kuva;
};

} // namespace orvi
