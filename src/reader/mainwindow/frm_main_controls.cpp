/*
 * Gives the skin access to the window's widgets by name and index. Rekisteröi records a widget,
 * Hae finds it and wraps it in an adapter on first use, and the adapter turns skin properties into
 * Qt calls. Requests for other forms go to m_paneelin_kohde. Lue_irrallinen_olemus walks the same
 * registry and hands the loose file's values to m_olemus one property at a time, with this window
 * as the target.
 */
#include "reader/mainwindow/frm_main.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/ini.h"
#include "platform/base/text.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/pictures.h"
#include "platform/ui/units.h"
#include "reader/mainwindow/skinned_area.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>

// The window's controls as the skin reaches them: each by its name and element, with what its lines may set.

namespace orvi {
namespace {

/// A control as the skin reaches it: its widget, places in twips of its container.
class Ikkunan_kontrolli : public Olemuskontrolli {
public:
    // The widget is held by a bare pointer and not deleted here, so it must outlive this object.
    Ikkunan_kontrolli(QWidget* widget, Olemuskontrollin_laji laji, std::function<void(QWidget*, const QString&)> alue)
        : m_widget(widget), m_laji(laji), m_alue(std::move(alue))
    {
    }
    void Aseta_alue(const QString& nimi) override { m_alue(m_widget, nimi); }
    void Lataa_tiedosto(const QString& polku) override
    {
        // Widgets of other kinds ignore the call, and the file isn't even read.
        if (auto* teksti = dynamic_cast<TextView*>(m_widget))
            teksti->setRtf(readFile(polku));
    }

    Olemuskontrollin_laji Laji() const override { return m_laji; }
    QRectF Sijainti() const override
    {
        // Geometry is kept in whole pixels, so a place set in twips may come back slightly
        // different.
        const QRect g = m_widget->geometry();
        return {double(toTwips(g.x())), double(toTwips(g.y())), double(toTwips(g.width())),
                double(toTwips(g.height()))};
    }
    void Aseta_sijainti(const QRectF& twipit) override { m_widget->setGeometry(toPixels(twipit)); }
    void Aseta_näkyvyys(bool näkyvä) override { m_widget->setVisible(näkyvä); }
    QString Teksti() const override
    {
        // A widget that is neither label, line edit nor button gives an empty text here and
        // ignores Aseta_teksti.
        if (auto* nimiö = qobject_cast<QLabel*>(m_widget))
            return nimiö->text();
        if (auto* kenttä = qobject_cast<QLineEdit*>(m_widget))
            return kenttä->text();
        if (auto* nappi = qobject_cast<QAbstractButton*>(m_widget))
            return nappi->text();
        return {};
    }
    void Aseta_teksti(const QString& teksti) override
    {
        if (auto* nimiö = qobject_cast<QLabel*>(m_widget))
            nimiö->setText(teksti);
        else if (auto* kenttä = qobject_cast<QLineEdit*>(m_widget))
            kenttä->setText(teksti);
        else if (auto* nappi = qobject_cast<QAbstractButton*>(m_widget))
            nappi->setText(teksti);
    }
    // Lue_irrallinen_olemus reads this property back: the value "poistettu" makes it hide the
    // control.
    void Aseta_tagi(const QString& tagi) override { m_widget->setProperty("tag", tagi); }
    void Aseta_vihje(const QString& vihje) override { m_widget->setToolTip(vihje); }
    void Aseta_väri(bool etuväri, const QColor& väri) override
    {
        QPalette paletti = m_widget->palette();
        // Labels paint with the WindowText and Window roles, text fields with Text and Base, so
        // both of a pair are set. Kokoa_paneelit also reads the pen colours back from Window.
        if (etuväri) {
            paletti.setColor(QPalette::WindowText, väri);
            paletti.setColor(QPalette::Text, väri);
        } else {
            paletti.setColor(QPalette::Window, väri);
            paletti.setColor(QPalette::Base, väri);
        }
        m_widget->setPalette(paletti);
        m_widget->update();
    }
    bool Aseta_fontti(const QString& nimi) override
    {
        // Qt would quietly substitute another font for an unknown family; here the old font stays
        // and the caller gets false.
        if (!QFontDatabase::hasFamily(nimi))
            return false;
        QFont fontti = m_widget->font();
        fontti.setFamily(nimi);
        m_widget->setFont(fontti);
        return true;
    }
    void Aseta_fonttikoko(int koko) override
    {
        QFont fontti = m_widget->font();
        // Qt rejects point sizes of zero or less, so these become 1.
        fontti.setPointSize(std::max(1, koko));
        m_widget->setFont(fontti);
    }
    QFont Fontti() const override { return m_widget->font(); }
    void Aseta_tasaus(int tasaus) override
    {
        // 1 is right, 2 is centre, and 0 or another number is left. Only labels are aligned.
        if (auto* nimiö = qobject_cast<QLabel*>(m_widget))
            nimiö->setAlignment((tasaus == 1   ? Qt::AlignRight
                                 : tasaus == 2 ? Qt::AlignHCenter
                                               : Qt::AlignLeft) |
                                Qt::AlignVCenter);
    }
    bool Automaattikoko() const override { return m_automaattikoko; }
    // Only remembered for Automaattikoko to return; the widget isn't resized here.
    void Aseta_automaattikoko(bool päällä) override { m_automaattikoko = päällä; }
    QString Kuvan_nimi() const override { return m_kuvan_nimi; }
    void Aseta_kuvat(const QString& nimi, std::array<QImage, 3> kuvat) override
    {
        m_kuvan_nimi = nimi;
        // An area takes all three looks, a picture only the first, and a null first image empties
        // the picture.
        if (auto* alue = dynamic_cast<Olemusalue*>(m_widget))
            alue->Aseta_kuvat(std::move(kuvat));
        else if (auto* kuva = dynamic_cast<Olemuskuva*>(m_widget))
            // The small pictures (note icons, the eraser) lie on pure green, which shows what is under them.
            kuva->Aseta_kuva(kuvat[0].isNull() ? QImage() : colourKeyed(kuvat[0], QColor(0, 255, 0)));
    }

private:
    QWidget* m_widget;
    Olemuskontrollin_laji m_laji;
    std::function<void(QWidget*, const QString&)> m_alue;
    bool m_automaattikoko = false;
    QString m_kuvan_nimi;
};

} // namespace

void FrmMain::Rekisteröi(QWidget* kontrolli, const QString& nimi, int indeksi, Olemuskontrollin_laji laji)
{
    // A name the widget already has is kept. Otherwise index 3 of "TX" becomes "TX(3)", and a
    // negative index gives the bare name. Lue_irrallinen_olemus builds its section names from
    // this.
    if (kontrolli->objectName().isEmpty())
        kontrolli->setObjectName(indeksi < 0 ? nimi : QString("%1(%2)").arg(nimi).arg(indeksi));
    // The lower-case key makes lookups ignore case. Registering the same name and index again
    // replaces the earlier entry.
    m_kontrollit[{orvi::lower(nimi), indeksi}] = {kontrolli, laji};
}

QWidget* FrmMain::Kontrolli(const QString& nimi, int indeksi) const
{
    const auto löytö = m_kontrollit.find({orvi::lower(nimi), indeksi});
    return löytö == m_kontrollit.end() ? nullptr : löytö->second.kontrolli;
}
Olemuskontrolli* FrmMain::Hae(Olemuslomake lomake, const QString& nimi, int indeksi)
{
    if (lomake != Olemuslomake::Ikkuna)
        return m_paneelin_kohde ? m_paneelin_kohde->Hae(lomake, nimi, indeksi) : nullptr;
    const auto löytö = m_kontrollit.find({orvi::lower(nimi), indeksi});
    if (löytö == m_kontrollit.end())
        return nullptr;
    // One adapter is kept for each widget, because the autosize flag and the picture's name live
    // in it and must survive between lookups. The map owns it; callers get a borrowed pointer.
    std::unique_ptr<Olemuskontrolli>& kohde = m_kohteet[löytö->second.kontrolli];
    if (!kohde)
        kohde = std::make_unique<Ikkunan_kontrolli>(löytö->second.kontrolli, löytö->second.laji,
                                                    [this](QWidget* w, const QString& nimi) { TeeRegion(*w, nimi); });
    return kohde.get();
}

bool FrmMain::Luo_elementit(Olemuslomake lomake, const QString& nimi, int määrä)
{
    if (lomake != Olemuslomake::Ikkuna)
        return m_paneelin_kohde && m_paneelin_kohde->Luo_elementit(lomake, nimi, määrä);
    const QString avain = orvi::lower(nimi);
    // An array may begin at 0 or at 1. If neither element is registered, nothing is created and
    // the result is false.
    QWidget* nolla = Kontrolli(nimi, 0);
    if (!nolla && !Kontrolli(nimi, 1))
        return false;
    // The count is also the last index: with 0 and 1 registered, a count of 3 adds 2 and 3.
    // Elements that exist are left alone.
    for (int i = 1; i <= määrä; ++i) {
        if (Kontrolli(nimi, i))
            continue;
        if (avain == u"pic_paluu") {
            Luo_paluunappi(i);
        } else if (avain == u"pic_muistilappu") {
            // Pads beyond the four kinds stand in the skin as placeholders.
            auto* tyhjä = new Olemuskuva(m_työkalualue, QString("%1(%2)").arg(nimi).arg(i));
            tyhjä->hide();
            Rekisteröi(tyhjä, nimi, i, Olemuskontrollin_laji::Kuva);
        } else if (auto* kuva = dynamic_cast<Olemuskuva*>(nolla)) {
            // The new picture shares element 0's parent, so its coordinates count from the same
            // container. It stays hidden until something shows it.
            auto* uusi = new Olemuskuva(kuva->parentWidget(), QString("%1(%2)").arg(nimi).arg(i));
            uusi->hide();
            Rekisteröi(uusi, nimi, i, Olemuskontrollin_laji::Kuva);
        }
    }
    return true;
}

QImage FrmMain::Pura_kuva(Paketin_tyyppi paketti, const QString& nimi)
{
    return m_paketit.Pura_kuva(paketti, nimi);
}

QString FrmMain::Olemuksen_tiedosto(const QString& nimi)
{
    return m_paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Olemus, nimi);
}

QString FrmMain::Olemuskansion_tiedosto(const QString& nimi)
{
    // Only files inside the skin folder; "..\" or an absolute path fails like a missing file.
    try {
        const QString polku = pathIn(m_asetukset.Olemuskansio, QString(nimi).replace(u'\\', u'/'));
        return QFileInfo(polku).isFile() ? polku : QString();
    } catch (const FileError&) {
        return {};
    }
}

void FrmMain::Lue_irrallinen_olemus()
{
    // The designers' pass: every control takes the keys that the loose skin.ini of the skin folder gives it.
    static const char* const ominaisuudet[] = {"Left",     "Top",       "Width",   "Height",      "Picture", "Text",
                                               "Autosize", "Stretch",   "Visible", "ToolTipText", "Tag",     "Filename",
                                               "region",   "ForeColor", "Load",    "BackColor"};
    const IniFile ini = IniFile::readIfPresent(pathIn(m_asetukset.Olemuskansio, "skin.ini"));
    // The loop runs over a copy, so it stays valid even if applying a line registers more
    // controls; those aren't visited in this pass.
    for (const auto& [avain, tieto] : std::map(m_kontrollit)) {
        if (orvi::lower(tieto.kontrolli->property("tag").toString()) == u"poistettu") {
            tieto.kontrolli->hide();
            continue;
        }
        // The map's key is in lower case, so the name's own spelling is taken from the object
        // name: "TX(2)" gives nimi "TX", and osio is put together again as "TX(2)".
        const QString nimi = tieto.kontrolli->objectName().section(u'(', 0, 0);
        const QString osio = avain.second < 0 ? nimi : QString("%1(%2)").arg(nimi).arg(avain.second);
        // Properties are applied in the order of the list above, whatever their order in the file.
        for (const char* ominaisuus : ominaisuudet) {
            const std::optional<QString> arvo = ini.value(osio, ominaisuus);
            // A missing key and the value "unknown" both leave the property as it is.
            if (!arvo || *arvo == u"unknown")
                continue;
            const Skinirivi rivi{nimi, avain.second, ominaisuus, arvo->left(254)};
            // The width is noted only after the line has been applied, since Muista_tekstin_leveys
            // measures the widget itself.
            if (m_olemus.Aseta_kontrollin_ominaisuus(*this, rivi) == Olemusten_lukija::Tulos::Sovellettu)
                Muista_tekstin_leveys(rivi);
        }
    }
}

void FrmMain::Muista_tekstin_leveys(const Skinirivi& rivi)
{
    // Only the Width of a TX element whose index lies within m_tekstit passes.
    if (orvi::lower(rivi.osio) != u"tx" || orvi::lower(rivi.avain) != u"width" || rivi.indeksi < 0 ||
        rivi.indeksi >= int(m_tekstit.size()))
        return;
    // Asettele uses this pixel width for the text instead of the frame's width.
    if (QWidget* teksti = Kontrolli("TX", rivi.indeksi))
        m_tekstin_leveydet[rivi.indeksi] = teksti->width();
}

} // namespace orvi
