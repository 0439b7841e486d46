/*
 * Builds the settings dialog around m_valinnat, a working copy of the pupil's choices. The
 * controls start from that copy and write changes back to it through their signals, so the
 * settings in use stay as they are meanwhile. Ota_käyttöön, run by OK and the apply button, hands
 * the copy over and saves it; cancelling drops whatever has not been applied. Controls are filled
 * before their signals are connected, because filling them would otherwise overwrite the copy.
 */
#include "framework/common/settings_dialog.h"

#include "platform/base/package.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace orvi {
namespace {

using Tiedostot = std::vector<std::pair<QString, QString>>;

// The name becomes the text shown in the list and the file becomes the value stored in the pupil's
// choices.
Tiedostot Vaihtoehdoiksi(const std::vector<Nimetty_tiedosto>& tiedostot)
{
    Tiedostot lista;
    for (const Nimetty_tiedosto& tiedosto : tiedostot)
        lista.emplace_back(tiedosto.Nimi, tiedosto.Tiedosto);
    return lista;
}

Tiedostot Valikkokuvat(const mAsetukset& asetukset)
{
    Tiedostot kuvat;
    try {
        const Ohjelmapaketti paketti(asetukset.Olemuspaketti(Olemuslaji::Valikkokuvat));
        for (const QString& jäsen : paketti.names())
            if (jäsen.endsWith(u".jpg", Qt::CaseInsensitive) && jäsen.toLower() != u"esikatselu.jpg" &&
                !jäsen.contains(u"@2x"))
                kuvat.emplace_back(jäsen.chopped(4), jäsen.chopped(4));
    } catch (const FileError& virhe) {
        qWarning() << virhe.what();
    }
    return kuvat;
}

// The returned reference outlives this call because the tab widget takes ownership of the page and
// the page owns its layout.
QFormLayout& Lisää_sivu(QTabWidget& välilehdet, const QString& nimi)
{
    auto* sivu = new QWidget;
    auto* lomake = new QFormLayout(sivu);
    lomake->setContentsMargins(22, 20, 22, 20);
    lomake->setHorizontalSpacing(18);
    lomake->setVerticalSpacing(10);
    välilehdet.addTab(sivu, nimi);
    return *lomake;
}

/// The word book's selection string from the ticked languages and the default one.
QString Kielivalinta(QString valinta, const QListWidget& lista, const QComboBox& oletus)
{
    // Each language has the character at its number less one: '0' is off, '1' on and '2' the
    // default. Characters of languages that are not listed keep their value. Rows can be compared
    // with the default's index because Luo_sanasto fills the list and the combo box in the same
    // order.
    for (int rivi = 0; rivi < lista.count(); ++rivi) {
        const int paikka = lista.item(rivi)->data(Qt::UserRole).toInt() - 1;
        // Padding makes the position exist before it is written and never shortens a longer
        // string. With "1" and a ticked default language numbered 3, paikka is 2, the string grows
        // to "111" and ends as "112".
        valinta = valinta.leftJustified(paikka + 1, u'1');
        const bool käytössä = lista.item(rivi)->checkState() == Qt::Checked;
        // The tick is tested before the default, so an unticked language is '0' even when the
        // combo box points at it.
        valinta[paikka] = !käytössä ? u'0' : rivi == oletus.currentIndex() ? u'2' : u'1';
    }
    return valinta;
}

} // namespace

frmAsetukset::frmAsetukset(mAsetukset& asetukset, mOppilastiedot& oppilas, const std::vector<Sanastokieli>& kielet,
                           QWidget* parent)
    : QDialog(parent), m_asetukset(asetukset), m_oppilas(oppilas), m_valinnat(asetukset.Valinnat())
{
    setWindowTitle("Asetukset");
    auto* välilehdet = new QTabWidget;
    välilehdet->setMinimumWidth(480);
    Luo_yleiset(Lisää_sivu(*välilehdet, "&Yleiset"));
    Luo_harjoitukset(Lisää_sivu(*välilehdet, "&Harjoitukset"));
    Luo_päävalikko(Lisää_sivu(*välilehdet, "&Päävalikko"));
    if (!kielet.empty())
        Luo_sanasto(Lisää_sivu(*välilehdet, "&Sanasto"), kielet);

    auto* painikkeet = new QDialogButtonBox;
    painikkeet->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    painikkeet->addButton("Peruuta", QDialogButtonBox::RejectRole);
    QPushButton* käytä = painikkeet->addButton("&Käytä", QDialogButtonBox::ApplyRole);
    // Otherwise the button would become the default while it has the focus, and Enter would apply
    // instead of pressing OK.
    käytä->setAutoDefault(false);
    connect(käytä, &QPushButton::clicked, [this] { Ota_käyttöön(); });
    connect(painikkeet, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(painikkeet, &QDialogButtonBox::accepted, [this] {
        Ota_käyttöön();
        accept();
    });

    auto* pino = new QVBoxLayout(this);
    // Holds the dialog at the size its contents ask for, so it cannot be resized by hand.
    pino->setSizeConstraint(QLayout::SetFixedSize);
    pino->setContentsMargins(18, 18, 18, 16);
    pino->setSpacing(14);
    pino->addWidget(välilehdet);
    pino->addWidget(painikkeet);
}

void frmAsetukset::Luo_yleiset(QFormLayout& sivu)
{
    Lisää_kytkin(sivu, "Äänet käytössä", &Oppilasasetukset::Äänet_käytössä);
    Lisää_kytkin(sivu, "Palauteäänet", &Oppilasasetukset::Palauteäänet);
    Lisää_kytkin(sivu, "Näytä painikevihjeet", &Oppilasasetukset::Painikevihjeet_käytössä);
    Lisää_kytkin(sivu, "Näytä tilarivi", &Oppilasasetukset::Tilarivin_näyttö);
    // The switch is greyed when Taustavaalennus holds a value, but still shows the pupil's own
    // choice.
    Lisää_kytkin(sivu, "Käytä vaalennettuja taustakuvia", &Oppilasasetukset::Taustojen_vaalennus)
        ->setEnabled(!m_asetukset.Taustavaalennus.has_value());
}

void frmAsetukset::Luo_harjoitukset(QFormLayout& sivu)
{
    // The order follows Qt::CheckState, where unchecked is 0, partially checked 1 and checked 2,
    // so an index here serves as a state and the other way round. Reordering the array would
    // change what the box means.
    static constexpr std::array Tilat{Numerointi::Pois, Numerointi::Harjoituksen_mukaan, Numerointi::Päällä};
    auto* numerointi = new QCheckBox("Numeroi tehtäväkohta");
    numerointi->setToolTip("Kun ruutu on harmaa, harjoitus itse päättää numeroinnista.");
    numerointi->setTristate();
    // Harjoituksen_mukaan is at index 1 and gives the grey box. A value not in the array gives
    // index 3, which the remainder turns into 0, unchecked.
    numerointi->setCheckState(
        static_cast<Qt::CheckState>((std::ranges::find(Tilat, m_valinnat.Numeroi_tehtäväkohdat) - Tilat.begin()) % 3));
    connect(numerointi, &QCheckBox::stateChanged,
            [this](int tila) { m_valinnat.Numeroi_tehtäväkohdat = Tilat.at(tila); });
    sivu.addRow(numerointi);

    Lisää_kytkin(sivu, "Vihje keskellä", &Oppilasasetukset::Vihje_keskellä);
    Lisää_kytkin(sivu, "Tehtäväsarake vasemmalla", &Oppilasasetukset::Tehtäväsarake_vasemmalla);
    Lisää_kytkin(sivu, "Kuuntele vastaus", &Oppilasasetukset::Kuuntele_vastaus);
    Lisää_kytkin(sivu, "Kuuntele konteksti", &Oppilasasetukset::Kuuntele_konteksti);
}

void frmAsetukset::Luo_päävalikko(QFormLayout& sivu)
{
    Lisää_lista(sivu, "Tyyli", &Oppilasasetukset::Valikkotyyli, Vaihtoehdoiksi(m_asetukset.Listaa_valikkotyylit()));
    Lisää_lista(sivu, "Taustakuva", &Oppilasasetukset::Valikkokuva, Valikkokuvat(m_asetukset));
    Lisää_lista(sivu, "Valikkojen sijoittelu", &Oppilasasetukset::Valikkojen_sijoittelu,
                {{"Rinnakkain", Valikkosijoittelu::Rinnakkain}, {"Limittäin", Valikkosijoittelu::Limittäin}});
    Lisää_lista(
        sivu, "Tekstin koko", &Oppilasasetukset::Fontin_sovitustapa,
        {{"Pieni", Fonttisovitus::Pieni}, {"Normaali", Fonttisovitus::Normaali}, {"Suuri", Fonttisovitus::Suuri}});
    const QComboBox* tulos = Lisää_lista(sivu, "Tuloksen esitystapa", &Oppilasasetukset::Tuloksen_esitystapa,
                                         {{"Ei mitään", Tulostapa::Ei_näytetä},
                                          {"Prosentti", Tulostapa::Prosentti},
                                          {"Numero", Tulostapa::Luku},
                                          {"Palkki", Tulostapa::Palkki},
                                          {"Arvosana", Tulostapa::Arvosana}});
    QComboBox* asteikko = Lisää_lista(sivu, "Arvosteluasteikko", &Oppilasasetukset::Arvosteluasteikko,
                                      Vaihtoehdoiksi(m_asetukset.Listaa_arvosteluasteikot()));
    // Reads the working copy, not the combo box. That works because Lisää_lista connected its own
    // handler first and Qt calls handlers in the order of connection, so the copy already holds
    // the new choice.
    const auto salli_asteikko = [this, asteikko] {
        asteikko->setEnabled(m_valinnat.Tuloksen_esitystapa == Tulostapa::Arvosana);
    };
    connect(tulos, &QComboBox::currentIndexChanged, salli_asteikko);
    // No signal has come yet, so the scale's initial state has to be set by hand.
    salli_asteikko();

    Lisää_kytkin(sivu, "Sulje alavalikot", &Oppilasasetukset::Alavalikot_suljetaan);
    Lisää_kytkin(sivu, "Numeroi rivit", &Oppilasasetukset::Rivien_numerointi);
    Lisää_kytkin(sivu, "Liukuvärjää rivit", &Oppilasasetukset::Rivien_liukuvärjäys);
}

void frmAsetukset::Luo_sanasto(QFormLayout& sivu, const std::vector<Sanastokieli>& kielet)
{
    Lisää_kytkin(sivu, "Sanasto käytössä", &Oppilasasetukset::Sanasto_käytössä);
    auto* lista = new QListWidget;
    auto* oletus = new QComboBox;
    lista->setMaximumHeight(140);
    for (const Sanastokieli& kieli : kielet) {
        // A language past the end of the string yields neither "0" nor "2" and so counts as
        // ticked, which agrees with the '1' that Kielivalinta pads with. If no language has "2",
        // the first one stays selected as the default.
        const QString tila = m_valinnat.Sanastokielet.mid(kieli.Numero - 1, 1);
        auto* rivi = new QListWidgetItem(kieli.Nimi, lista);
        rivi->setData(Qt::UserRole, kieli.Numero);
        rivi->setCheckState(tila == u"0" ? Qt::Unchecked : Qt::Checked);
        oletus->addItem(kieli.Nimi);
        if (tila == u"2")
            oletus->setCurrentIndex(oletus->count() - 1);
    }
    // The pointers are captured by value, since the local variables are gone when the signals
    // arrive.
    const auto päivitä = [=, this] {
        m_valinnat.Sanastokielet = Kielivalinta(m_valinnat.Sanastokielet, *lista, *oletus);
    };
    connect(lista, &QListWidget::itemChanged, päivitä);
    connect(oletus, &QComboBox::currentIndexChanged, [=](int rivi) {
        // A default language must be in use, so choosing it ticks it. If it was ticked already,
        // the list sends no itemChanged, hence the explicit update that follows.
        lista->item(rivi)->setCheckState(Qt::Checked);
        päivitä();
    });
    sivu.addRow("Kielet", lista);
    sivu.addRow("Oletuskieli", oletus);

    QComboBox* tapa = Lisää_lista(sivu, "Kielten esitystapa", &Oppilasasetukset::Kielet_välilehdillä,
                                  {{"Välilehdillä", true}, {"Luettelona", false}});
    // The tooltips go by position and must follow the order of the two choices above.
    tapa->setItemData(0, "Kielet eri välilehdillä", Qt::ToolTipRole);
    tapa->setItemData(1, "Sanat sanaluokittain eri välilehdillä", Qt::ToolTipRole);
}

// The member pointer names the choice that the box shows and writes. The box is returned so that
// the caller can adjust it further, as Luo_yleiset does.
QCheckBox* frmAsetukset::Lisää_kytkin(QFormLayout& sivu, const QString& nimi, bool Oppilasasetukset::*valinta)
{
    auto* kytkin = new QCheckBox(nimi);
    kytkin->setChecked(m_valinnat.*valinta);
    connect(kytkin, &QCheckBox::toggled, [this, valinta](bool päällä) { m_valinnat.*valinta = päällä; });
    sivu.addRow(kytkin);
    return kytkin;
}

// T is deduced from the member pointer, since a braced list of choices cannot supply it. A stored
// value that matches no choice stays in the working copy until the pupil picks another entry.
template <typename T>
QComboBox* frmAsetukset::Lisää_lista(QFormLayout& sivu, const QString& nimi, T Oppilasasetukset::*valinta,
                                     const Vaihtoehdot<T>& vaihtoehdot)
{
    auto* lista = new QComboBox;
    lista->setObjectName(nimi);
    for (const auto& [teksti, arvo] : vaihtoehdot) {
        lista->addItem(teksti);
        if (arvo == m_valinnat.*valinta)
            lista->setCurrentIndex(lista->count() - 1);
    }
    // Connected only now, because adding the first item already changes the index from -1 to 0.
    // The choices are copied into the handler, as callers pass temporaries.
    connect(lista, &QComboBox::currentIndexChanged,
            [this, valinta, vaihtoehdot](int rivi) { m_valinnat.*valinta = vaihtoehdot.at(rivi).second; });
    sivu.addRow(nimi, lista);
    return lista;
}

void frmAsetukset::Ota_käyttöön()
{
    // The choices must be set first, because the save is handed nothing and would otherwise miss
    // them.
    m_asetukset.Aseta_valinnat(m_valinnat);
    m_oppilas.Tallenna_oppilastiedot();
}

} // namespace orvi
