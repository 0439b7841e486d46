#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

namespace orvi {

/// Where a picture of a button comes from: a package member by number or name.
struct Kuvalähde {
    QString paketti;
    int numero = 0;
    QString nimi;
    int laji = 1; ///< 1 JPEG, 2 metafile, 3 bitmap; the loader tells them apart by content

    /// "package; member; number": a button loads again only when this or its size changes.
    QString Avain() const;
};

/// Reads a picture at its own size; a null image when it cannot be loaded (the loader tells the pupil).
using Kuvanlataaja = std::function<QImage(const Kuvalähde&)>;

/// One picture area of a button, the face or the ball: its source, the picture as loaded at 1.08 times the area,
/// and the working copy that texts and the bar are drawn on. Areas are in pixels.
class Kuvakerros {
public:
    /// Loads the member stretched over the enlarged area, or at its own size in the top left corner. Skipped when
    /// the key and the area's size are those of the last refresh.
    void Lataa(const Kuvanlataaja& lataaja, const Kuvalähde& lähde, QSize alue, bool venytä);
    /// Loads the member as a tiled pattern. False when the picture has no size to tile by.
    bool Pinnoita(const Kuvanlataaja& lataaja, const Kuvalähde& lähde, QSize alue);
    /// The source again at the area's new size, tiled if it was.
    void Lataa_uudelleen(const Kuvanlataaja& lataaja, QSize alue);

    /// The working copy from the picture as loaded, stretched to the enlarged area.
    void Palauta(QSize alue);

    bool Olemassa() const { return !m_työ.isNull(); }
    const Kuvalähde& Lähde() const { return m_lähde; }
    QImage& Työpinta() { return m_työ; }
    const QImage& Työpinta() const { return m_työ; }

    /// The area's size at the last refresh; empty before the first.
    QSize koon_merkki{0, 0};
    /// Device pixels to a pixel: the surfaces hold that many times the area's pixels, and painters on them still
    /// count in pixels, so that a scaled screen shows the pictures and texts sharp.
    double tarkkuus = 1;

private:
    void Tallenna(const Kuvalähde& lähde, QImage pidike);

    Kuvalähde m_lähde;
    bool m_pinnoitettu = false;
    QImage m_alkuperäinen;
    QImage m_työ;
};

/// A picture that a page paints over an area of its own, kept stretched to that area at the screen's resolution: a
/// paint draws it pixel for pixel, and it is loaded and stretched again only when its source or the area's size
/// changes. The loader runs where the page is built or laid out, never while it paints.
class Sovitettu_kuva {
public:
    void Sovita(const Kuvanlataaja& lataaja, const Kuvalähde& lähde, QSize koko);
    /// The last source at a new size; nothing before a source is given.
    void Sovita(const Kuvanlataaja& lataaja, QSize koko);
    void Unohda() { *this = {}; }

    /// Nothing where there is no source or it could not be loaded.
    void Piirrä(QPainter& piirtäjä, QPoint paikka) const;
    const QPixmap& Kuva() const { return m_kuva; }

private:
    std::optional<Kuvalähde> m_lähde;
    QSize m_koko;
    QPixmap m_kuva;
};

} // namespace orvi
