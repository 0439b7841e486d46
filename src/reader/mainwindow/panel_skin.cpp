#include "reader/mainwindow/panel_skin.h"

#include "platform/base/text.h"
#include "platform/ui/units.h"
#include "reader/mainwindow/regions.h"

#include <QFontDatabase>

namespace orvi {
namespace {

const QString Lomakkeen_nimi = "frmNavigointi";
const QString Taustan_nimi = "Pic_TabLoota";

/// The panel's buttons, whose looks are cut from the background's pictures.
const char* const Napit[] = {"Pic_Tab_Nappi1", "Pic_Tab_Nappi2", "Pic_Tab_Nappi3", "Pic_Tab_Nappi4",
                             "Pic_Tab_Nappi5", "Pic_Tab_Menu",   "Pic_Tab_Exit",   "Pic_Tab_Koko"};
const char* const Valintaruudut[] = {"Pic_Tab_Kirjainkoko", "Pic_Tab_VainKokoSanat", "Pic_Tab_MistäHaetaan1",
                                     "Pic_Tab_MistäHaetaan2"};
const char* const Nimikkeet[] = {"Lbl_Tab_Otsikko", "lblSamaKirjainkoko", "lblKokonaisetSanat", "lblVainTästäPykälästä",
                                 "lblKokoKirjasta"};
const char* const Kentät[] = {"TV_sisällys", "TV_etsi", "TV_omakokoelma", "TV_muistilaput",
                              "TV_historia", "TB_Etsi", "Btn_Etsi",       "ProgressBAR"};

/// The controls whose places the panel takes from the skin.
const char* const Sijoitettavat[] = {"Lbl_Tab_Otsikko",
                                     "TV_sisällys",
                                     "TV_etsi",
                                     "TV_omakokoelma",
                                     "TV_muistilaput",
                                     "TV_historia",
                                     "TB_Etsi",
                                     "Pic_Tab_Kirjainkoko",
                                     "Pic_Tab_VainKokoSanat",
                                     "Pic_Tab_MistäHaetaan1",
                                     "Pic_Tab_MistäHaetaan2",
                                     "lblSamaKirjainkoko",
                                     "lblKokonaisetSanat",
                                     "lblVainTästäPykälästä",
                                     "lblKokoKirjasta",
                                     "Pic_Tab_Nappi1",
                                     "Pic_Tab_Nappi2",
                                     "Pic_Tab_Nappi3",
                                     "Pic_Tab_Nappi4",
                                     "Pic_Tab_Nappi5",
                                     "Pic_Tab_Menu",
                                     "Pic_Tab_Exit",
                                     "Pic_Tab_Koko"};

/// The background stretched over the panel of `koko` (at the screen's pixel ratio `suhde`), and each button's normal
/// and pressed looks: what lies under it in the background's two pictures.
void Leikkaa_taustasta(Paneelin_olemus& olemus, const std::array<QImage, 3>& kuvat, QSize koko, qreal suhde)
{
    std::array<QImage, 2> venytetyt;
    for (int i = 0; i < 2; ++i)
        if (!kuvat[i].isNull())
            venytetyt[i] = kuvat[i].scaled(koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QSize pikseleinä = koko * suhde;
    olemus.Tausta = pikseleinä == koko ? venytetyt[0]
                                       : kuvat[0].scaled(pikseleinä, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const char* nimi : Napit) {
        const auto paikka = olemus.Paikat.find(QString::fromUtf8(nimi));
        if (paikka == olemus.Paikat.end() || venytetyt[0].isNull())
            continue;
        olemus.Napit[paikka->first] = {venytetyt[0].copy(paikka->second),
                                       venytetyt[1].isNull() ? QImage() : venytetyt[1].copy(paikka->second)};
    }
}

} // namespace

/// One control of the panel, or the panel itself: it keeps what the skin set until the pass ends.
class Paneelin_olemuskohde::Kontrolli : public Olemuskontrolli {
public:
    Kontrolli(frmNavigointi& paneeli, QString nimi, Olemuskontrollin_laji laji)
        : m_paneeli(paneeli), m_nimi(std::move(nimi)), m_laji(laji)
    {
        if (const auto nimike = m_paneeli.Nimike(m_nimi))
            fontti = nimike->second;
    }

    bool Lomake() const { return m_nimi == Lomakkeen_nimi; }

    Olemuskontrollin_laji Laji() const override { return m_laji; }
    QRectF Sijainti() const override
    {
        if (!Lomake())
            return paikka.value_or(QRectF());
        const QRect g = m_paneeli.geometry();
        return {double(toTwips(g.x())), double(toTwips(g.y())), double(toTwips(g.width())),
                double(toTwips(g.height()))};
    }
    void Aseta_sijainti(const QRectF& twipit) override
    {
        if (!Lomake()) {
            paikka = twipit;
            return;
        }
        // The panel's own place and size take effect at once: its controls are measured against them.
        const QRect uusi = toPixels(twipit);
        if (uusi.size() != m_paneeli.size() && uusi.width() > 0 && uusi.height() > 0)
            m_paneeli.resize(uusi.size());
        if (uusi.topLeft() != m_paneeli.pos())
            m_paneeli.move(uusi.topLeft());
    }
    void Aseta_näkyvyys(bool) override {} // the panel shows its pages itself
    QString Teksti() const override
    {
        const auto nimike = m_paneeli.Nimike(m_nimi);
        return nimike ? nimike->first : QString();
    }
    void Aseta_teksti(const QString&) override {} // the titles and option texts are the panel's own
    void Aseta_tagi(const QString&) override {}
    void Aseta_väri(bool etuväri, const QColor& uusi) override
    {
        if (etuväri)
            väri = uusi;
    }
    bool Aseta_fontti(const QString& nimi) override
    {
        if (!QFontDatabase::hasFamily(nimi))
            return false;
        fontti.setFamily(nimi);
        fontti_annettu = true;
        return true;
    }
    void Aseta_fonttikoko(int koko) override
    {
        fontti.setPointSize(std::max(1, koko));
        fontti_annettu = true;
    }
    QFont Fontti() const override { return fontti; }
    void Aseta_tasaus(int) override {}
    bool Automaattikoko() const override { return m_automaattikoko; }
    void Aseta_automaattikoko(bool päällä) override { m_automaattikoko = päällä; }
    QString Kuvan_nimi() const override { return m_kuvan_nimi; }
    void Aseta_kuvat(const QString& nimi, std::array<QImage, 3> uudet) override
    {
        m_kuvan_nimi = nimi;
        kuvat = std::move(uudet);
    }
    void Aseta_alue(const QString& nimi) override { alue = nimi; }

    std::optional<QRectF> paikka;
    std::array<QImage, 3> kuvat;
    QFont fontti;
    bool fontti_annettu = false;
    std::optional<QColor> väri;
    QString alue;

private:
    frmNavigointi& m_paneeli;
    QString m_nimi;
    Olemuskontrollin_laji m_laji;
    bool m_automaattikoko = false;
    QString m_kuvan_nimi;
};

Paneelin_olemuskohde::Paneelin_olemuskohde(frmNavigointi& paneeli) : m_paneeli(paneeli)
{
    const auto lisää = [&](const QString& nimi, Olemuskontrollin_laji laji) {
        m_kontrollit[lower(nimi)] = std::make_unique<Kontrolli>(m_paneeli, nimi, laji);
    };
    lisää(Lomakkeen_nimi, Olemuskontrollin_laji::Kuva);
    lisää(Taustan_nimi, Olemuskontrollin_laji::Kuva);
    // The buttons are transparent labels over the background; the option boxes are pictures of their own.
    for (const char* nimi : Napit)
        lisää(QString::fromUtf8(nimi), Olemuskontrollin_laji::Nimiö);
    for (const char* nimi : Nimikkeet)
        lisää(QString::fromUtf8(nimi), Olemuskontrollin_laji::Nimiö);
    for (const char* nimi : Valintaruudut)
        lisää(QString::fromUtf8(nimi), Olemuskontrollin_laji::Kuva);
    for (const char* nimi : Kentät)
        lisää(QString::fromUtf8(nimi), Olemuskontrollin_laji::Tekstikenttä);
}

Paneelin_olemuskohde::~Paneelin_olemuskohde() = default;

Olemuskontrolli* Paneelin_olemuskohde::Hae(Olemuslomake lomake, const QString& nimi, int indeksi)
{
    if (lomake != Olemuslomake::Paneeli || indeksi >= 0)
        return nullptr;
    const auto löytö = m_kontrollit.find(lower(nimi));
    return löytö == m_kontrollit.end() ? nullptr : löytö->second.get();
}

void Paneelin_olemuskohde::Olemus_luettu(Olemuskohde& lähde)
{
    const QSize koko = m_paneeli.size();
    if (koko.isEmpty())
        return;
    Paneelin_olemus olemus;
    for (const char* nimi : Sijoitettavat) {
        const Kontrolli& k = *m_kontrollit.at(lower(QString::fromUtf8(nimi)));
        if (k.paikka && k.paikka->width() > 0 && k.paikka->height() > 0)
            olemus.Paikat[QString::fromUtf8(nimi)] = toPixels(*k.paikka);
    }

    // The background is stretched over the panel; each button's looks are what lies under it in the two pictures.
    // Only the background at the panel's size is kept, not the skin's pictures: a pass that gives none (one that
    // leaves the panel's lines alone) keeps the looks of the last, and a new size of the panel comes with a pass of
    // its own lines.
    Kontrolli& tausta = *m_kontrollit.at(lower(Taustan_nimi));
    if (tausta.kuvat[0].isNull()) {
        olemus.Tausta = m_olemus.Tausta;
        olemus.Napit = m_olemus.Napit;
    } else {
        Leikkaa_taustasta(olemus, tausta.kuvat, koko, m_paneeli.devicePixelRatioF());
        tausta.kuvat = {};
    }

    // The option boxes share one picture for each state; the ticked one comes with the plain one.
    for (const char* nimi : Valintaruudut) {
        const Kontrolli& ruutu = *m_kontrollit.at(lower(QString::fromUtf8(nimi)));
        if (!ruutu.kuvat[0].isNull()) {
            olemus.Ei_valittu = ruutu.kuvat[0];
            olemus.Valittu = lähde.Pura_kuva(Paketin_tyyppi::Yhteinen, "checkbox_b.bmp");
            break;
        }
    }

    for (const char* nimi : Nimikkeet) {
        const Kontrolli& nimike = *m_kontrollit.at(lower(QString::fromUtf8(nimi)));
        if (nimike.fontti_annettu && QString::fromUtf8(nimi) != u"Lbl_Tab_Otsikko")
            olemus.Fontit[QString::fromUtf8(nimi)] = nimike.fontti;
        if (nimike.väri)
            olemus.Tekstin_värit[QString::fromUtf8(nimi)] = *nimike.väri;
    }
    // The trees take the size that the skin gave the search scope's label.
    if (const Kontrolli& mitta = *m_kontrollit.at(lower("lblKokoKirjasta")); mitta.fontti_annettu)
        olemus.Nimikkeiden_koko = mitta.fontti.pointSizeF();

    const QString alue = m_kontrollit.at(lower(Lomakkeen_nimi))->alue;
    if (!alue.isEmpty())
        if (const std::optional<Aluetiedosto> tiedosto = Lue_aluetiedosto(lähde.Olemuksen_tiedosto(alue)))
            olemus.Muoto = Skaalattu_alue(*tiedosto, koko, Käänteinen_alue(alue)).value_or(QRegion());

    m_olemus = olemus;
    m_paneeli.Aseta_olemus(m_olemus);
}

} // namespace orvi
