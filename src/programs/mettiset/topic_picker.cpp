#include "programs/mettiset/topic_picker.h"

#include "platform/base/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"

#include <QPainter>

namespace orvi {
namespace {

const QColor Paperi(0xFF, 0xFF, 0xE0);
const QColor Muste(0x1F, 0x2A, 0x44);

/// The picker's last group is a dummy that is never shown.
int Näytettäviä(const std::vector<Aihepiiri>& aihepiirit)
{
    return std::max(0, sizeOf(aihepiirit) - 1);
}

void Pue_tekstinapiksi(Näppäin& nappi, const QString& teksti)
{
    auto& o = nappi.Muokkaa();
    nappi.HaeTopKuva({"pin.kiz", 2, {}, 1});
    o.TopPicture = true;
    o.toptext = teksti;
    o.toptextFontSize = nappi.TopTextFontMax(teksti, 8, 40);
    nappi.settoptextToCenter();
    nappi.RefreshTopPicture();
}

} // namespace

Aihepiirisivu::Aihepiirisivu(Kuvanlataaja lataaja, Aihevalinta& valinta, const std::vector<Aihepiiri>& aihepiirit,
                             QWidget* parent, TextMeasurer mittaa)
    : QWidget(parent), m_lataaja(std::move(lataaja)), m_mittaa(mittaa), m_valinta(valinta), m_aihepiirit(aihepiirit),
      m_otsikko(this, mittaa), m_hyväksy(m_lataaja, this, mittaa)
{
    for (int aihe = 0; aihe < Näytettäviä(aihepiirit); ++aihe) {
        auto& nappi = m_pääaiheet.emplace_back(std::make_unique<Näppäin>(m_lataaja, this, mittaa));
        m_yhteydet.push_back(nappi->MouseUp.connect([this, aihe](const Hiiren_tila&) { Avaa_pääaihepiiri(aihe); }));
    }
    m_yhteydet.push_back(m_otsikko.ButtonMouseUp.connect([this](const Hiiren_tila&) {
        m_valinta.Peru();
        Näytä_pääaihepiirit();
        Valinta_peruttu();
    }));
    m_yhteydet.push_back(m_hyväksy.MouseUp.connect([this](const Hiiren_tila&) {
        if (!m_valinta.Hyväksy())
            return showInformation("Aihepiirit", Ei_ala_aihepiirejä);
        Näytä_pääaihepiirit();
        Valinta_hyväksytty();
    }));
    m_otsikko.setToolTippi("Palaa aihepiirivalikkoon");
    Näytä_pääaihepiirit();
}

void Aihepiirisivu::Näytä_pääaihepiirit()
{
    m_otsikko.hide();
    m_hyväksy.hide();
    m_merkkien_yhteydet.clear();
    m_merkit.clear();
    for (auto& nappi : m_pääaiheet)
        nappi->show();
    Asettele();
}

void Aihepiirisivu::Avaa_pääaihepiiri(int aihe)
{
    m_valinta.Avaa_pääaihepiiri(aihe);
    const auto& ala_aiheet = m_aihepiirit.at(aihe).Ala_aihepiirit;
    m_merkkien_yhteydet.clear();
    m_merkit.clear();
    for (int ala = 0; ala < sizeOf(ala_aiheet); ++ala) {
        auto& merkki = m_merkit.emplace_back(std::make_unique<CheckBox>(this));
        merkki->setArvo(m_valinta.Merkitty(ala) ? 1 : 0);
        m_merkkien_yhteydet.push_back(merkki->Click.connect([this, ala] { m_valinta.Vaihda_merkintä(ala); }));
        merkki->show();
    }
    for (auto& nappi : m_pääaiheet)
        nappi->hide();
    m_otsikko.setCaptionText("Pääaihepiiri: " + m_aihepiirit.at(aihe).Teksti.trimmed() +
                             " - Vihreät ovat valittuja aihepiirejä");
    m_otsikko.show();
    m_hyväksy.show();
    Asettele();
    Pääaihepiiri_avattu(aihe);
}

void Aihepiirisivu::resizeEvent(QResizeEvent*)
{
    Asettele();
}

QRect Aihepiirisivu::Alaluettelo() const
{
    return QRect(roundToEven(0.25 * width()), roundToEven(0.08 * height()), roundToEven(0.5 * width()),
                 roundToEven(0.84 * height()));
}

void Aihepiirisivu::Asettele()
{
    // The main topics in two columns.
    const int rivejä = std::max(1, (sizeOf(m_pääaiheet) + 1) / 2);
    const int korkeus = std::min(roundToEven(0.8 * height() / rivejä), roundToEven(0.14 * height()));
    const int leveys = roundToEven(0.36 * width());
    for (int aihe = 0; aihe < sizeOf(m_pääaiheet); ++aihe) {
        const int sarake = aihe % 2, rivi = aihe / 2;
        m_pääaiheet[aihe]->setGeometry(roundToEven((0.1 + 0.44 * sarake) * width()),
                                       roundToEven(0.1 * height()) + rivi * roundToEven(1.2 * korkeus), leveys,
                                       korkeus);
        Pue_tekstinapiksi(*m_pääaiheet[aihe], m_aihepiirit.at(aihe).Teksti.trimmed());
    }
    const QRect lista = Alaluettelo();
    const int palkki = roundToEven(0.08 * lista.height());
    m_otsikko.setGeometry(lista.left(), lista.top(), lista.width(), palkki);
    const int rivi = std::min(roundToEven(0.09 * lista.height()), palkki);
    for (int ala = 0; ala < sizeOf(m_merkit); ++ala)
        m_merkit[ala]->setGeometry(lista.left() + rivi / 2,
                                   lista.top() + palkki + rivi / 2 + ala * roundToEven(1.3 * rivi), rivi, rivi);
    m_hyväksy.setGeometry(lista.left() + lista.width() / 4, lista.bottom() - roundToEven(1.6 * rivi), lista.width() / 2,
                          roundToEven(1.3 * rivi));
    Pue_tekstinapiksi(m_hyväksy, "Hyväksy");
    update();
}

void Aihepiirisivu::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    piirtäjä.fillRect(rect(), QColor(0xE8, 0xF4, 0xE0));
    if (!m_otsikko.isVisible())
        return;
    const QRect lista = Alaluettelo();
    piirtäjä.fillRect(lista, Paperi);
    const auto& avoin = m_aihepiirit.at(*m_valinta.Avoin()).Ala_aihepiirit;
    piirtäjä.setPen(Muste);
    for (int ala = 0; ala < sizeOf(m_merkit) && ala < sizeOf(avoin); ++ala) {
        const QRect merkki = m_merkit[ala]->geometry();
        piirtäjä.setFont(sansFont(std::max(8, int(merkki.height() * 0.45))));
        piirtäjä.drawText(
            QRect(merkki.right() + merkki.width() / 2, merkki.top(), lista.right() - merkki.right(), merkki.height()),
            Qt::AlignLeft | Qt::AlignVCenter, avoin[ala].Teksti.trimmed());
    }
}

} // namespace orvi
