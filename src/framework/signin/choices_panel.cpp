/*
 * Lets the pupil choose exercise levels and picture packages, with a preview of each package.
 * Näytä fills the controls from given settings, and Valittuina reads them back into a settings
 * object. Two flags remember whether the pupil has touched the levels or the appearance, and from
 * then on Näytä leaves that half alone. Previews are decoded only while the panel is visible; a
 * request made earlier waits for showEvent.
 */
#include "framework/signin/choices_panel.h"

#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace orvi {
namespace {

constexpr QSize esikatselun_koko(160, 100);

} // namespace

QLabel* Luo_väliotsikko(const QString& teksti)
{
    auto* otsikko = new QLabel(teksti);
    otsikko->setFont(sansFont(14, true));
    return otsikko;
}

Valintapaneeli::Valintapaneeli(const mAsetukset& asetukset, mKuvaPaketti& kuvat, QWidget* parent)
    : QWidget(parent), m_asetukset(asetukset), m_kuvat(kuvat)
{
    auto* pino = new QVBoxLayout(this);
    pino->setContentsMargins({});
    pino->setSpacing(10);
    pino->addWidget(Luo_väliotsikko("Harjoitusten tasot"));
    pino->addLayout(Luo_tasot());
    pino->addSpacing(16);
    pino->addWidget(Luo_väliotsikko("Ulkoasu"));

    auto* olemukset = new QHBoxLayout;
    pino->addLayout(olemukset);
    olemukset->addLayout(Luo_olemus(Olemuslaji::Painikepalkki, "&Painikepalkki"));
    olemukset->addLayout(Luo_olemus(Olemuslaji::Valikkokuvat, "Va&likon kuvat"));
    olemukset->addLayout(Luo_olemus(Olemuslaji::Harjoitustaustat, "&Harjoitusten taustat"));

    m_vaalennus = new QCheckBox("&Vaalennetut taustat");
    // When the settings fix the lightening, the box only shows that value and cannot be changed.
    m_vaalennus->setEnabled(!asetukset.Taustavaalennus.has_value());
    // The clicked signal comes from the user and not from setChecked, so filling the box in Näytä
    // does not pass for a choice.
    connect(m_vaalennus, &QCheckBox::clicked, [this] {
        m_olemus_valittu = true;
        Näytä_esikatselut();
    });
    pino->addWidget(m_vaalennus);
    pino->addStretch();
    // The panel is not visible yet, so this fills the controls and leaves the previews waiting.
    Näytä(asetukset.Uuden_oppilaan_valinnat());
}

QLayout* Valintapaneeli::Luo_tasot()
{
    auto* rivi = new QHBoxLayout;
    for (const auto& [kirjain, nimi] : {std::pair{u'A', "&Aloittelija"}, {u'K', "&Keskitaso"}, {u'E', "&Edistynyt"}}) {
        auto* taso = new QCheckBox(nimi);
        m_tasot.emplace_back(kirjain, taso);
        rivi->addWidget(taso);
        connect(taso, &QCheckBox::clicked, [this, taso] {
            m_tasot_valittu = true;
            // Unticking the last level ticks it again, so at least one stays chosen. setChecked
            // does not send clicked, so this handler is not entered anew.
            if (Tasokirjaimet().isEmpty()) // there would be no exercises
                taso->setChecked(true);
        });
    }
    return rivi;
}

QLayout* Valintapaneeli::Luo_olemus(Olemuslaji laji, const QString& otsikko)
{
    const Olemus olemus{laji, new QComboBox, new QLabel};
    m_olemukset.push_back(olemus);
    for (const Nimetty_tiedosto& paketti : m_asetukset.Listaa_olemuspaketit(laji))
        olemus.lista->addItem(paketti.Nimi, paketti.Tiedosto);
    olemus.lista->setFixedWidth(esikatselun_koko.width());
    olemus.esikatselu->setFixedSize(esikatselun_koko);
    // Sent for the user's choice only, even when the same entry is picked again; setCurrentIndex
    // in Näytä does not trigger it.
    connect(olemus.lista, &QComboBox::activated, [this] {
        m_olemus_valittu = true;
        Näytä_esikatselut();
    });

    auto* nimi = new QLabel(otsikko);
    // The buddy makes the & shortcut in the label move the focus to the list.
    nimi->setBuddy(olemus.lista);
    auto* pino = new QVBoxLayout;
    pino->setSpacing(6);
    for (QWidget* osa : std::initializer_list<QWidget*>{nimi, olemus.esikatselu, olemus.lista})
        pino->addWidget(osa);
    return pino;
}

void Valintapaneeli::Näytä(const Oppilasasetukset& valinnat)
{
    if (!m_tasot_valittu)
        for (const auto& [kirjain, taso] : m_tasot)
            taso->setChecked(Tunnetut_tasot(valinnat.Tasokirjaimet).contains(kirjain));
    if (m_olemus_valittu)
        return;
    // findData gives -1 for a package that is not in the list, and max turns that into the first
    // entry.
    for (const Olemus& olemus : m_olemukset)
        olemus.lista->setCurrentIndex(std::max(olemus.lista->findData(valinnat.*Olemusvalinta(olemus.laji)), 0));
    m_vaalennus->setChecked(m_asetukset.Taustavaalennus.value_or(valinnat.Taustojen_vaalennus));
    Näytä_esikatselut();
}

void Valintapaneeli::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Decoded once the form is on the screen: the pupil can begin typing a frame sooner.
    if (m_esikatselut_odottavat)
        QMetaObject::invokeMethod(
            this, [this] { Näytä_esikatselut(); }, Qt::QueuedConnection);
}

void Valintapaneeli::Näytä_esikatselut()
{
    // Set while the panel is hidden and cleared by the first call after it is shown, so a later
    // showing does not decode the pictures again without need.
    m_esikatselut_odottavat = !isVisible();
    if (m_esikatselut_odottavat)
        return;
    static const QString& esikatselu = *new QString("esikatselu.jpg");
    std::vector<std::pair<QString, mKuvaPaketti::Jäsen>> kuvat;
    for (const Olemus& olemus : m_olemukset) {
        const QString paketti = olemus.lista->currentData().toString();
        // A package without a preview picture of that name is shown by its member 0.
        kuvat.emplace_back(paketti, m_kuvat.Onko_kuvaa(paketti, esikatselu) ? mKuvaPaketti::Jäsen(esikatselu)
                                                                            : mKuvaPaketti::Jäsen(0));
    }
    // Asked for in device pixels: at a ratio of 2 the pictures are 320 by 200, which keeps them
    // sharp. The loop below pairs results with m_olemukset by index, so the requests must be in
    // the same order.
    std::vector<QImage> esikatselut = m_kuvat.Keskiosat(kuvat, esikatselun_koko * devicePixelRatio());
    for (size_t i = 0; i < m_olemukset.size(); ++i) {
        const Olemus& olemus = m_olemukset[i];
        // The lightening concerns exercise backgrounds alone, so the other two previews stay as
        // they are.
        if (olemus.laji == Olemuslaji::Harjoitustaustat && m_vaalennus->isChecked())
            Säädä_vaaleutta(esikatselut[i], 0, 1, 0.6);
        olemus.esikatselu->setPixmap(stretched(esikatselut[i], esikatselun_koko));
    }
}

QString Valintapaneeli::Tasokirjaimet() const
{
    QString kirjaimet;
    for (const auto& [kirjain, taso] : m_tasot)
        if (taso->isChecked())
            kirjaimet += kirjain;
    return kirjaimet;
}

// Works on its own copy of the settings: fields that the panel has no control for come back
// unchanged.
Oppilasasetukset Valintapaneeli::Valittuina(Oppilasasetukset valinnat) const
{
    valinnat.Tasokirjaimet = Tunnetut_tasot(Tasokirjaimet());
    valinnat.Taustojen_vaalennus = m_vaalennus->isChecked();
    for (const Olemus& olemus : m_olemukset)
        valinnat.*Olemusvalinta(olemus.laji) = olemus.lista->currentData().toString();
    return valinnat;
}

} // namespace orvi
