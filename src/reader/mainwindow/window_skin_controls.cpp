/*
 * Applies skin lines to the book window's Qt widgets. Rekisteröi files a widget under its
 * lower-cased name and index, and Hae looks it up and wraps it in an Ikkunan_kontrolli that is
 * kept per widget, so state set by one line is there for the next. Requests for a form other than
 * Ikkuna go to m_paneelin_kohde, and give null or false while there is none. Luo_elementit extends
 * a control array, and Lue_irrallinen_olemus walks the registered controls and feeds the values of
 * skin.ini to m_lukija with this object as the target.
 */
#include "reader/mainwindow/window_skin.h"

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

// The book window's controls as its skin reaches them: each by its name and element, with what its lines may set;
// the files and pictures they name; and the designers' loose definition.

namespace orvi {
namespace {

/// A control as the skin reaches it: its widget, places in twips of its container.
class Ikkunan_kontrolli : public Olemuskontrolli {
public:
    // The widget is held by bare pointer and must outlive this object. The region goes out through
    // the callback because the owner applies it, not this class.
    Ikkunan_kontrolli(QWidget* widget, Olemuskontrollin_laji laji, std::function<void(QWidget*, const QString&)> alue)
        : m_widget(widget), m_laji(laji), m_alue(std::move(alue))
    {
    }
    void Aseta_alue(const QString& nimi) override { m_alue(m_widget, nimi); }
    void Lataa_tiedosto(const QString& polku) override
    {
        // Only a TextView takes a file; for other widgets the file is not even read.
        if (auto* teksti = dynamic_cast<TextView*>(m_widget))
            teksti->setRtf(readFile(polku));
    }

    Olemuskontrollin_laji Laji() const override { return m_laji; }
    QRectF Sijainti() const override
    {
        // The geometry is relative to the parent widget, so the twips are too; Aseta_sijainti
        // takes the same kind of rectangle back.
        const QRect g = m_widget->geometry();
        return {double(toTwips(g.x())), double(toTwips(g.y())), double(toTwips(g.width())),
                double(toTwips(g.height()))};
    }
    void Aseta_sijainti(const QRectF& twipit) override { m_widget->setGeometry(toPixels(twipit)); }
    void Aseta_näkyvyys(bool näkyvä) override { m_widget->setVisible(näkyvä); }
    QString Teksti() const override
    {
        // Labels, entry fields and buttons have no common text interface in Qt, so each kind is
        // tried in turn; another widget gives an empty string.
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
        // Covers the same three kinds as Teksti, and passes over other widgets without a sign to
        // the caller.
        if (auto* nimiö = qobject_cast<QLabel*>(m_widget))
            nimiö->setText(teksti);
        else if (auto* kenttä = qobject_cast<QLineEdit*>(m_widget))
            kenttä->setText(teksti);
        else if (auto* nappi = qobject_cast<QAbstractButton*>(m_widget))
            nappi->setText(teksti);
    }
    // Kept as a dynamic property of the widget, from which Lue_irrallinen_olemus reads it back to
    // find the controls marked as removed.
    void Aseta_tagi(const QString& tagi) override { m_widget->setProperty("tag", tagi); }
    void Aseta_vihje(const QString& vihje) override { m_widget->setToolTip(vihje); }
    void Aseta_väri(bool etuväri, const QColor& väri) override
    {
        // Labels draw WindowText on Window while entry fields draw Text on Base, so both roles of
        // the pair are set and the caller need not know the widget's kind.
        QPalette paletti = m_widget->palette();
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
        // Qt would quietly substitute another family for one that is not installed; the test keeps
        // the present font instead and lets the caller know by false.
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
        // Qt accepts only point sizes above zero, so 0 or -3 becomes 1.
        fontti.setPointSize(std::max(1, koko));
        m_widget->setFont(fontti);
    }
    QFont Fontti() const override { return m_widget->font(); }
    void Aseta_tasaus(int tasaus) override
    {
        // 1 is right, 2 is centred and other values are left. AlignVCenter is added each time
        // because setAlignment replaces the vertical part as well. Widgets other than labels are
        // left alone.
        if (auto* nimiö = qobject_cast<QLabel*>(m_widget))
            nimiö->setAlignment((tasaus == 1   ? Qt::AlignRight
                                 : tasaus == 2 ? Qt::AlignHCenter
                                               : Qt::AlignLeft) |
                                Qt::AlignVCenter);
    }
    bool Automaattikoko() const override { return m_automaattikoko; }
    // Only remembered for Automaattikoko to return; the widget's size does not change here.
    void Aseta_automaattikoko(bool päällä) override { m_automaattikoko = päällä; }
    QString Kuvan_nimi() const override { return m_kuvan_nimi; }
    void Aseta_kuvat(const QString& nimi, std::array<QImage, 3> kuvat) override
    {
        // The name is kept even when the widget is of neither kind below, so Kuvan_nimi returns
        // the last one set.
        m_kuvan_nimi = nimi;
        // An Olemusalue takes all three images, an Olemuskuva just the first. A null first image
        // clears the picture and skips the colour keying.
        if (auto* alue = dynamic_cast<Olemusalue*>(m_widget))
            alue->Aseta_kuvat(std::move(kuvat));
        else if (auto* kuva = dynamic_cast<Olemuskuva*>(m_widget))
            // The small pictures (note icons, the eraser) lie on pure green, which shows what is under them.
            kuva->Aseta_kuva(kuvat[0].isNull() ? QImage() : colourKeyed(kuvat[0], QColor(0, 255, 0)));
    }

private:
    // Not owned; the wrapper never deletes it.
    QWidget* m_widget;
    Olemuskontrollin_laji m_laji;
    std::function<void(QWidget*, const QString&)> m_alue;
    bool m_automaattikoko = false;
    QString m_kuvan_nimi;
};

} // namespace

Ikkunan_olemus::Ikkunan_olemus(Lukijan_paketit& paketit, QString olemuskansio)
    : m_paketit(paketit), m_olemuskansio(std::move(olemuskansio))
{
}

Ikkunan_olemus::~Ikkunan_olemus() = default;

void Ikkunan_olemus::Rekisteröi(QWidget* kontrolli, const QString& nimi, int indeksi, Olemuskontrollin_laji laji)
{
    // A name that the widget already has is kept. Otherwise index -1 gives the bare name, and
    // "Kuva" with index 2 gives "Kuva(2)", the form in which skin.ini names its sections.
    if (kontrolli->objectName().isEmpty())
        kontrolli->setObjectName(indeksi < 0 ? nimi : QString("%1(%2)").arg(nimi).arg(indeksi));
    // The lower-cased key makes lookups ignore case. Registering the same name and index again
    // replaces the earlier entry.
    m_kontrollit[{orvi::lower(nimi), indeksi}] = {kontrolli, laji};
}

QWidget* Ikkunan_olemus::Kontrolli(const QString& nimi, int indeksi) const
{
    // The key must be built exactly as in Rekisteröi; an unknown name or index gives null.
    const auto löytö = m_kontrollit.find({orvi::lower(nimi), indeksi});
    return löytö == m_kontrollit.end() ? nullptr : löytö->second.kontrolli;
}

Olemuskontrolli* Ikkunan_olemus::Hae(Olemuslomake lomake, const QString& nimi, int indeksi)
{
    // The other forms' controls are not in this map, so the call is passed on whole.
    if (lomake != Olemuslomake::Ikkuna)
        return m_paneelin_kohde ? m_paneelin_kohde->Hae(lomake, nimi, indeksi) : nullptr;
    const auto löytö = m_kontrollit.find({orvi::lower(nimi), indeksi});
    if (löytö == m_kontrollit.end())
        return nullptr;
    // Keyed by widget, not by name: a widget registered under two names has one wrapper, with the
    // kind of the name asked for first. The wrapper stays owned by m_kohteet, so callers must not
    // delete it.
    std::unique_ptr<Olemuskontrolli>& kohde = m_kohteet[löytö->second.kontrolli];
    if (!kohde)
        kohde = std::make_unique<Ikkunan_kontrolli>(löytö->second.kontrolli, löytö->second.laji,
                                                    [this](QWidget* w, const QString& nimi) { Aseta_alue(*w, nimi); });
    return kohde.get();
}

bool Ikkunan_olemus::Luo_elementit(Olemuslomake lomake, const QString& nimi, int määrä)
{
    if (lomake != Olemuslomake::Ikkuna)
        return m_paneelin_kohde && m_paneelin_kohde->Luo_elementit(lomake, nimi, määrä);
    // The note pads' array begins at 1, the others at 0.
    QWidget* malli = Kontrolli(nimi, 0);
    if (!malli)
        malli = Kontrolli(nimi, 1);
    if (!malli)
        return false;
    // Existing elements are skipped, so repeated calls are harmless: with 1 to 3 registered and
    // määrä 5, only 4 and 5 are made. The result tells that the array exists, not that something
    // was added.
    for (int i = 1; i <= määrä; ++i) {
        if (Kontrolli(nimi, i))
            continue;
        // Buttons are made by the callback, and without one the missing elements stay missing.
        if (dynamic_cast<Olemusnappi*>(malli)) {
            if (Luo_nappi)
                Luo_nappi(nimi, i);
        } else if (auto* kuva = dynamic_cast<Olemuskuva*>(malli)) {
            // A picture beyond the window's own (a pad beyond the four kinds among them) stands in the skin as a
            // placeholder beside the first.
            auto* uusi = new Olemuskuva(kuva->parentWidget(), QString("%1(%2)").arg(nimi).arg(i));
            // An explicit hide keeps the new picture from appearing together with its parent; a
            // later line can show it.
            uusi->hide();
            Rekisteröi(uusi, nimi, i, Olemuskontrollin_laji::Kuva);
        }
    }
    return true;
}

QImage Ikkunan_olemus::Pura_kuva(Paketin_tyyppi paketti, const QString& nimi)
{
    return m_paketit.Pura_kuva(paketti, nimi);
}

QString Ikkunan_olemus::Olemuksen_tiedosto(const QString& nimi)
{
    return m_paketit.Lue_paketin_tiedosto(Paketin_tyyppi::Olemus, nimi);
}

QString Ikkunan_olemus::Olemuskansion_tiedosto(const QString& nimi)
{
    // Only files inside the skin folder; "..\" or an absolute path fails like a missing file.
    try {
        // Backslashes become slashes before the path is resolved, so "kuvat\a.bmp" means a file in
        // a subfolder. A folder's name gives an empty string too, as isFile is false for it.
        const QString polku = pathIn(m_olemuskansio, QString(nimi).replace(u'\\', u'/'));
        return QFileInfo(polku).isFile() ? polku : QString();
    } catch (const FileError&) {
        return {};
    }
}

void Ikkunan_olemus::Lue_irrallinen_olemus()
{
    // The designers' pass: every control takes the keys that the loose skin.ini of the skin folder gives it.
    static const char* const ominaisuudet[] = {"Left",     "Top",       "Width",   "Height",      "Picture", "Text",
                                               "Autosize", "Stretch",   "Visible", "ToolTipText", "Tag",     "Filename",
                                               "region",   "ForeColor", "Load",    "BackColor"};
    const IniFile ini = IniFile::readIfPresent(pathIn(m_olemuskansio, "skin.ini"));
    // The walk goes over a copy, since applying a line may register new controls in m_kontrollit;
    // those are not visited in this pass.
    for (const auto& [avain, tieto] : std::map(m_kontrollit)) {
        // A control tagged as removed is hidden and takes no keys, not even "Visible".
        if (orvi::lower(tieto.kontrolli->property("tag").toString()) == u"poistettu") {
            tieto.kontrolli->hide();
            continue;
        }
        // The object name keeps its capitals, which the map's key has lost. "Kuva(2)" is cut to
        // "Kuva", and the section is then put together again with the key's own index.
        const QString nimi = tieto.kontrolli->objectName().section(u'(', 0, 0);
        const QString osio = avain.second < 0 ? nimi : QString("%1(%2)").arg(nimi).arg(avain.second);
        // The keys are applied in the order of the table above, not in the order of the file.
        for (const char* ominaisuus : ominaisuudet) {
            const std::optional<QString> arvo = ini.value(osio, ominaisuus);
            // A missing key and the value "unknown" both leave the property as it is.
            if (!arvo || *arvo == u"unknown")
                continue;
            // Values are cut to 254 characters before the reader sees them.
            const Skinirivi rivi{nimi, avain.second, ominaisuus, arvo->left(254)};
            // Rivi_sovellettu, when set, hears only of lines that the reader reports as applied.
            if (m_lukija.Aseta_kontrollin_ominaisuus(*this, rivi) == Olemusten_lukija::Tulos::Sovellettu &&
                Rivi_sovellettu)
                Rivi_sovellettu(rivi);
        }
    }
}

} // namespace orvi
