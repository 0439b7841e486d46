/*
 * Handles the look, hit testing and mouse input of the floating tool box. Presses, releases,
 * tooltips and double clicks find their target through `Osa_kohdassa`, which sees only the row on
 * show: swatches when `m_viimeisin` is the pen, pads otherwise. A press stores the part in
 * `m_painettu`, and the release acts on that stored part. Pen state is kept in the shared `Tussi`,
 * so code here that changes it calls `Kerro_kynätila` afterwards to repaint and pass on a change
 * of mode.
 */
#include "reader/text/tool_box.h"

#include "platform/ui/colours.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/pictures.h"
#include "reader/services/notes.h"
#include "reader/text/note_geometry.h"
#include "reader/text/note_widget.h"
#include "reader/text/pen.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace orvi {
namespace {

// A grid cell of 24 by 24 pixels, with columns 28 apart and rows 30 apart. `Ruutu(2, 1)` starts at
// x = 4 + 56 = 60, y = 4 + 30 = 34.
QRect Ruutu(int sarake, int rivi)
{
    return {4 + 28 * sarake, 4 + 30 * rivi, 24, 24};
}

} // namespace

Työkalulaatikon_ulkoasu Oletustyökalut()
{
    Työkalulaatikon_ulkoasu ulkoasu;
    const Rgb värit[] = {Rgb_arvo(255, 235, 90),  Rgb_arvo(160, 230, 130), Rgb_arvo(140, 200, 255),
                         Rgb_arvo(255, 165, 205), Rgb_arvo(255, 190, 110), Valkoinen};
    for (int i = 0; i < 6; ++i)
        ulkoasu.Värit.push_back({Ruutu(i, 1), värit[i]});
    // Index of the white entry, the last of the six colours above; it must follow if their order
    // changes.
    ulkoasu.Kumi = 5;
    // The pads take the same cells as the first four swatches. That works because painting and hit
    // testing use one of the two rows at a time.
    for (int tyyppi = 0; tyyppi < 4; ++tyyppi)
        ulkoasu.Alustat.push_back({Ruutu(tyyppi, 1), {}});
    return ulkoasu;
}

Työkalulaatikko::Työkalulaatikko(Tussi& tussi, Clock& kello, QWidget* isä)
    : Liikuteltava_paneeli(isä, kello), m_tussi(tussi)
{
    setObjectName("Työkalut");
    Reuna_tarttuu();
    // Gives the panel its size and buttons at once, so it can be used before any skin is set.
    Aseta_ulkoasu(Oletustyökalut());
}

void Työkalulaatikko::Aseta_ulkoasu(Työkalulaatikon_ulkoasu ulkoasu)
{
    m_ulkoasu = std::move(ulkoasu);
    // Reads the size from the member, since the parameter has been moved from.
    Aseta_koko(m_ulkoasu.Koko);
}

std::vector<Rgb> Työkalulaatikko::Värit() const
{
    std::vector<Rgb> värit;
    for (const auto& nappi : m_ulkoasu.Värit)
        värit.push_back(nappi.Väri);
    return värit;
}

// When two swatches share the pen's colour, the first one counts. A pen colour that no swatch has
// gives nothing.
std::optional<int> Työkalulaatikko::Valittu_väri() const
{
    if (!m_tussi.Kynätila())
        return std::nullopt;
    const std::vector<Rgb> värit = Värit();
    const auto löytö = std::ranges::find(värit, m_tussi.Väri());
    return löytö == värit.end() ? std::nullopt : std::optional(int(löytö - värit.begin()));
}

// Repaints in every case, because the pin or the colour can change while the mode stays the same.
// The callback runs only when the mode differs from the one last told.
void Työkalulaatikko::Kerro_kynätila()
{
    update();
    if (m_tussi.Kynätila() == m_viimeksi_kynätila)
        return;
    // Stored before the callback, so a call back into this method from there finds no change and
    // doesn't tell it twice.
    m_viimeksi_kynätila = m_tussi.Kynätila();
    if (Kynätila_muuttui)
        Kynätila_muuttui(m_viimeksi_kynätila);
}

void Työkalulaatikko::Avaa_tai_sulje()
{
    if (Liikkeessä())
        return;
    if (Auki()) {
        Aseta_auki(false, 50);
        return;
    }
    Aseta_auki(true, 50);
    // Going through the choice again marks the button active and, for the note pads, ends the pen.
    Valitse_työkalu(m_viimeisin);
}

void Työkalulaatikko::Valitse_työkalu(Työkalu työkalu)
{
    m_aktiivinen = työkalu;
    m_viimeisin = työkalu;
    if (työkalu == Työkalu::Muisti)
        m_tussi.Lopeta();
    Kerro_kynätila();
}

void Työkalulaatikko::Irrota_kynä()
{
    m_tussi.Irrota();
    Kerro_kynätila();
}

// The pen was changed outside the box, so there is nothing to set in `Tussi`, only the new state
// to show and tell.
void Työkalulaatikko::Kynä_päättyi()
{
    Kerro_kynätila();
}

// The four buttons are tried first and win over a swatch or pad that a skin lays under them. A
// point on none of these counts as the panel, so `Ei_mitään` is never returned. The index stays -1
// except for swatches and pads.
Työkalulaatikko::Osuma Työkalulaatikko::Osa_kohdassa(QPoint kohta) const
{
    const std::pair<const Paneelin_nappi*, Osa> napit[] = {{&m_ulkoasu.Kynä, Osa::Kynä},
                                                           {&m_ulkoasu.Muisti, Osa::Muisti},
                                                           {&m_ulkoasu.Nasta, Osa::Nasta},
                                                           {&m_ulkoasu.Sulje, Osa::Sulje}};
    for (const auto& [nappi, osa] : napit)
        if (nappi->Paikka.contains(kohta))
            return {osa};
    // In the look without a skin, the point (10, 40) is swatch 0 while the pen is the latest tool
    // and pad 0 otherwise.
    if (m_viimeisin == Työkalu::Kynä) {
        for (int i = 0; i < int(m_ulkoasu.Värit.size()); ++i)
            if (m_ulkoasu.Värit[i].Paikka.contains(kohta))
                return {Osa::Väri, i};
    } else {
        for (int i = 0; i < int(m_ulkoasu.Alustat.size()); ++i)
            if (m_ulkoasu.Alustat[i].Paikka.contains(kohta))
                return {Osa::Alusta, i};
    }
    return {Osa::Paneeli};
}

bool Työkalulaatikko::event(QEvent* tapahtuma)
{
    if (tapahtuma->type() != QEvent::ToolTip)
        return Liikuteltava_paneeli::event(tapahtuma);
    const auto* apu = static_cast<QHelpEvent*>(tapahtuma);
    const Osuma osuma = Osa_kohdassa(apu->pos());
    QString vihje;
    switch (osuma.osa) {
    case Osa::Kynä:
        vihje = m_ulkoasu.Kynä.Vihje;
        break;
    case Osa::Muisti:
        vihje = m_ulkoasu.Muisti.Vihje;
        break;
    case Osa::Nasta:
        vihje = m_ulkoasu.Nasta.Vihje;
        break;
    case Osa::Sulje:
        vihje = m_ulkoasu.Sulje.Vihje;
        break;
    case Osa::Väri:
        vihje = m_ulkoasu.Värit[osuma.indeksi].Vihje;
        break;
    case Osa::Alusta:
        vihje = m_ulkoasu.Alustat[osuma.indeksi].Vihje;
        break;
    default:
        break;
    }
    if (vihje.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(apu->globalPos(), vihje, this);
    return true;
}

// The index is compared too, so a press on swatch 1 let go on swatch 2 doesn't count as a click.
bool Työkalulaatikko::Osan_sisällä(const Osuma& osuma, QPoint kohta) const
{
    const Osuma nyt = Osa_kohdassa(kohta);
    return nyt.osa == osuma.osa && nyt.indeksi == osuma.indeksi;
}

void Työkalulaatikko::mousePressEvent(QMouseEvent* tapahtuma)
{
    const QPoint kohta = tapahtuma->pos();
    const Osuma osuma = Osa_kohdassa(kohta);
    if (tapahtuma->button() == Qt::RightButton) {
        // The eraser's menu; a skin without an eraser offers it on the first swatch.
        if (osuma.osa == Osa::Väri && osuma.indeksi == m_ulkoasu.Kumi.value_or(0) && Värityksiä_on && Värityksiä_on())
            showPopupMenu(this, tapahtuma->globalPosition().toPoint(), {{"&Poista väritykset", [this] {
                                                                             if (Poista_väritykset)
                                                                                 Poista_väritykset();
                                                                         }}});
        // Returns before `m_painettu` is set, so a right press never becomes a click or a drag.
        return;
    }
    if (tapahtuma->button() != Qt::LeftButton)
        return;
    m_painettu = osuma;
    m_tartunta = kohta;
    if (osuma.osa == Osa::Paneeli)
        Aloita_veto(kohta);
    // For a pad the grip is kept relative to its corner: a press at (10, 40) on a pad at (4, 34)
    // stores (6, 6). The release uses it to place the note.
    if (osuma.osa == Osa::Alusta)
        m_tartunta = kohta - m_ulkoasu.Alustat[osuma.indeksi].Paikka.topLeft();
    update();
}

void Työkalulaatikko::mouseReleaseEvent(QMouseEvent* tapahtuma)
{
    if (tapahtuma->button() != Qt::LeftButton)
        return;
    // Cleared before anything else runs, so the repaint shows no pressed button. A release without
    // a stored press yields `Ei_mitään` and ends in the default case.
    const Osuma osuma = std::exchange(m_painettu, {});
    Lopeta_veto();
    const bool sisällä = Osan_sisällä(osuma, tapahtuma->pos());
    update();
    switch (osuma.osa) {
    case Osa::Kynä:
        if (sisällä)
            Valitse_työkalu(Työkalu::Kynä);
        return;
    case Osa::Muisti:
        if (sisällä)
            Valitse_työkalu(Työkalu::Muisti);
        return;
    case Osa::Nasta:
        if (sisällä && m_viimeisin == Työkalu::Kynä) {
            m_tussi.Vaihda_kiinnitys(Värit());
            Kerro_kynätila();
        }
        return;
    case Osa::Sulje:
        if (sisällä)
            Aseta_auki(false, 100);
        return;
    case Osa::Väri:
        if (sisällä) {
            m_tussi.Valitse_väri(m_ulkoasu.Värit[osuma.indeksi].Väri);
            Kerro_kynätila();
        }
        return;
    case Osa::Alusta: {
        const QRect alusta = m_ulkoasu.Alustat[osuma.indeksi].Paikka;
        // Unlike the buttons, a pad acts when let go outside itself; a plain click on it makes no
        // note.
        if (!alusta.contains(tapahtuma->pos()) && Lappu_pudotettu)
            Lappu_pudotettu(osuma.indeksi, tapahtuma->globalPosition().toPoint(),
                            Lapun_luontikohta(tapahtuma->globalPosition().toPoint(), alusta.size(), m_tartunta));
        return;
    }
    default:
        return;
    }
}

// Qt sends this in place of the second press, so `m_painettu` stays empty and the release that
// follows does not choose the colour again.
void Työkalulaatikko::mouseDoubleClickEvent(QMouseEvent* tapahtuma)
{
    const Osuma osuma = Osa_kohdassa(tapahtuma->pos());
    if (tapahtuma->button() != Qt::LeftButton || osuma.osa != Osa::Väri)
        return;
    // The click before has chosen the colour; the double click pins it, or frees a pinned pen.
    m_tussi.Valitse_väri(m_ulkoasu.Värit[osuma.indeksi].Väri);
    m_tussi.Vaihda_kiinnitys(Värit());
    Kerro_kynätila();
}

void Työkalulaatikko::paintEvent(QPaintEvent*)
{
    QPainter maalari(this);
    maalari.setRenderHint(QPainter::Antialiasing);
    Piirrä_tausta(maalari, m_ulkoasu.Tausta);
    // The row follows the latest tool and not the pen mode, so the swatches stay on show when the
    // pen goes off.
    const bool kynä = m_viimeisin == Työkalu::Kynä;
    const auto painettu = [&](Osa osa) { return m_painettu.osa == osa; };
    Piirrä_nappi(maalari, m_ulkoasu.Kynä, painettu(Osa::Kynä) || (m_aktiivinen == Työkalu::Kynä), false, "✎");
    Piirrä_nappi(maalari, m_ulkoasu.Muisti, painettu(Osa::Muisti) || (m_aktiivinen == Työkalu::Muisti), false, "▤");
    Piirrä_nappi(maalari, m_ulkoasu.Nasta, painettu(Osa::Nasta) || m_tussi.Kiinnitetty(), !kynä, "⚲");
    Piirrä_nappi(maalari, m_ulkoasu.Sulje, painettu(Osa::Sulje), false, "×");
    if (kynä) {
        const std::optional<int> valittu = Valittu_väri();
        for (int i = 0; i < int(m_ulkoasu.Värit.size()); ++i) {
            const auto& nappi = m_ulkoasu.Värit[i];
            // An empty `Kumi` equals no index, so a skin without an eraser paints every swatch in
            // its colour.
            if (m_ulkoasu.Kumi == i && !m_ulkoasu.Kumin_kuva.isNull()) {
                const QImage& kuva = m_ulkoasu.Kumin_kuva;
                Kopioi_läpinäkyvänä(maalari, nappi.Paikka, kuva, kuva.rect(), QColor(0, 255, 0));
            } else {
                maalari.setPen(QPen(inkColour.lighter(200), 1));
                maalari.setBrush(Rgb_väriksi(nappi.Väri));
                // The half-pixel inset puts the one-pixel outline on whole pixels: a 24-pixel
                // swatch at x = 4 gets its sides centred at 4.5 and 27.5.
                maalari.drawRoundedRect(QRectF(nappi.Paikka).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
                if (m_ulkoasu.Kumi == i) {
                    maalari.setPen(inkColour);
                    maalari.drawText(nappi.Paikka, Qt::AlignCenter, "⌫");
                }
            }
            if (valittu == i) {
                maalari.setPen(QPen(inkColour, 2));
                maalari.setBrush(Qt::NoBrush);
                // The two-pixel ring lies just outside the swatch: for one spanning x 4 to 28, its
                // sides cover 2 to 4 and 28 to 30, clear of a neighbour that starts at 32.
                maalari.drawRect(nappi.Paikka.adjusted(-1, -1, 1, 1));
            }
        }
        return;
    }
    for (int tyyppi = 0; tyyppi < int(m_ulkoasu.Alustat.size()); ++tyyppi) {
        const auto& alusta = m_ulkoasu.Alustat[tyyppi];
        if (!alusta.Kuva.isNull()) {
            maalari.drawImage(alusta.Paikka, alusta.Kuva);
            continue;
        }
        // Without a picture the pad is drawn from the colours and sign of its note kind, which is
        // why the index must match the kind.
        maalari.setPen(QPen(Rgb_väriksi(Anna_muistilapun_tekstiväri(tyyppi)), 1));
        maalari.setBrush(Rgb_väriksi(Anna_muistilapun_väri(tyyppi)));
        maalari.drawRect(QRectF(alusta.Paikka).adjusted(0.5, 0.5, -0.5, -0.5));
        maalari.drawText(alusta.Paikka, Qt::AlignCenter, Muistilapun_merkki(tyyppi));
    }
}

} // namespace orvi
