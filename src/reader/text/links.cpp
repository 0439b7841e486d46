/*
 * Interprets the target string of a field in the section text: what a click on it does, which tip
 * it shows and which pointer lies over it. The target's form decides: a leading "*" is a sound,
 * ";" after a number separates several sections, and "#" parts a section from a place in it. The
 * field's kind sets jumps apart from these. Names and numbered labels come from the book, and
 * nothing here keeps state between calls.
 */
#include "reader/text/links.h"

#include "platform/base/numbers.h"
#include "reader/content/book.h"
#include "reader/content/section_document.h"
#include "reader/services/labels.h"
#include "reader/services/resource_texts.h"

namespace orvi {
namespace {

/// A section's table entry as the numbered labels show it; the index -1 for a number the book lacks.
QString Numeroitu_nimike(const Kirja& kirja, const QString& numero, Nimikemuoto muoto)
{
    const int indeksi = kirja.Anna_pykälän_indeksi(numero);
    // A number the book lacks gets an entry made of the number alone, so the table is not read at
    // -1.
    const Aiheindeksi::Aihe aihe = indeksi >= 0 ? kirja.Pykälät()[indeksi] : Aiheindeksi::Aihe{numero, {}};
    return Pykälän_nimike(aihe, indeksi, true, muoto);
}

} // namespace

bool On_hyppy(FieldKind laji)
{
    return laji == FieldKind::Data;
}

bool On_monilinkki(const QString& kohde)
{
    // "12;14" passes; "0;5" does not, nor does "12", which has no semicolon.
    return kohde.contains(u';') && leadingNumber(kohde.section(u';', 0, 0)) != 0;
}

QString Äänilinkin_sanat(const QString& teksti)
{
    QString sanat = teksti;
    sanat.replace(u'\n', u' ').remove(u'\t').remove(QChar::Null);
    return sanat.trimmed().toLower();
}

Linkki Luokittele_linkki(FieldKind laji, const QString& kohde)
{
    Linkki linkki;
    if (kohde == Loppumerkin_kenttä) {
        linkki.laji = Linkki::Laji::Loppumerkki;
        return linkki;
    }
    const bool ääni = kohde.startsWith(u'*');
    // The sound test comes first so that a "*" target with semicolons falls through to the sound
    // branch; a jump keeps its semicolons as part of the place.
    if (!On_hyppy(laji) && !ääni && On_monilinkki(kohde)) {
        linkki.laji = Linkki::Laji::Monilinkki;
        for (const QString& osa : kohde.split(u';'))
            linkki.Pykälät << QString(osa).remove(QChar::Null).trimmed();
        return linkki;
    }
    if (On_hyppy(laji)) {
        linkki.laji = Linkki::Laji::Hyppy;
        linkki.Paikka = kohde;
        return linkki;
    }
    if (ääni) {
        linkki.laji = Linkki::Laji::Ääni;
        // The inner call trims and lowers with the star still in front, so there is a character to
        // cut; the outer one trims the blanks that followed it. "*  Kissa" becomes "kissa".
        linkki.Sanat = Äänilinkin_sanat(Äänilinkin_sanat(kohde).sliced(1));
        return linkki;
    }
    // Split at the first "#": "12#a#b" gives section "12" and place "a#b".
    const qsizetype risuaita = kohde.indexOf(u'#');
    linkki.laji = risuaita < 0 ? Linkki::Laji::Pykälä : Linkki::Laji::Paikka;
    linkki.Pykälä = risuaita < 0 ? kohde : kohde.first(risuaita);
    if (risuaita >= 0)
        linkki.Paikka = kohde.sliced(risuaita + 1);
    return linkki;
}

std::vector<Monilinkin_rivi> Monilinkkivalikko(const QStringList& pykälät, const Kirja& kirja, bool numerointi)
{
    std::vector<Monilinkin_rivi> rivit{{Lataa_resurssiteksti(Resurssiteksti::Valitse_pykälä), {}}, {"-", {}}};
    for (const QString& pykälä : pykälät) {
        const QString teksti =
            numerointi ? Numeroitu_nimike(kirja, pykälä, Nimikemuoto::Monilinkki) : kirja.Anna_kohteen_nimi(pykälä);
        rivit.push_back({teksti, pykälä.trimmed()});
    }
    return rivit;
}

std::optional<Vihje> Kentän_vihje(FieldKind laji, const QString& kohde, const Kirja& kirja, bool numerointi)
{
    QString f = kohde;
    // The dash and the tab are evened out before any lookup, so a target written with an en dash
    // is compared as one with a hyphen.
    f.replace(u'\u2013', u'-').replace(u'\t', u' ');
    const Rgb musta = Anna_väri("musta");
    if (f.startsWith(u'*'))
        return Vihje{};
    const bool pykälälinkki = !On_hyppy(laji);
    if (On_monilinkki(f)) {
        QStringList rivit;
        for (const QString& osa : f.split(u';')) {
            const QString numero = QString(osa).remove(QChar::Null);
            // Sections the book lacks are left out of the tip. If none is found, the text is
            // empty.
            if (kirja.Anna_pykälän_indeksi(numero) == -1)
                continue;
            rivit << (numerointi ? Numeroitu_nimike(kirja, numero, Nimikemuoto::Muistilaput)
                                 : kirja.Anna_kohteen_nimi(numero));
        }
        return Vihje{rivit.join(u'\n'), Anna_väri("sininen1"), musta};
    }
    if (!f.contains(u'#')) {
        // A jump shows its own target as text; a section link shows the name the book gives,
        // except for the end mark, which is not looked up.
        QString teksti = pykälälinkki && f.toLower() != u"loppumerkki" ? kirja.Anna_kohteen_nimi(f) : f;
        if (teksti.toLower() == u"loppumerkki")
            return Vihje{"Pykälän loppu.\n\nSaat valikon esille \nklikkamaalla tästä hiirellä.", Anna_väri("vihreä1"),
                         musta};
        if (leadingNumber(f) > 0) {
            const Aiheindeksi& taulu = kirja.Pykälät();
            for (int i = 0; i <= taulu.Määrä(); ++i) {
                // Title or key may match, in either case of letters; the first match replaces the
                // name with the table's label.
                if (taulu[i].Otsikko.compare(f, Qt::CaseInsensitive) != 0 &&
                    taulu[i].Avain.compare(f, Qt::CaseInsensitive) != 0)
                    continue;
                teksti = Pykälän_nimike(taulu[i], i, numerointi, Nimikemuoto::Muistilaput);
                break;
            }
        }
        // A target without a name still shows where it leads: "abc" gives " --> abc".
        if (teksti.isEmpty() && f != Loppumerkin_kenttä)
            teksti = " --> " + f;
        return Vihje{teksti, Anna_väri(pykälälinkki ? "sininen1" : "punainen1"), musta};
    }
    const QString pykälä = f.section(u'#', 0, 0);
    const QString paikka = f.section(u'#', 1);
    QString teksti;
    if (numerointi) {
        // Leaves the tip as it is, whereas the empty `Vihje` of a sound link clears it.
        if (kirja.Anna_pykälän_indeksi(pykälä) < 0)
            return std::nullopt;
        teksti = Numeroitu_nimike(kirja, pykälä, Nimikemuoto::Luku);
    } else {
        teksti = kirja.Anna_kohteen_nimi(pykälä);
    }
    return Vihje{teksti + " --> " + paikka, Anna_väri("keltainen1"), musta};
}

Osoitin Kentän_osoitin(const QString& kohde, bool kynätila, bool äänet_käytössä)
{
    if (kynätila)
        return Osoitin::Nuoli;
    // A sound link looks like plain text while sounds are off.
    if (kohde.startsWith(u'*'))
        return äänet_käytössä ? Osoitin::Ääni : Osoitin::Nuoli;
    return Osoitin::Linkki;
}

} // namespace orvi
