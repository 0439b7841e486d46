/*
 * Shows the final feedback or the screen help in a small window whose text is shrunk to fit
 * instead of scrolling. The content is first stored by `Aseta_palaute` or `Aseta_ohje`, with tabs
 * and buttons added as wanted. It is written into the document by `Täytä`, which runs at each
 * layout and each change of tab, since the fitting depends on the size of the text area.
 */
#include "framework/assessment/feedback_window.h"

#include "platform/richtext/rtf.h"

#include <QTabBar>

namespace orvi {

namespace {

constexpr double Leveys_näytöstä = 0.6;
constexpr double Palautteen_korkeus_näytöstä = 0.5;
constexpr double Ohjeen_korkeus_näytöstä = 0.6;
constexpr int Suurin_koko = 40;
constexpr int Tehtävän_ohjeen_suurin_koko = 32;
constexpr QMargins Reunat(28, 16, 28, 12);
constexpr QColor Vihreä(0, 128, 0);

std::vector<Tekstipala> Ohjeen_palat(QString teksti)
{
    // The "#" signs become spaces before the trimming, so those at the ends vanish too:
    // "#Valitse#sana#" gives "Valitse sana". The parameter is a copy because `replace` changes it
    // in place.
    return {{teksti.replace(u'#', u' ').trimmed()}};
}

} // namespace

frmPalaute::frmPalaute(const QString& otsikko, TellFailure ilmoita, const Palkkikuvat& kuvat, QWidget* parent)
    : Pienikkuna(otsikko, kuvat, parent), m_ilmoita(std::move(ilmoita))
{
    Teksti().setScrollable(false);
}

void frmPalaute::Aseta_palaute(std::vector<Tekstipala> palat)
{
    m_palat = std::move(palat);
    // With `Näytön_koko()` at 1920 by 1080, the feedback is 1152 by 540 and the help 1152 by 648.
    setFixedSize(qRound(Näytön_koko().width() * Leveys_näytöstä),
                 qRound(Näytön_koko().height() * Palautteen_korkeus_näytöstä));
}

void frmPalaute::Aseta_ohje(const QString& näytön_ohje)
{
    m_palat = Ohjeen_palat(näytön_ohje);
    setFixedSize(qRound(Näytön_koko().width() * Leveys_näytöstä),
                 qRound(Näytön_koko().height() * Ohjeen_korkeus_näytöstä));
}

void frmPalaute::Lisää_välilehdet(std::optional<Tehtävän_ohje> ohje, Välilehti avoin)
{
    m_tehtävän_ohje = std::move(ohje);
    m_välilehdet = new QTabBar(this);
    m_välilehdet->setExpanding(false);
    m_välilehdet->setAutoFillBackground(true);
    m_välilehdet->addTab("Näytön ohje");
    if (m_tehtävän_ohje)
        m_välilehdet->addTab("Tehtävän ohje");
    // The values of `Välilehti` serve as tab indexes, so the tabs must be added in that order. The
    // signal is connected afterwards, so that choosing the first tab to show does not write the
    // text before the window is laid out.
    m_välilehdet->setCurrentIndex(static_cast<int>(avoin));
    connect(m_välilehdet, &QTabBar::currentChanged, this, [this] { Täytä(); });
}

void frmPalaute::Lisää_kaiutin(std::function<void()> lue_ääneen)
{
    Nauha().Lisää(Kuvake::Kuuntelu, "Kuuntele ohje", std::move(lue_ääneen));
}

void frmPalaute::Lisää_tulostus(std::function<void()> tulosta)
{
    Nauha().Lisää(Kuvake::Tulostus, "Tulosta vastauksesi", std::move(tulosta));
}

void frmPalaute::Asettele(QRect alue)
{
    if (m_välilehdet) {
        m_välilehdet->setGeometry(0, 0, alue.width(), m_välilehdet->sizeHint().height());
        alue.setTop(m_välilehdet->height());
    }
    // `setTop` keeps the bottom edge, so the tab bar takes its height from the text. An area of
    // 1152 by 540 with a bar of 30 leaves 1152 by 510, and 1096 by 482 inside the margins.
    Teksti().setGeometry(alue - Reunat);
    Täytä();
}

void frmPalaute::Täytä()
{
    // The second tab exists only when `m_tehtävän_ohje` is set, so the branches below may
    // dereference it.
    if (!m_välilehdet || m_välilehdet->currentIndex() == static_cast<int>(Välilehti::Näytön_ohje))
        Kirjoita(m_palat, Suurin_koko);
    else if (m_tehtävän_ohje->Rtf.empty())
        Kirjoita(Ohjeen_palat(m_tehtävän_ohje->Teksti), Tehtävän_ohjeen_suurin_koko);
    else if (!Kirjoita_muotoiltu(*m_tehtävän_ohje))
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Queued, so that the message box opens after the layout or tab change that led
                // here has finished.
                m_ilmoita({.title = "Virhe!",
                           .text = "Ohjeen näyttäminen ei onnistunut!",
                           .doing = "Tehtävän ohje",
                           .reason = "Tehtävän ohjeen muotoiltua tekstiä ei voitu lukea.",
                           .box = Failure::Box::Warning});
            },
            Qt::QueuedConnection);
}

void frmPalaute::Kirjoita(const std::vector<Tekstipala>& palat, int suurin_koko)
{
    Teksti().document().clear();
    QTextCursor kohdistin(&Teksti().document());
    for (const Tekstipala& pala : palat) {
        // A fresh format for each piece keeps the green of one from running on into the next.
        QTextCharFormat muoto;
        if (pala.Laji == Tekstipala::Tyyli::Vihreä)
            muoto.setForeground(Vihreä);
        if (pala.Laji == Tekstipala::Tyyli::Oppikirjalinkki)
            insertField(kohdistin, pala.Teksti, linkFormat(muoto, Qt::black), FieldKind::Textbook, pala.Kohde);
        else if (pala.Laji == Tekstipala::Tyyli::Äänilinkki)
            insertField(kohdistin, pala.Teksti, linkFormat(muoto), FieldKind::Sound, pala.Kohde);
        else
            kohdistin.insertText(pala.Teksti, muoto);
    }
    Teksti().shrinkToFit(suurin_koko);
}

bool frmPalaute::Kirjoita_muotoiltu(const Tehtävän_ohje& ohje)
{
    QTextDocument& asiakirja = Teksti().document();
    asiakirja.clear();
    // Every part is checked before the first is inserted, so a bad one leaves the document empty
    // and not half written. Empty parts are allowed.
    if (std::ranges::any_of(ohje.Rtf, [](const QByteArray& osa) { return !osa.isEmpty() && !isRtf(osa); }))
        return false;
    QTextCursor kohdistin(&asiakirja);
    for (const QByteArray& osa : ohje.Rtf) {
        if (!osa.isEmpty() && !kohdistin.atStart())
            kohdistin.insertBlock({}, {});
        insertRtf(kohdistin, osa);
    }
    for (const Field& kenttä : fields(asiakirja)) {
        // With the clip "123", a field holding "Ääninumero:7" becomes "Ääninumero:123". Without a
        // common clip the fields keep their own numbers.
        if (!ohje.Ohjeleike.isEmpty() && kenttä.data.contains("ääninumero", Qt::CaseInsensitive))
            setFieldData(asiakirja, kenttä.number, Äänikenttä + ohje.Ohjeleike);
    }

    QTextCharFormat muoto;
    muoto.setFontFamilies({"Arial"});
    mergeFormat(asiakirja, 0, asiakirja.characterCount(), muoto);
    // The inner call finds the size that fits and the outer one goes two below it, but not under
    // 1: 24 becomes 22, and 2 becomes 1. The typeface is set before this, as it alters the width
    // of the text.
    Teksti().shrinkToFit(std::max(Teksti().shrinkToFit(Tehtävän_ohjeen_suurin_koko) - 2, 1));
    return true;
}

} // namespace orvi
