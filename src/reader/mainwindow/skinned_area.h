#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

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
    /// A look's picture as the skin has it, its green included.
    const QImage& Kuva(Napin_tila tila) const;
    /// A picture or a part of one as the area shows it: with its pure green left out, when the area does that.
    QImage Näkyvänä(const QImage& kuva) const;
    /// What stands under the area's own rectangle `ruutu` (in its coordinates) in a look, in the picture's pixels.
    QRectF Lähde(const QRectF& ruutu, Napin_tila tila) const;
    /// Paints that part of the look's picture onto `kohde` of a painter; nothing without the picture.
    void Piirrä_kontrollin_tila(QPainter& piirtäjä, const QRectF& kohde, const QRect& ruutu, Napin_tila tila) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Aseta_peittävyys();

    std::array<QImage, 3> m_kuvat; ///< shared with the window's decoded pictures, and keyed only where painted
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
