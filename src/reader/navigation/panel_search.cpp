#include "reader/navigation/navigation_panel.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/document.h"
#include "platform/richtext/text_view.h"
#include "reader/content/book.h"
#include "reader/content/tabs.h"
#include "reader/navigation/option_box.h"
#include "reader/navigation/panel_roles.h"
#include "reader/navigation/search_words.h"
#include "reader/services/messages.h"
#include "reader/services/resource_texts.h"
#include "reader/services/state_file.h"

#include <QApplication>

namespace orvi {
namespace {

using namespace paneeli;
constexpr qsizetype Haun_viipale = 200'000; ///< characters a timer tick

} // namespace

// -- searching ---------------------------------------------------------------------------------------------------

void frmNavigointi::Valitse_laajuus(bool koko_kirjasta)
{
    m_ehdot.Koko_kirjasta = koko_kirjasta;
    m_ruudut["Pic_Tab_MistäHaetaan1"]->valittu = !koko_kirjasta;
    m_ruudut["Pic_Tab_MistäHaetaan2"]->valittu = koko_kirjasta;
    m_ruudut["Pic_Tab_MistäHaetaan1"]->update();
    m_ruudut["Pic_Tab_MistäHaetaan2"]->update();
}

void frmNavigointi::Vaihda_kirjainkoko()
{
    m_ehdot.Sama_kirjainkoko = !m_ehdot.Sama_kirjainkoko;
    m_ruudut["Pic_Tab_Kirjainkoko"]->valittu = m_ehdot.Sama_kirjainkoko;
    m_ruudut["Pic_Tab_Kirjainkoko"]->update();
}

void frmNavigointi::Vaihda_kokonaiset_sanat()
{
    m_ehdot.Kokonaiset_sanat = !m_ehdot.Kokonaiset_sanat;
    m_ruudut["Pic_Tab_VainKokoSanat"]->valittu = m_ehdot.Kokonaiset_sanat;
    m_ruudut["Pic_Tab_VainKokoSanat"]->update();
}

void frmNavigointi::Aseta_valinnat_käyttöön(bool käytössä)
{
    for (auto& [nimi, ruutu] : m_ruudut)
        ruutu->setEnabled(käytössä);
    for (auto& [nimi, nimike] : m_nimikkeet)
        nimike->setEnabled(käytössä);
}

void frmNavigointi::Aseta_koko_kirja(std::optional<Koko_kirja> kirja)
{
    Keskeytä_haku();
    m_koko_kirja = std::move(kirja);
}

void frmNavigointi::Etsi(const QString& teksti, bool koko_kirjasta)
{
    Keskeytä_haku(); // a search that was running ends first, keeping what it found
    m_hakulaatikko->setText(Korvaa_lainausmerkit(teksti).left(Hakulaatikon_pituus));
    Valitse_laajuus(koko_kirjasta);
    Btn_Etsi_Click();
}

void frmNavigointi::Btn_Etsi_Click()
{
    if (Haku_käynnissä() || trimBlanks(m_hakulaatikko->text()).isEmpty())
        return;
    const QString laatikko = m_hakulaatikko->text();
    if (!m_ehdot.Koko_kirjasta) {
        TextView* teksti = m_ikkuna.Aktiivinen_teksti();
        if (!m_ikkuna.Näkymä().Pykälä_auki() || !teksti) {
            m_ilmoitukset.Näytä_viesti(Lataa_resurssiteksti(Resurssiteksti::Toimintoa_ei_voi_suorittaa),
                                       Lataa_resurssiteksti(Resurssiteksti::Siirry_ensin_pykälään), Viestikuvake::Tieto,
                                       Viestipainikkeet::OK);
            return;
        }
        const QStringList sanat = Hakusanat(laatikko, false);
        m_kirjan_tulokset = false;
        m_haettu = true;
        m_haettu_pykälä = m_ikkuna.Näkymä().Pykälä;
        m_osumat = Etsi_pykälästä(Hakuteksti(documentText(teksti->document())), sanat, m_ehdot);
        Täytä_haku();
        if (m_osumat.empty())
            m_ilmoitukset.Näytä_viesti("Etsi", Ei_löytynyt(sanat), Viestikuvake::Tieto, Viestipainikkeet::OK);
        return;
    }
    if (!m_koko_kirja) {
        m_ilmoitukset.Näytä_viesti(
            "Virhe!", "Etsintää ei voi suorittaa koko kirjasta, koska koko kirjan lukeminen ei ole onnistunut!",
            Viestikuvake::Huomio, Viestipainikkeet::OK);
        return;
    }
    m_kirjan_tulokset = true;
    m_haettu = true;
    m_haettu_pykälä.clear();
    m_osumat.clear();
    Täytä_haku();
    m_kirjahaku = std::make_unique<Kirjahaku>(*m_koko_kirja, Hakusanat(laatikko, true), m_ehdot);
    Aseta_valinnat_käyttöön(false);
    m_edistyminen->setRange(0, int(m_koko_kirja->Teksti.size()));
    m_edistyminen->setValue(0);
    m_edistyminen->setGeometry(m_hakulaatikko->geometry());
    if (m_sivu == Paneelin_sivu::Etsi) {
        m_hakulaatikko->hide();
        m_edistyminen->show();
        Aseta_otsikko(Haun_otsikko(m_kirjahaku->Nykyinen_sana()));
    }
    qApp->installEventFilter(this);
    m_hakuajastin.start();
}

void frmNavigointi::Kirjahaun_askel()
{
    if (!m_kirjahaku)
        return;
    const int ennen = m_kirjahaku->Määrä();
    const bool kesken = m_kirjahaku->Jatka(Haun_viipale);
    if (m_kirjahaku->Määrä() != ennen) {
        m_osumat = m_kirjahaku->Osumat();
        Täytä_haku();
    }
    m_edistyminen->setValue(int(m_kirjahaku->Edistyminen()));
    if (kesken) {
        if (m_sivu == Paneelin_sivu::Etsi)
            Aseta_otsikko(Haun_otsikko(m_kirjahaku->Nykyinen_sana()));
        return;
    }
    Haku_päättyi(false);
}

void frmNavigointi::Keskeytä_haku()
{
    if (Haku_käynnissä())
        Haku_päättyi(true);
}

void frmNavigointi::Haku_päättyi(bool keskeytetty)
{
    m_hakuajastin.stop();
    qApp->removeEventFilter(this);
    const QStringList sanat = m_kirjahaku->Sanat();
    m_osumat = m_kirjahaku->Osumat();
    m_kirjahaku.reset();
    Täytä_haku();
    Aseta_valinnat_käyttöön(true);
    m_edistyminen->hide();
    m_hakulaatikko->setVisible(m_sivu == Paneelin_sivu::Etsi);
    if (m_sivu == Paneelin_sivu::Etsi || keskeytetty)
        Aseta_otsikko(Navigointisivut()[int(m_sivu) - 1].Otsikko);
    if (!keskeytetty && m_osumat.empty())
        m_ilmoitukset.Näytä_viesti("Etsi", Ei_löytynyt(sanat), Viestikuvake::Tieto, Viestipainikkeet::OK);
}

} // namespace orvi
