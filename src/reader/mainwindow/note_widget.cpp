/*
 * Draws the notes that lie on the text and the swatches they are dragged from, with one icon look
 * for both. A note watches its icon and its text box through one event filter, moves or folds
 * itself, and then tells the owner through its callbacks. Each callback may be left unset. Nothing
 * is stored here beyond the widgets' own state.
 */
#include "reader/mainwindow/note_widget.h"

#include "reader/services/notes.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orvi {
namespace {

QString Kuvakkeen_tyyli(int tyyppi)
{
    return QString("background: %1; border: 1px solid %2; color: %2; font: bold 11px;")
        .arg(Rgb_väriksi(Anna_muistilapun_väri(tyyppi)).name(),
             Rgb_väriksi(Anna_muistilapun_tekstiväri(tyyppi)).name());
}

/// The sign on a kind's icon.
QString Kuvakkeen_merkki(int tyyppi)
{
    // A kind whose icon has none of the three names shows "?".
    const QString kuvake = Muistilapun_kuvake(tyyppi);
    return kuvake == u"info" ? "i" : kuvake == u"exclamation" ? "!" : kuvake == u"critical" ? "×" : "?";
}

void Muotoile_kuvake(QLabel& kuvake, int tyyppi)
{
    kuvake.setFixedSize(Muistilappu_ikkuna::Kuvakkeen_koko, Muistilappu_ikkuna::Kuvakkeen_koko);
    kuvake.setAlignment(Qt::AlignCenter);
    kuvake.setText(Kuvakkeen_merkki(tyyppi));
    kuvake.setStyleSheet(Kuvakkeen_tyyli(tyyppi));
}

} // namespace

// The text is filled in before textChanged is connected, so the initial text isn't reported as the
// pupil's typing. The zero margins put the icon in the note's top left corner.
Muistilappu_ikkuna::Muistilappu_ikkuna(QWidget* isä, int paikka, int tyyppi, const QString& teksti, bool auki)
    : QFrame(isä), m_paikka(paikka), m_auki(auki), m_kuvake(new QLabel(this)), m_teksti(new QPlainTextEdit(this))
{
    setObjectName("Muistilappu" + QString::number(paikka));
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->setSpacing(0);
    asettelu->addWidget(m_kuvake, 0, Qt::AlignLeft);
    asettelu->addWidget(m_teksti, 1);
    Muotoile_kuvake(*m_kuvake, tyyppi);
    m_kuvake->setCursor(Qt::SizeAllCursor);
    m_kuvake->setToolTip("Muistilappu: kaksoisnapsautus avaa tai pienentää, vetämällä siirrät");
    m_kuvake->installEventFilter(this);
    m_teksti->setObjectName("Muistilapun teksti");
    m_teksti->setFrameShape(QFrame::Box);
    QFont fontti("Arial");
    fontti.setPointSize(12);
    m_teksti->setFont(fontti);
    m_teksti->setStyleSheet(QString("QPlainTextEdit { background: %1; color: %2; }")
                                .arg(Rgb_väriksi(Anna_muistilapun_väri(tyyppi)).name(),
                                     Rgb_väriksi(Anna_muistilapun_tekstiväri(tyyppi)).name()));
    m_teksti->setPlainText(teksti);
    m_teksti->installEventFilter(this);
    QObject::connect(m_teksti, &QPlainTextEdit::textChanged, this, [this] {
        if (Teksti_muuttui)
            Teksti_muuttui(Teksti());
    });
    m_teksti->setVisible(auki);
}

QString Muistilappu_ikkuna::Teksti() const
{
    return m_teksti->toPlainText();
}

void Muistilappu_ikkuna::Valitse_teksti()
{
    m_teksti->setFocus();
    m_teksti->selectAll();
}

// Reports on each call, even when the state stays the same or the owner itself made the call. An
// owner that answers Auki_muuttui by calling this again would therefore never return.
void Muistilappu_ikkuna::Aseta_auki(bool auki)
{
    m_auki = auki;
    m_teksti->setVisible(auki);
    if (Auki_muuttui)
        Auki_muuttui(auki);
}

bool Muistilappu_ikkuna::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Leaving the text is only observed: the event goes on to the text box, which still needs it
    // to handle its caret.
    if (kohde == m_teksti && tapahtuma->type() == QEvent::FocusOut && Kohdistus_lähti)
        Kohdistus_lähti();
    if (kohde != m_kuvake)
        return false;
    // Read only in the mouse cases below; a new case that uses it must be for a mouse event too.
    auto* hiiri = static_cast<QMouseEvent*>(tapahtuma);
    switch (tapahtuma->type()) {
    case QEvent::MouseButtonDblClick:
        Aseta_auki(!m_auki);
        return true;
    case QEvent::MouseButtonPress:
        // The grip is where in the icon the pointer took hold; raising the note keeps it above its
        // siblings during the drag.
        m_tartunta = hiiri->position().toPoint();
        m_vedetään = true;
        raise();
        return true;
    case QEvent::MouseMove:
        // Moves the note by the pointer's distance from the grip. With the note at (100, 50), the
        // grip at (5, 5) and the pointer at (12, 9), it goes to (107, 54), which brings the grip
        // back under the pointer.
        if (m_vedetään)
            move(mapToParent(hiiri->position().toPoint() - m_tartunta));
        return true;
    case QEvent::MouseButtonRelease:
        // A press and release without a move reports as well, so the owner may receive an
        // unchanged place.
        if (m_vedetään && Siirretty) {
            m_vedetään = false;
            Siirretty(pos());
        }
        return true;
    default:
        return false;
    }
}

Muistilappuvalitsin::Muistilappuvalitsin(QWidget* isä, int tyyppi) : QLabel(isä), m_tyyppi(tyyppi)
{
    Muotoile_kuvake(*this, tyyppi);
    setObjectName("Muistilappuvalitsin" + QString::number(tyyppi));
    setToolTip("Muistilappu: vedä tekstin päälle");
    setCursor(Qt::OpenHandCursor);
}

// Qt sends the release to the widget that was pressed, so it arrives here wherever the pointer is
// by then. A plain click reports too, with a point over the swatch itself, so the receiver decides
// whether the place counts.
void Muistilappuvalitsin::mouseReleaseEvent(QMouseEvent* tapahtuma)
{
    if (Pudotettu)
        Pudotettu(m_tyyppi, tapahtuma->globalPosition().toPoint());
}

} // namespace orvi
