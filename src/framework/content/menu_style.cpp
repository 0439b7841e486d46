/*
 * Reads a menu style from lines made of a key, a separator and a value. The reader first fills
 * tables that lead from upper-case keys to the style fields they set, one table per value type; a
 * line's key is then looked up in each table, and its value is converted only for the fields
 * found. Lines apply in order and later ones override earlier ones, so a key that covers several
 * fields belongs before the narrower ones. A style's name can also be fetched alone, without
 * converting any values.
 */
#include "framework/content/menu_style.h"

#include "platform/base/error.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace orvi {

namespace {

/// Applies the entries of a style file to a style.
class Tyylinlukija {
public:
    // The tables will hold pointers into `tyyli`, which must stay in place for as long as the
    // reader is used.
    Tyylinlukija(Valikkotyyli& tyyli, QString polku);

    void Lue_rivi(const QString& rivi);
    std::optional<double> Tasosävyero() const { return m_tasosävyero; }

private:
    template <typename T>
    using Kentät = std::map<QString, std::vector<T*>>;

    template <typename T>
    static void Lisää(Kentät<T>& kentät, const QString& avaimet, std::vector<T*> kohteet)
    {
        // Each word of `avaimet` is an alias for the same fields. Adding a key to the same table
        // again replaces its fields.
        for (const auto& avain : avaimet.split(u' '))
            kentät[avain] = kohteet;
    }

    template <typename T, typename Muunnos>
    void Aseta(Kentät<T>& kentät, Muunnos muunna)
    {
        // An unknown key gets an empty list, so `muunna` does not run and the words of a comment
        // cannot fail as a bad value.
        for (T* kenttä : kentät[m_sanat[0].toUpper()])
            *kenttä = muunna();
    }

    void Lisää_tekstien_avaimet();
    void Lisää_taustojen_avaimet();
    // Joins everything after the second word, so that a font name may contain blanks.
    QString Arvo() const { return m_sanat.mid(2).join(u' '); }
    double Desimaaliluku(QString teksti) const;
    int Kokonaisluku(const QString& teksti) const;
    QColor Väri() const;
    [[noreturn]] void Hylkää() const;

    Valikkotyyli& m_tyyli;
    QString m_polku;
    QStringList m_sanat;
    // Stays empty until a line sets it, so that the default in `Valikkotyylin_arvot` can survive.
    std::optional<double> m_tasosävyero;
    Kentät<QString> m_tekstit;
    Kentät<double> m_desimaalit;
    Kentät<int> m_kokonaisluvut;
    Kentät<bool> m_totuudet;
    Kentät<QColor> m_värit;
};

Tyylinlukija::Tyylinlukija(Valikkotyyli& tyyli, QString polku) : m_tyyli(tyyli), m_polku(std::move(polku))
{
    Lisää_tekstien_avaimet();
    Lisää_taustojen_avaimet();
    auto& reunat = tyyli.Marginaali;
    Lisää(m_kokonaisluvut, "LEFT", {&tyyli.Left});
    Lisää(m_kokonaisluvut, "TOP", {&tyyli.Top});
    Lisää(m_kokonaisluvut, "TULOSLEVEYS", {&tyyli.Tulosleveys});
    // One number sets all four margins; the keys below change a single side.
    Lisää(m_kokonaisluvut, "TXT.MARGINAALI MARGINAALI", {&reunat.Left, &reunat.Top, &reunat.Right, &reunat.Bottom});
    Lisää(m_kokonaisluvut, "TXT.MARGINAALI.LEFT", {&reunat.Left});
    Lisää(m_kokonaisluvut, "TXT.MARGINAALI.TOP", {&reunat.Top});
    Lisää(m_kokonaisluvut, "TXT.MARGINAALI.RIGHT", {&reunat.Right});
    Lisää(m_kokonaisluvut, "TXT.MARGINAALI.BOTTOM", {&reunat.Bottom});
}

void Tyylinlukija::Lisää_tekstien_avaimet()
{
    auto& t = m_tyyli;
    const std::pair<QString, Valikkofontti*> ulkoasut[] = {{"VALIKKOTXT", &t.ValikkoTxt},
                                                           {"HARJOITUSTXT", &t.HarjoitusTxt},
                                                           {"PASSIIVIVALIKKOTXT", &t.PassiiviValikkoTxt},
                                                           {"PASSIIVIHARJOITUSTXT", &t.PassiiviHarjoitusTxt},
                                                           {"AKTIIVIHARJOITUSTXT", &t.AktiiviHarjoitusTxt},
                                                           {"AKTIIVIVALIKKOTXT", &t.AktiiviValikkoTxt}};
    for (const auto& [etuliite, fontti] : ulkoasut) {
        Lisää(m_tekstit, etuliite + ".FONTNAME", {&fontti->FontName});
        Lisää(m_desimaalit, etuliite + ".FONTSIZE", {&fontti->FontSize});
        Lisää(m_totuudet, etuliite + ".FONTBOLD", {&fontti->FontBold});
        Lisää(m_totuudet, etuliite + ".FONTITALIC", {&fontti->FontItalic});
        Lisää(m_totuudet, etuliite + ".FONTUNDERLINE", {&fontti->FontUnderline});
        Lisää(m_värit, etuliite + ".FONTCOLOR", {&fontti->FontColor});
    }
    Lisää(m_tekstit, "FONT FONTNAME TXT.FONTNAME", {&t.ValikkoTxt.FontName});
    Lisää(m_desimaalit, "FONTSIZE TXT.FONTSIZE", {&t.ValikkoTxt.FontSize});
    Lisää(m_totuudet, "AKTIIVITXT.FONTBOLD", {&t.AktiiviValikkoTxt.FontBold});
    // Reaches the active exercise look as well, unlike AKTIIVITXT.FONTBOLD, which sets the menu
    // look alone.
    Lisää(m_totuudet, "AKTIIVIBOLD", {&t.AktiiviValikkoTxt.FontBold, &t.AktiiviHarjoitusTxt.FontBold});
    Lisää(m_totuudet, "PASSIIVITXT.FONTBOLD", {&t.PassiiviValikkoTxt.FontBold});
    Lisää(m_värit, "TXT.COLOR TXTCOLOR", {&t.ValikkoTxt.FontColor});
    Lisää(m_värit, "HARJOITUSTXTCOLOR HARJOITUSTXT.COLOR", {&t.HarjoitusTxt.FontColor});
    Lisää(m_värit, "AKTIIVITXT.FONTCOLOR AKTIIVITXTCOLOR", {&t.AktiiviValikkoTxt.FontColor});
    Lisää(m_värit, "PASSIIVITXT.FONTCOLOR", {&t.PassiiviValikkoTxt.FontColor});
    Lisää(m_värit, "PASSIIVITXTCOLOR", {&t.PassiiviHarjoitusTxt.FontColor, &t.PassiiviValikkoTxt.FontColor});
}

void Tyylinlukija::Lisää_taustojen_avaimet()
{
    auto& t = m_tyyli;
    auto& passiivit = t.PassiiviHarjoitusColor;
    for (int luokka = 0; luokka < 3; ++luokka) {
        Lisää(m_värit, QString("HARJOITUSCOLOR(%1)").arg(luokka), {&t.HarjoitusColor[luokka]});
        Lisää(m_värit, QString("PASSIIVIHARJOITUSCOLOR(%1)").arg(luokka), {&passiivit[luokka]});
    }
    Lisää(m_värit, "VALIKKO VALIKKOCOLOR COLOR", {&t.ValikkoColor});
    // Without an index the key reaches class 0 alone, whereas PASSIIVI sets all three passive
    // exercise classes and the passive menu colour.
    Lisää(m_värit, "HARJOITUS HARJOITUSCOLOR", {&t.HarjoitusColor[0]});
    Lisää(m_värit, "PASSIIVI", {&t.PassiiviValikkoColor, &passiivit[0], &passiivit[1], &passiivit[2]});
    Lisää(m_värit, "PASSIIVIVALIKKOCOLOR PASSIIVICOLOR", {&t.PassiiviValikkoColor});
    Lisää(m_värit, "PASSIIVIHARJOITUSCOLOR", {&passiivit[0]});
    Lisää(m_värit, "AKTIIVIVALIKKOCOLOR AKTIIVICOLOR", {&t.AktiiviValikkoColor});
    // Sets together the two fields that AKTIIVIVALIKKOCOLOR and AKTIIVIHARJOITUSCOLOR set one at a
    // time.
    Lisää(m_värit, "VALINTA", {&t.ValintaColor, &t.AktiiviValikkoColor});
    Lisää(m_värit, "AKTIIVIHARJOITUSCOLOR", {&t.ValintaColor});
    Lisää(m_värit, "PASSIIVIVALINTA PASSIIVIAKTIIVIVALIKKOCOLOR PASSIIVIAKTIIVICOLOR", {&t.PassiiviAktiiviColor});
}

void Tyylinlukija::Lue_rivi(const QString& rivi)
{
    // Comments and indented lines need no rule of their own: their first word is no key.
    m_sanat = rivi.split(u' ');
    // An entry needs a key, a separator, which is not examined, and at least one value word. The
    // split is at single blanks, so a doubled blank makes an empty word and shifts the rest.
    if (m_sanat.size() < 3)
        return;
    const QString avain = m_sanat[0].toUpper();
    if (avain == "NIMI")
        m_tyyli.Nimi = Arvo() + u' ';
    else if (avain == "TASOSÄVYERO" || avain == "VÄMUKE")
        m_tasosävyero = leadingNumber(Arvo());
    Aseta(m_tekstit, [this] { return Arvo(); });
    Aseta(m_desimaalit, [this] { return Desimaaliluku(Arvo()); });
    Aseta(m_kokonaisluvut, [this] { return Kokonaisluku(Arvo()); });
    // Flags are numbers: 0 is false and other accepted values are true, while a word such as
    // "True" is rejected.
    Aseta(m_totuudet, [this] { return Desimaaliluku(Arvo()) != 0; });
    Aseta(m_värit, [this] { return Väri(); });
}

double Tyylinlukija::Desimaaliluku(QString teksti) const
{
    bool kelpaa = false;
    // A decimal comma is accepted, so "9,5" reads as 9.5.
    const double luku = teksti.replace(u',', u'.').toDouble(&kelpaa);
    // The range is that of a signed 16-bit integer. Negating the whole test also rejects NaN, for
    // which both comparisons are false.
    if (!kelpaa || !(luku >= -32768 && luku <= 32767))
        Hylkää();
    return luku;
}

int Tyylinlukija::Kokonaisluku(const QString& teksti) const
{
    return roundToEven(Desimaaliluku(teksti));
}

QColor Tyylinlukija::Väri() const
{
    // A missing component comes back as an empty string, which is no number and throws. Clamping
    // follows the range check: 300, -5 and 128 become 255, 0 and 128, but 40000 is rejected.
    const auto osa = [this](int sana) { return std::clamp(Kokonaisluku(m_sanat.value(sana)), 0, 255); };
    return {osa(2), osa(3), osa(4)};
}

void Tyylinlukija::Hylkää() const
{
    throw FileError::damaged(m_polku, QString("Rivin \"%1\" arvo ei kelpaa.").arg(m_sanat.join(u' ')));
}

} // namespace

Valikkotyylin_arvot Lue_valikkotyyli(const QStringList& rivit, const QString& polku)
{
    Valikkotyylin_arvot arvot;
    Tyylinlukija lukija(arvot.Tyyli, polku);
    for (const auto& rivi : rivit)
        lukija.Lue_rivi(rivi);
    if (const auto sävyero = lukija.Tasosävyero())
        arvot.Tasosävyero = *sävyero;
    return arvot;
}

QString Valikkotyylin_nimi(const QStringList& rivit)
{
    // Works on the raw lines, so a bad value elsewhere does not stop the name from being found.
    // "NIMI = Talvi = 2" gives "Talvi".
    for (const QString& rivi : rivit)
        if (rivi.contains(u'=') && upper(rivi).contains(u"NIMI"))
            return rivi.section(u'=', 1, 1).trimmed();
    return {};
}

} // namespace orvi
