/*
 * Turns the tag blocks after a section's RTF into pictures and sound links and back into text, and
 * fetches the RTF of a section from its package. Reading goes one way: a block is cut out by name,
 * its fields are taken as strings, and these become numbers with defaults for what is missing. The
 * block readers add what they cannot read to one shared error list and keep what they had read
 * before it. A clicked field is later matched against the links by cleaning both texts alike. The
 * functions keep no state between calls.
 */
#include "reader/content/section.h"

#include "platform/base/cipher.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/text.h"

namespace orvi {
namespace {

QString Avaava(const QString& nimi)
{
    return u'<' + nimi + u'>';
}

QString Sulkeva(const QString& nimi)
{
    return "</" + nimi + u'>';
}

/// A field's value from `alku` on: the search runs on past the picture tag, so a field that one tag lacks is
/// taken from the next that has it. Nothing when the field opens and never closes.
std::optional<QString> Kentän_arvo(QStringView lohko, const QString& nimi, qsizetype alku)
{
    const qsizetype avaus = lohko.indexOf(Avaava(nimi), alku);
    // A field that is missing up to the block's end is an empty value and no error, so the
    // caller's default applies. Nothing at all is kept for a broken field, which makes the whole
    // picture fail.
    if (avaus < 0)
        return QString();
    // The opening tag is the name and two brackets: for "KUVANUMERO", ten letters, the value
    // starts 12 characters after the tag does.
    const qsizetype arvo = avaus + nimi.size() + 2;
    const qsizetype sulku = lohko.indexOf(Sulkeva(nimi), arvo);
    if (sulku < 0)
        return std::nullopt;
    return lohko.sliced(arvo, sulku - arvo).toString();
}

// "12" becomes "00012", the form that member names are built from. A value that is not wholly a
// number passes unchanged as a picture's name.
QString Muotoile_kuvanumero(const QString& arvo)
{
    bool luku = false;
    const double numero = arvo.trimmed().toDouble(&luku);
    return luku ? zeroPadded(roundToEven(numero), 5) : arvo;
}

int Mittaluku(const QString& arvo)
{
    return roundToEven(leadingNumber(arvo));
}

// A missing scale reads as 0 and means full size here; a negative one is passed on as it is.
int Skaalaus(const QString& arvo)
{
    const int skaalaus = Mittaluku(arvo);
    return skaalaus == 0 ? 100 : skaalaus;
}

/// Each picture tag of a block in order, read by `lue` from the tag's start and told whether it is the first. Stops at
/// a field that does not close and at a picture without a number; either is reported.
template <typename Kuva, typename Lue>
std::vector<Kuva> Lue_kuvalohko(const QString& teksti, const QString& nimi, QStringList& virheet, Lue lue)
{
    std::vector<Kuva> kuvat;
    const QStringView lohko = Leikkaa_tagilohko(nimi, teksti, Qt::CaseSensitive);
    // A section without the block is normal and is not reported, unlike a block that is there but
    // holds no picture.
    if (lohko.isEmpty())
        return kuvat;
    for (qsizetype alku = lohko.indexOf(u"<KUVA>"); alku >= 0;) {
        std::optional<Kuva> kuva = lue(lohko, alku, kuvat.empty());
        if (!kuva) {
            // The number told counts from one: when two pictures have been read, the failing one
            // is number 3.
            virheet << "Kuvan " + QString::number(kuvat.size() + 1) + " tiedot lohkossa " + nimi + " ovat vajaat.";
            break;
        }
        kuvat.push_back(std::move(*kuva));
        // The next picture is looked for after this one's closing tag. Without a closing tag the
        // picture just read is kept and the loop ends.
        const qsizetype loppu = lohko.indexOf(u"</KUVA>", alku);
        alku = loppu < 0 ? -1 : lohko.indexOf(u"<KUVA>", loppu);
    }
    // The error list is shared with the blocks read before, so this is added only while nothing
    // has been reported yet.
    if (kuvat.empty() && virheet.isEmpty())
        virheet << "Lohkossa " + nimi + " ei ole kuvia.";
    return kuvat;
}

std::optional<Kelluva_kuva> Lue_kelluva(QStringView lohko, qsizetype alku, bool ensimmäinen)
{
    // The order here fixes the indexes used below: arvot[3] is the X coordinate and arvot[10] the
    // bottom distance. A name added or moved must change them too.
    const char* nimet[] = {
        "KUVANUMERO", "FORMAATTI", "TYYPPI", "X-KOORDINAATIT", "Y-KOORDINAATIT", "X-SKAALAUS", "Y-SKAALAUS", "VASEN",
        "YLÄ",        "OIKEA",     "ALA"};
    QStringList arvot;
    for (const char* nimi : nimet) {
        // "YLÄ" is not plain ASCII, so the names must be read as UTF-8 for the tag to be found.
        const auto arvo = Kentän_arvo(lohko, QString::fromUtf8(nimi), alku);
        if (!arvo)
            return std::nullopt;
        arvot << *arvo;
    }
    Kelluva_kuva kuva{.Kuvanumero = Muotoile_kuvanumero(arvot[0]), .Formaatti = arvot[1], .Tyyppi = arvot[2]};
    // Numbers are padded to five digits by now, so this turns away a missing number and names of
    // one or two characters.
    if (kuva.Kuvanumero.size() < 3)
        return std::nullopt;
    kuva.X = Mittaluku(arvot[3]);
    kuva.Y = Mittaluku(arvot[4]);
    // Only the first picture gets a place of its own when the tag gives none.
    if (ensimmäinen && kuva.X <= 0)
        kuva.X = 2500;
    if (ensimmäinen && kuva.Y <= 0)
        kuva.Y = 2500;
    kuva.Skaalaus_x = Skaalaus(arvot[5]);
    kuva.Skaalaus_y = Skaalaus(arvot[6]);
    kuva.Vasen = Mittaluku(arvot[7]);
    kuva.Ylä = Mittaluku(arvot[8]);
    kuva.Oikea = Mittaluku(arvot[9]);
    kuva.Ala = Mittaluku(arvot[10]);
    return kuva;
}

std::optional<Merkkikuva> Lue_merkkikuva(QStringView lohko, qsizetype alku)
{
    QStringList arvot;
    for (const char* nimi : {"KUVANUMERO", "SIJAINTI", "X-SKAALAUS", "Y-SKAALAUS"}) {
        const auto arvo = Kentän_arvo(lohko, QString::fromLatin1(nimi), alku);
        if (!arvo)
            return std::nullopt;
        arvot << *arvo;
    }
    Merkkikuva kuva{.Kuvanumero = Muotoile_kuvanumero(arvot[0])};
    if (kuva.Kuvanumero.size() < 3)
        return std::nullopt;
    // Without a place the picture goes where the caret is, and the tag's scales are passed over:
    // both stay at 100.
    if (!arvot[1].isEmpty()) {
        kuva.Sijainti = Mittaluku(arvot[1]);
        // Unlike a floating picture's, a placed inline picture's missing scale is 0, which cannot be set.
        kuva.Skaalaus_x = Mittaluku(arvot[2]);
        kuva.Skaalaus_y = Mittaluku(arvot[3]);
    }
    return kuva;
}

/// Every value of one field of the block in order; stops at one that does not close.
QStringList Kentän_arvot(QStringView lohko, const QString& nimi, QStringList& virheet)
{
    QStringList arvot;
    for (qsizetype alku = lohko.indexOf(Avaava(nimi)); alku >= 0;) {
        const qsizetype arvo = alku + nimi.size() + 2;
        const qsizetype sulku = lohko.indexOf(Sulkeva(nimi), arvo);
        if (sulku < 0) {
            virheet << "Äänilinkkien " + Avaava(nimi) + " ei pääty.";
            break;
        }
        arvot << lohko.sliced(arvo, sulku - arvo).toString();
        alku = lohko.indexOf(Avaava(nimi), sulku);
    }
    return arvot;
}

// Words and numbers are gathered separately and paired by their order: the third word gets the
// third number. Numbers beyond the last word are ignored.
std::vector<Äänilinkki> Lue_äänilinkit(const QString& teksti, QStringList& virheet)
{
    const QStringView lohko = Leikkaa_tagilohko(QString::fromUtf8("ÄÄNILINKIT"), teksti, Qt::CaseInsensitive);
    const QStringList tekstit = Kentän_arvot(lohko, "TEKSTI", virheet);
    const QStringList numerot = Kentän_arvot(lohko, QString::fromUtf8("ÄÄNI"), virheet);
    std::vector<Äänilinkki> linkit;
    for (qsizetype i = 0; i < tekstit.size(); ++i) {
        const QString sana = QString(tekstit[i]).remove(u'\r').remove(u'\t');
        // An empty word becomes an empty link with sound number 0, needing no number and giving no
        // error. A field that is just "*" matches it.
        if (sana.isEmpty()) {
            linkit.push_back({});
            continue;
        }
        bool luku = false;
        const double numero = i < numerot.size() ? numerot[i].trimmed().toDouble(&luku) : 0;
        const int pyöristetty = roundToEven(numero);
        // A word with no number beside it leaves `luku` false and ends here too. The number must
        // fit 16 signed bits: 40000 is reported and its link left out, while the other links are
        // still read.
        if (!luku || pyöristetty < -32768 || pyöristetty > 32767) {
            virheet << "Äänilinkillä \"" + sana + "\" ei ole äänen numeroa.";
            continue;
        }
        linkit.push_back({sana, pyöristetty});
    }
    return linkit;
}

// Line breaks become blanks before the trimming, so a word broken over two lines equals the same
// word on one: "Iso\nKissa " gives "iso kissa".
QString Puhdista_linkki(QString teksti)
{
    return lower(teksti.replace(u'\n', u' ').remove(QChar::Null).remove(u'\t').trimmed());
}

} // namespace

// The result is a view into `teksti` and not a copy, so the text must outlive it.
QStringView Leikkaa_tagilohko(const QString& nimi, QStringView teksti, Qt::CaseSensitivity kirjainkoko)
{
    const qsizetype alku = teksti.indexOf(Avaava(nimi), 0, kirjainkoko);
    if (alku < 0)
        return {};
    const qsizetype loppu = teksti.indexOf(Sulkeva(nimi), alku, kirjainkoko);
    if (loppu < 0)
        return {};
    // The closing tag is the name and three characters. In "x<KUVAT>ab</KUVAT>" the block starts
    // at 1 and its closing tag at 10, so the length is 10 + 5 + 3 - 1 = 17.
    return teksti.sliced(alku, loppu + nimi.size() + 3 - alku);
}

Pykälän_tagit Lue_pykälän_tagit(const QString& teksti)
{
    Pykälän_tagit tagit;
    // The search includes the bracket, so "<KUVAT>" is not found inside "<CHAR_KUVAT>" and the two
    // blocks stay apart.
    tagit.Kelluvat = Lue_kuvalohko<Kelluva_kuva>(teksti, "KUVAT", tagit.Virheet, Lue_kelluva);
    tagit.Merkkikuvat =
        Lue_kuvalohko<Merkkikuva>(teksti, "CHAR_KUVAT", tagit.Virheet,
                                  [](QStringView lohko, qsizetype alku, bool) { return Lue_merkkikuva(lohko, alku); });
    tagit.Äänilinkit = Lue_äänilinkit(teksti, tagit.Virheet);
    return tagit;
}

QString Kirjoita_pykälän_tagit(const Pykälän_tagit& tagit)
{
    const auto kenttä = [](const char* nimi, const QString& arvo) {
        const QString n = QString::fromUtf8(nimi);
        return Avaava(n) + arvo + Sulkeva(n);
    };
    const auto luku = [](int arvo) { return QString::number(arvo); };
    QString teksti;
    // An empty list writes no block at all, since an empty picture block would be reported as an
    // error when read back.
    if (!tagit.Kelluvat.empty()) {
        teksti += "<KUVAT>";
        for (const Kelluva_kuva& k : tagit.Kelluvat)
            teksti += "<KUVA>" + kenttä("KUVANUMERO", k.Kuvanumero) + kenttä("FORMAATTI", k.Formaatti) +
                      kenttä("TYYPPI", k.Tyyppi) + kenttä("X-KOORDINAATIT", luku(k.X)) +
                      kenttä("Y-KOORDINAATIT", luku(k.Y)) + kenttä("X-SKAALAUS", luku(k.Skaalaus_x)) +
                      kenttä("Y-SKAALAUS", luku(k.Skaalaus_y)) + kenttä("VASEN", luku(k.Vasen)) +
                      kenttä("YLÄ", luku(k.Ylä)) + kenttä("OIKEA", luku(k.Oikea)) + kenttä("ALA", luku(k.Ala)) +
                      "</KUVA>";
        teksti += "</KUVAT>";
    }
    if (!tagit.Merkkikuvat.empty()) {
        teksti += "<CHAR_KUVAT>";
        // Format and type are constants because the reader does not take them from an inline
        // picture. A missing place is written as an empty field, which reads back as none.
        for (const Merkkikuva& k : tagit.Merkkikuvat)
            teksti += "<KUVA>" + kenttä("KUVANUMERO", k.Kuvanumero) + kenttä("FORMAATTI", "W") + kenttä("TYYPPI", "P") +
                      kenttä("SIJAINTI", k.Sijainti ? luku(*k.Sijainti) : QString()) +
                      kenttä("X-SKAALAUS", luku(k.Skaalaus_x)) + kenttä("Y-SKAALAUS", luku(k.Skaalaus_y)) + "</KUVA>";
        teksti += "</CHAR_KUVAT>";
    }
    if (!tagit.Äänilinkit.empty()) {
        teksti += QString::fromUtf8("<ÄÄNILINKIT>");
        for (const Äänilinkki& l : tagit.Äänilinkit)
            teksti += kenttä("TEKSTI", l.Teksti) + kenttä("ÄÄNI", luku(l.Ääninumero));
        teksti += QString::fromUtf8("</ÄÄNILINKIT>");
    }
    return teksti;
}

QString Kuvan_jäsen(const QString& formaatti, const QString& tyyppi, const QString& kuvanumero)
{
    return formaatti + tyyppi + kuvanumero;
}

bool Numeroitu_kuva(const QString& kuvanumero)
{
    return leadingNumber(kuvanumero) > 0;
}

std::optional<Äänilinkki> Etsi_äänilinkki(const std::vector<Äänilinkki>& linkit, const QString& kentän_teksti)
{
    const QString kenttä = Puhdista_linkki(kentän_teksti);
    if (!kenttä.startsWith(u'*'))
        return std::nullopt;
    // The star is cut off after the cleaning and blanks behind it go too, so "* Kissa" finds the
    // link "kissa".
    const QString sana = kenttä.sliced(1).trimmed();
    for (const Äänilinkki& linkki : linkit)
        if (Puhdista_linkki(linkki.Teksti) == sana)
            return linkki;
    return std::nullopt;
}

// A key ending in "012.sal" gives 12. A key too short to hold the number gives 0, which no section
// has, as members count from 1.
int Avaimen_jäsen(const QString& avain)
{
    return avain.size() < 7 ? 0 : leadingInt(avain.right(7).left(3));
}

std::optional<QByteArray> Lue_pykäläteksti(const QString& tekstitiedosto, int jäsen)
{
    try {
        const Ohjelmapaketti paketti(tekstitiedosto);
        if (jäsen < 1 || jäsen > paketti.count())
            return std::nullopt;
        QByteArray rtf = PuraSalaus(paketti.member(jäsen));
        // The member is stored enciphered, so its RTF signature can be tested only after
        // deciphering.
        if (!rtf.startsWith("{\\rtf"))
            return std::nullopt;
        return rtf;
    } catch (const FileError&) {
        // A package that cannot be opened or read gives the same empty result as a bad member
        // number; the caller cannot tell them apart.
        return std::nullopt;
    }
}

} // namespace orvi
