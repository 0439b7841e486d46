/*
 * Shows the reader's messages, text questions and failures as modal boxes painted with the dialog
 * pictures, or hands them to the plain boxes when there are no pictures to use. Each box first
 * asks Kuvat for the pictures, and a null answer sends the same arguments to m_tavalliset.
 * Otherwise the box is built on the stack, its buttons write the answer into a local variable, and
 * exec holds the caller until the box closes. Logging comes before the box, so the entry is made
 * even while the box is still open.
 */
#include "reader/mainwindow/picture_messages.h"

#include "platform/ui/colours.h"

#include "reader/start/picture_button.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace orvi {
namespace {

/// A modal box over the package's background picture.
class Kuvalaatikko : public QDialog {
public:
    Kuvalaatikko(const QString& otsikko, const QImage& tausta) : QDialog(QApplication::activeWindow()), m_tausta(tausta)
    {
        setWindowTitle(otsikko);
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        QPalette väri = palette();
        // The labels in the box inherit this palette, so their text keeps this colour over the
        // picture whatever the desktop's theme is.
        väri.setColor(QPalette::WindowText, inkColour);
        setPalette(väri);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The picture is stretched to the box without keeping its proportions; the size of the box
        // comes from its layout, not from the picture.
        painter.drawImage(rect(), m_tausta);
    }

private:
    QImage m_tausta;
};

struct Painike {
    const char* sana;
    Viestin_vastaus vastaus;
};

// The buttons from left to right. The first one gets the focus in Näytä, so the list must never be
// empty. Each word both selects the button's pictures and becomes its object name.
std::vector<Painike> Painikkeet(Viestipainikkeet painikkeet)
{
    switch (painikkeet) {
    case Viestipainikkeet::OK_Peruuta:
        return {{"ok", Viestin_vastaus::OK}, {"peruuta", Viestin_vastaus::Peruuta}};
    case Viestipainikkeet::Kyllä_Ei:
        // Yes gives the same answer as the OK button, so a caller tests one value for consent
        // whichever set it asked with.
        return {{"kyllä", Viestin_vastaus::OK}, {"ei", Viestin_vastaus::Ei}};
    case Viestipainikkeet::Kyllä_Ei_Peruuta:
        return {{"kyllä", Viestin_vastaus::OK}, {"ei", Viestin_vastaus::Ei}, {"peruuta", Viestin_vastaus::Peruuta}};
    case Viestipainikkeet::OK:
        break;
    }
    return {{"ok", Viestin_vastaus::OK}};
}

QStyle::StandardPixmap Kuvakkeen_kuva(Viestikuvake kuvake)
{
    switch (kuvake) {
    case Viestikuvake::Kysymys:
        return QStyle::SP_MessageBoxQuestion;
    case Viestikuvake::Tieto:
        return QStyle::SP_MessageBoxInformation;
    case Viestikuvake::Virhe:
        return QStyle::SP_MessageBoxCritical;
    case Viestikuvake::Huomio:
        break;
    }
    return QStyle::SP_MessageBoxWarning;
}

/// A picture button of the box: its normal and pressed looks, and the normal one when it is not available.
Kuvanappi* Lisää_nappi(const Dialogikuvat& kuvat, const QString& sana, std::function<void()> toiminto, QBoxLayout& rivi,
                       QWidget* isä)
{
    const QImage normaali = kuvat.Napin_kuva(sana, false);
    auto* nappi = new Kuvanappi({normaali, kuvat.Napin_kuva(sana, true), normaali}, std::move(toiminto), isä);
    nappi->setObjectName(sana);
    // Freezes the size the button has after construction, so that the row's layout cannot stretch
    // its picture.
    nappi->setFixedSize(nappi->size());
    rivi.addWidget(nappi);
    return nappi;
}

} // namespace

void Kuvailmoitukset::Aseta_kuvalähde(std::function<Dialogikuvat()> lähde)
{
    m_lähde = std::move(lähde);
    // Drops what the former source gave, so that the next box loads from the new one.
    m_kuvat.reset();
}

const Dialogikuvat* Kuvailmoitukset::Kuvat()
{
    // The source may show a box while it loads. That inner call finds m_ladataan set, skips the
    // load and gets null, so it does not start the load again. A result that is not Ladattu is
    // kept too, so a failed load is not repeated until a new source is set.
    if (!m_kuvat && m_lähde && !m_ladataan) {
        m_ladataan = true;
        m_kuvat = m_lähde();
        m_ladataan = false;
    }
    return m_kuvat && m_kuvat->Ladattu ? &*m_kuvat : nullptr;
}

Viestin_vastaus Kuvailmoitukset::Näytä_viesti(const QString& otsikko, const QString& teksti, Viestikuvake kuvake,
                                              Viestipainikkeet painikkeet)
{
    // The reader's own refusals and failures are the program's, as the workbooks log theirs by what was done.
    if (Loki && (kuvake == Viestikuvake::Virhe || kuvake == Viestikuvake::Huomio))
        Loki->Kirjaa(Oppilas, "Lukumo", teksti);
    return Näytä(otsikko, teksti, kuvake, painikkeet);
}

void Kuvailmoitukset::Ilmoita_virhe(const Failure& virhe)
{
    if (Loki)
        Loki->Kirjaa(Oppilas, virhe.doing, virhe.reason.isEmpty() ? virhe.text : virhe.reason);
    // Goes to Näytä and not to Näytä_viesti, which would log an error or a warning a second time.
    Näytä(virhe.title, virhe.text, Virheen_kuvake(virhe.box), Viestipainikkeet::OK);
}

Viestin_vastaus Kuvailmoitukset::Näytä(const QString& otsikko, const QString& teksti, Viestikuvake kuvake,
                                       Viestipainikkeet painikkeet)
{
    const Dialogikuvat* kuvat = Kuvat();
    if (!kuvat)
        return m_tavalliset.Näytä_viesti(otsikko, teksti, kuvake, painikkeet);
    Kuvalaatikko laatikko(otsikko, kuvat->Tausta);
    auto* pysty = new QVBoxLayout(&laatikko);
    pysty->setContentsMargins(18, 18, 18, 14);
    pysty->setSpacing(16);
    // The box follows the size its contents ask for, and the user cannot resize it.
    pysty->setSizeConstraint(QLayout::SetFixedSize);
    auto* ylä = new QHBoxLayout;
    auto* merkki = new QLabel(&laatikko);
    const int koko = laatikko.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    merkki->setPixmap(laatikko.style()->standardIcon(Kuvakkeen_kuva(kuvake)).pixmap(koko, koko));
    merkki->setAlignment(Qt::AlignTop);
    ylä->addWidget(merkki);
    // The pairs are replaced before the single returns: "a\r\nb\rc" becomes three lines. In the
    // other order the pair would turn into two line feeds and leave an empty line.
    auto* viesti = new QLabel(QString(teksti).replace("\r\n", "\n").replace(u'\r', u'\n'), &laatikko);
    viesti->setObjectName("teksti");
    viesti->setWordWrap(true);
    viesti->setMinimumWidth(260);
    ylä->addWidget(viesti, 1);
    pysty->addLayout(ylä);
    auto* rivi = new QHBoxLayout;
    rivi->addStretch();
    // This stays the answer when the box is closed with Escape or from its title bar, as no
    // button's action runs then.
    Viestin_vastaus vastaus = Viestin_vastaus::Ei_vastausta;
    Kuvanappi* ensimmäinen = nullptr;
    for (const Painike& p : Painikkeet(painikkeet)) {
        // The action refers to the local box and answer, which outlive it because exec returns
        // before they go. The button's own answer is copied, since p lasts for one round only.
        Kuvanappi* nappi = Lisää_nappi(
            *kuvat, QString::fromUtf8(p.sana),
            [&laatikko, &vastaus, v = p.vastaus] {
                vastaus = v;
                laatikko.accept();
            },
            *rivi, &laatikko);
        if (!ensimmäinen)
            ensimmäinen = nappi;
    }
    pysty->addLayout(rivi);
    ensimmäinen->setFocus();
    laatikko.exec();
    return vastaus;
}

QString Kuvailmoitukset::Kysy_teksti(const QString& otsikko, const QString& kehote, const QString& oletus)
{
    const Dialogikuvat* kuvat = Kuvat();
    if (!kuvat)
        return m_tavalliset.Kysy_teksti(otsikko, kehote, oletus);
    Kuvalaatikko laatikko(otsikko, kuvat->Tausta);
    auto* pysty = new QVBoxLayout(&laatikko);
    pysty->setContentsMargins(18, 18, 18, 14);
    pysty->setSpacing(10);
    pysty->setSizeConstraint(QLayout::SetFixedSize);
    auto* kysymys = new QLabel(kehote, &laatikko);
    kysymys->setWordWrap(true);
    pysty->addWidget(kysymys);
    auto* kenttä = new QLineEdit(oletus, &laatikko);
    kenttä->setMinimumWidth(280);
    kenttä->selectAll();
    pysty->addWidget(kenttä);
    auto* rivi = new QHBoxLayout;
    rivi->addStretch();
    bool hyväksytty = false;
    const auto hyväksy = [&] {
        hyväksytty = true;
        laatikko.accept();
    };
    Lisää_nappi(*kuvat, "ok", hyväksy, *rivi, &laatikko);
    Lisää_nappi(
        *kuvat, "peruuta", [&laatikko] { laatikko.reject(); }, *rivi, &laatikko);
    QObject::connect(kenttä, &QLineEdit::returnPressed, &laatikko, hyväksy);
    pysty->addLayout(rivi);
    kenttä->setFocus();
    laatikko.exec();
    // The field still lives here, as the box is destroyed only on return. An accepted empty field
    // and a cancelled box both give a string for which isEmpty is true.
    return hyväksytty ? kenttä->text() : QString();
}

} // namespace orvi
