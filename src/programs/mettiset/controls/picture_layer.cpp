/*
 * Loads button pictures and keeps them at the size they are shown. Kuvakerros holds two images:
 * the picture as loaded, and a working copy that others draw on and Palauta renews from the first.
 * Sovitettu_kuva keeps one stretched picture for plain painting. Both compare the source's key and
 * the size to skip needless loads.
 */
#include "programs/mettiset/controls/picture_layer.h"

#include "platform/ui/pictures.h"
#include "programs/mettiset/controls/button_geometry.h"

#include <QPainter>

namespace orvi {

QString Kuvalähde::Avain() const
{
    return paketti + QStringLiteral("; ") + nimi + QStringLiteral("; ") + QString::number(numero);
}

namespace {

QSize Laitepikseleinä(QSize koko, double tarkkuus)
{
    return (QSizeF(koko) * tarkkuus).toSize();
}

QImage Tyhjä_pidike(QSize koko, double tarkkuus)
{
    QImage pidike(Laitepikseleinä(koko.expandedTo({1, 1}), tarkkuus), QImage::Format_RGB32);
    pidike.setDevicePixelRatio(tarkkuus);
    pidike.fill(Qt::white);
    return pidike;
}

} // namespace

void Kuvakerros::Lataa(const Kuvanlataaja& lataaja, const Kuvalähde& lähde, QSize alue, bool venytä)
{
    // The methods here only read koon_merkki, so the skip works only if it is set after a refresh.
    if (lähde.Avain() == m_lähde.Avain() && alue == koon_merkki && Olemassa())
        return;
    const QSize pidikkeen_koko = Työpinnan_koko(alue);
    QImage pidike = Tyhjä_pidike(pidikkeen_koko, tarkkuus);
    // A picture that cannot be loaded leaves the white surface, which is stored all the same.
    if (const QImage kuva = lataaja(lähde); !kuva.isNull()) {
        QPainter piirtäjä(&pidike);
        if (venytä)
            piirtäjä.drawImage(QRect(QPoint(), pidikkeen_koko), kuva);
        else
            piirtäjä.drawImage(0, 0, kuva);
    }
    m_pinnoitettu = false;
    Tallenna(lähde, std::move(pidike));
}

bool Kuvakerros::Pinnoita(const Kuvanlataaja& lataaja, const Kuvalähde& lähde, QSize alue)
{
    if (lähde.Avain() == m_lähde.Avain() && alue == koon_merkki && Olemassa())
        return true;
    const QImage kuva = lataaja(lähde);
    m_lähde = lähde;
    if (kuva.isNull()) {
        // Unlike Lataa, a failure here leaves no surface, so Olemassa turns false. The source is
        // kept, and Lataa_uudelleen can try it again.
        m_alkuperäinen = m_työ = QImage();
        return false;
    }
    // The tiled pattern is what a refresh restores, so the face stays tiled through repaints and resizes.
    const QSize koko = Työpinnan_koko(alue);
    QImage pinta = Tyhjä_pidike(koko, tarkkuus);
    const QSize laatta = Työpinnan_koko(kuva.size());
    QPainter piirtäjä(&pinta);
    for (int y = 0; y <= koko.height(); y += laatta.height())
        for (int x = 0; x <= koko.width(); x += laatta.width())
            piirtäjä.drawImage(QRect(QPoint(x, y), laatta), kuva);
    // The painter outlives the move below, so it has to let go of the surface first.
    piirtäjä.end();
    m_pinnoitettu = true;
    Tallenna(lähde, std::move(pinta));
    return true;
}

void Kuvakerros::Lataa_uudelleen(const Kuvanlataaja& lataaja, QSize alue)
{
    // A copy, because the member is cleared next; clearing it makes the keys differ, so the
    // loaders do not skip.
    const Kuvalähde lähde = m_lähde;
    m_lähde = {};
    if (m_pinnoitettu)
        Pinnoita(lataaja, lähde, alue);
    else
        Lataa(lataaja, lähde, alue, true);
}

void Kuvakerros::Palauta(QSize alue)
{
    if (!Olemassa())
        return;
    // Compared in device pixels, as QImage counts its size: at `tarkkuus` 1.5 a surface of 200 by
    // 100 holds 300 by 150.
    const QSize koko = Laitepikseleinä(Työpinnan_koko(alue), tarkkuus);
    m_työ = m_alkuperäinen.size() == koko ? m_alkuperäinen.copy()
                                          : m_alkuperäinen.scaled(koko, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_työ.setDevicePixelRatio(tarkkuus);
}

void Kuvakerros::Tallenna(const Kuvalähde& lähde, QImage pidike)
{
    m_lähde = lähde;
    // Both images share their pixels until something is drawn on the working copy; Qt then
    // separates them.
    m_alkuperäinen = pidike;
    m_työ = std::move(pidike);
}

void Sovitettu_kuva::Sovita(const Kuvanlataaja& lataaja, const Kuvalähde& lähde, QSize koko)
{
    if (m_lähde && m_lähde->Avain() == lähde.Avain() && m_koko == koko)
        return;
    // Noted before the load, so a failed picture is not tried again until its source or size
    // changes.
    m_lähde = lähde;
    m_koko = koko;
    m_kuva = stretched(lataaja(lähde), koko);
}

void Sovitettu_kuva::Sovita(const Kuvanlataaja& lataaja, QSize koko)
{
    // Passed as a copy, because the other Sovita assigns to m_lähde while it still uses its
    // argument.
    if (m_lähde)
        Sovita(lataaja, Kuvalähde(*m_lähde), koko);
}

void Sovitettu_kuva::Piirrä(QPainter& piirtäjä, QPoint paikka) const
{
    if (!m_kuva.isNull())
        piirtäjä.drawPixmap(paikka, m_kuva);
}

} // namespace orvi
