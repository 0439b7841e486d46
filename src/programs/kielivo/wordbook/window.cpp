/*
 * Runs the dialog that shows a word with its tabs of translations. The constructor only builds the
 * layout and queues Avaa_sanastot, which reads the files with progress in the title bar and then
 * calls AsetaTab. AsetaTab rebuilds m_välilehdet and the tab bar together, one tab for one
 * element, and Näytä_välilehti writes the current one into the text view. A new word or a changed
 * tab arrangement goes through AsetaTab again, so the two stay in step.
 */
#include "programs/kielivo/wordbook/window.h"

#include "framework/content/settings.h"
#include "framework/media/package_pictures.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/pictures.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

namespace orvi {
namespace {

constexpr QSize Ikkunan_koko(682, 490);
constexpr QColor Sanan_väri(0, 192, 0);
constexpr QMargins Laatan_reunus(14, 8, 14, 8);
constexpr double Taustan_vaalennus = 0.1;

QTextCharFormat Kirjasin(int pistekoko, QFont::Weight paino)
{
    QTextCharFormat muoto;
    muoto.setFont(QFont("Arial", pistekoko, paino));
    return muoto;
}

} // namespace

frmMamukirja::frmMamukirja(basMamukirja& sanasto, mAsetukset& asetukset, mKuvaPaketti& kuvat,
                           const QString& haettava_sana, QWidget* parent)
    : QDialog(parent, closeOnlyDialog), m_sanasto(sanasto), m_asetukset(asetukset),
      m_sanaotsikko(Luo_nimiö("Sana:", "Sanaotsikko")), m_sana(Luo_nimiö(haettava_sana, "Sana")),
      m_välilehtirivi(new QTabBar), m_näkymä(new TextView)
{
    setWindowTitle("Sanasto");
    setFixedSize(Ikkunan_koko);
    QImage tausta = kuvat.Arvottu_pinta("AukPin.KIZ");
    Säädä_vaaleutta(tausta, 0, 1, Taustan_vaalennus);
    m_tausta = stretched(tausta, Ikkunan_koko);

    // With its width hint ignored, a long word cannot claim more width than the fixed window
    // leaves it.
    m_sana->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_välilehtirivi->setExpanding(false);
    m_välilehtirivi->setDrawBase(false);
    m_välilehtirivi->setElideMode(Qt::ElideNone);
    connect(m_välilehtirivi, &QTabBar::currentChanged, this, &frmMamukirja::Näytä_välilehti);
    m_näkymä->setMode(TextView::Mode::Select);
    m_näkymä->setMargins({1152, 576, 576, 576});

    auto* sanarivi = new QHBoxLayout;
    // The plate in paintEvent reaches Laatan_reunus beyond the labels, so the row leaves that much
    // room round them and 10 pixels more below: 18 under the labels, of which the plate takes 8.
    sanarivi->setContentsMargins(Laatan_reunus + QMargins(0, 0, 0, 10));
    sanarivi->setSpacing(10);
    sanarivi->addWidget(m_sanaotsikko);
    sanarivi->addWidget(m_sana, 1);
    // The layout belongs to the dialog and makes the widgets, created without a parent, its
    // children, so they are deleted with it.
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(12, 12, 12, 12);
    asettelu->setSpacing(0);
    asettelu->addLayout(sanarivi);
    asettelu->addWidget(m_välilehtirivi);
    asettelu->addWidget(m_näkymä, 1);

    // Queued, so that the window is up with its wait text while the files are read.
    m_näkymä->document().setPlainText("Odota...\nAvataan sanastoja!");
    QMetaObject::invokeMethod(this, &frmMamukirja::Avaa_sanastot, Qt::QueuedConnection);
}

QLabel* frmMamukirja::Luo_nimiö(const QString& teksti, const QString& nimi)
{
    auto* nimiö = new QLabel(teksti);
    nimiö->setObjectName(nimi);
    nimiö->setTextFormat(Qt::PlainText);
    nimiö->setStyleSheet("font: 15.75pt Arial; color: " + Sanan_väri.name());
    auto* varjo = new QGraphicsDropShadowEffect(nimiö);
    varjo->setColor(Qt::black);
    varjo->setOffset(1);
    nimiö->setGraphicsEffect(varjo);
    return nimiö;
}

void frmMamukirja::Avaa_sanastot()
{
    const QString otsikko = windowTitle();
    // Paints at once, since the reading below runs to its end before control returns to the event
    // loop.
    repaint();
    m_sanasto.Avaa_sanastot(m_asetukset.Valinnat().Sanastokielet, [this](int prosentti) {
        setWindowTitle("Avataan sanastoja " + Muodosta_edistymispalkki(prosentti));
    });
    setWindowTitle(otsikko);
    AsetaTab();
}

void frmMamukirja::AsetaTab()
{
    const Oppilasasetukset& valinnat = m_asetukset.Valinnat();
    const auto muodosta = valinnat.Kielet_välilehdillä ? Kielten_välilehdet : Perusmuotojen_välilehdet;
    m_välilehdet = muodosta(m_sanasto, m_sana->text(), valinnat.Sanastokielet);

    // Changing the tabs would otherwise call Näytä_välilehti while the bar and m_välilehdet
    // differ: removing the last tab gives the index -1. The view is filled once, at the end.
    const QSignalBlocker vaiti(m_välilehtirivi);
    while (m_välilehtirivi->count() > 0)
        m_välilehtirivi->removeTab(0);
    // A single & in a tab's text would mark a shortcut letter and not be seen.
    for (const Sanaston_välilehti& välilehti : m_välilehdet)
        m_välilehtirivi->addTab(QString(välilehti.Otsikko).replace("&", "&&"));
    // Only language tabs have a default; otherwise the tab added first stays current.
    if (valinnat.Kielet_välilehdillä)
        m_välilehtirivi->setCurrentIndex(m_sanasto.Oletuskielen_välilehti(valinnat.Sanastokielet));
    Näytä_välilehti();
}

void frmMamukirja::Näytä_välilehti()
{
    m_näkymä->document().clear();
    // Without tabs the current index is -1; the view is then left blank.
    if (m_välilehdet.empty())
        return;
    QTextCursor kohdistin(&m_näkymä->document());
    // Every heading has a line of its own before and after it, and the translations end their line.
    for (const Sanaston_kappale& kappale : m_välilehdet[m_välilehtirivi->currentIndex()].Kappaleet) {
        kohdistin.insertText(u'\n' + kappale.Otsikko + u'\n', Kirjasin(14, QFont::Bold));
        if (!kappale.Käännökset.isEmpty())
            kohdistin.insertText(kappale.Käännökset.join(", ") + u'\n', Kirjasin(12, QFont::Normal));
    }
    m_näkymä->scrollToTop(0);
}

void frmMamukirja::paintEvent(QPaintEvent*)
{
    QPainter maalari(this);
    maalari.drawPixmap(0, 0, m_tausta);
    // The green word needs a dark plate to be legible on the light surfaces.
    maalari.setRenderHint(QPainter::Antialiasing);
    maalari.setPen(Qt::NoPen);
    maalari.setBrush(palette().windowText());
    maalari.drawRoundedRect((m_sanaotsikko->geometry() | m_sana->geometry()) + Laatan_reunus, 8, 8);
}

void frmMamukirja::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton ||
        event->modifiers() != (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return;
    if (m_sana->geometry().contains(event->pos()))
        Kysy_sana();
    else if (m_sanaotsikko->geometry().contains(event->pos()))
        Vaihda_esitystapa();
}

void frmMamukirja::Kysy_sana()
{
    // No answer and an empty one are treated alike: the word shown stays.
    if (const QString sana = askText(windowTitle(), "Anna haettava sana").value_or(""); !sana.isEmpty()) {
        m_sana->setText(sana);
        AsetaTab();
    }
}

void frmMamukirja::Vaihda_esitystapa()
{
    Oppilasasetukset valinnat = m_asetukset.Valinnat();
    valinnat.Kielet_välilehdillä = !valinnat.Kielet_välilehdillä;
    // Stored before the rebuild, as AsetaTab reads the setting afresh from m_asetukset.
    m_asetukset.Aseta_valinnat(valinnat);
    AsetaTab();
}

} // namespace orvi
