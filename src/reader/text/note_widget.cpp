#include "reader/text/note_widget.h"

#include "platform/ui/dialogs.h"
#include "reader/services/notes.h"
#include "reader/services/resource_texts.h"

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

void Muotoile_kuvake(QLabel& kuvake, int tyyppi)
{
    kuvake.setFixedSize(Muistilappu_ikkuna::Kuvakkeen_koko, Muistilappu_ikkuna::Kuvakkeen_koko);
    kuvake.setAlignment(Qt::AlignCenter);
    kuvake.setText(Muistilapun_merkki(tyyppi));
    kuvake.setStyleSheet(Kuvakkeen_tyyli(tyyppi));
}

} // namespace

QString Muistilapun_merkki(int tyyppi)
{
    const QString kuvake = Muistilapun_kuvake(tyyppi);
    return kuvake == u"info" ? "i" : kuvake == u"exclamation" ? "!" : kuvake == u"critical" ? "×" : "?";
}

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
    m_teksti->viewport()->installEventFilter(this);
    m_teksti->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(m_teksti, &QPlainTextEdit::textChanged, this, [this] {
        Päivitä_vihje();
        if (Teksti_muuttui)
            Teksti_muuttui(Teksti());
    });
    m_teksti->setVisible(auki);
    Päivitä_vihje();
}

void Muistilappu_ikkuna::Päivitä_vihje()
{
    // A minimised note shows its whole text over its icon, as it now reads; an open one needs no tip.
    m_kuvake->setToolTip(m_auki ? QString() : Teksti().toHtmlEscaped().replace(u'\n', "<br>"));
}

void Muistilappu_ikkuna::Aloita(Laatikon_tila tila)
{
    m_tila = tila;
    m_kehyksen_tartunta.reset();
    m_teksti->viewport()->setCursor(tila == Laatikon_tila::Siirto        ? Qt::SizeAllCursor
                                    : tila == Laatikon_tila::Koon_muutos ? Qt::SizeFDiagCursor
                                                                         : Qt::IBeamCursor);
}

void Muistilappu_ikkuna::Näytä_valikko(QPoint kohta, bool kuvakkeesta)
{
    const bool auki = !kuvakkeesta || m_auki;
    std::vector<MenuEntry> rivit{
        {Lataa_resurssiteksti(auki ? 1600 : 1601), [this] { Aseta_auki(!m_auki); }},
        {"Siirrä", [this] { Aloita(Laatikon_tila::Siirto); }, {}, auki},
        {"Muuta kokoa", [this] { Aloita(Laatikon_tila::Koon_muutos); }, {}, auki},
        {"-", {}},
        {"Poista", [this] {
             if (Poista)
                 Poista();
         }},
    };
    showPopupMenu(this, kohta, rivit);
}

bool Muistilappu_ikkuna::Laatikon_hiiri(QEvent* tapahtuma)
{
    auto* hiiri = static_cast<QMouseEvent*>(tapahtuma);
    if (tapahtuma->type() == QEvent::MouseButtonPress && hiiri->button() == Qt::RightButton) {
        Näytä_valikko(hiiri->globalPosition().toPoint(), false);
        return true;
    }
    if (m_tila == Laatikon_tila::Kirjoitus)
        return false;
    const QPoint kohta = hiiri->globalPosition().toPoint();
    switch (tapahtuma->type()) {
    case QEvent::MouseButtonPress:
        if (hiiri->button() == Qt::LeftButton) {
            m_kehyksen_tartunta = kohta;
            m_alkuperäinen = geometry();
        }
        return true;
    case QEvent::MouseMove:
        // The mode lasts through every move until the button is let go.
        if (m_kehyksen_tartunta)
            setGeometry(Muuta_laatikkoa(m_alkuperäinen, m_tila, kohta - *m_kehyksen_tartunta,
                                        {Kuvakkeen_koko * 3, Kuvakkeen_koko * 2}));
        return true;
    case QEvent::MouseButtonRelease: {
        const Laatikon_tila tila = std::exchange(m_tila, Laatikon_tila::Kirjoitus);
        const bool vedetty = m_kehyksen_tartunta.has_value();
        Aloita(Laatikon_tila::Kirjoitus);
        if (vedetty && tila == Laatikon_tila::Siirto && Siirretty)
            Siirretty(pos());
        if (vedetty && tila == Laatikon_tila::Koon_muutos && Koko_muuttui)
            Koko_muuttui({width(), height() - Kuvakkeen_koko});
        return true;
    }
    default:
        return false;
    }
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

void Muistilappu_ikkuna::Aseta_auki(bool auki)
{
    m_auki = auki;
    m_teksti->setVisible(auki);
    Päivitä_vihje();
    if (Auki_muuttui)
        Auki_muuttui(auki);
}

bool Muistilappu_ikkuna::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == m_teksti && tapahtuma->type() == QEvent::FocusOut && Kohdistus_lähti)
        Kohdistus_lähti();
    if (kohde == m_teksti && tapahtuma->type() == QEvent::FocusIn)
        raise();
    if (kohde == m_teksti->viewport() && dynamic_cast<QMouseEvent*>(tapahtuma))
        return Laatikon_hiiri(tapahtuma);
    if (kohde != m_kuvake)
        return false;
    auto* hiiri = static_cast<QMouseEvent*>(tapahtuma);
    switch (tapahtuma->type()) {
    case QEvent::MouseButtonDblClick:
        if (!m_estetty)
            Aseta_auki(!m_auki);
        return true;
    case QEvent::MouseButtonPress:
        if (m_estetty)
            return true;
        if (hiiri->button() == Qt::RightButton) {
            Näytä_valikko(hiiri->globalPosition().toPoint(), true);
            return true;
        }
        m_tartunta = hiiri->position().toPoint();
        m_vedetään = true;
        raise();
        return true;
    case QEvent::MouseMove:
        if (m_vedetään)
            move(mapToParent(hiiri->position().toPoint() - m_tartunta));
        return true;
    case QEvent::MouseButtonRelease:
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

void Muistilappuvalitsin::mouseReleaseEvent(QMouseEvent* tapahtuma)
{
    if (Pudotettu)
        Pudotettu(m_tyyppi, tapahtuma->globalPosition().toPoint());
}

} // namespace orvi
