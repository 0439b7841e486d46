/*
 * Turns stored texts into colours, folder paths, picture names and sound numbers. The public
 * functions don't call one another and share no changing state. The colour and picture lookups
 * answer input they can't read with 0 or an empty string, so callers test the result and not an
 * error.
 */
#include "reader/services/common.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <map>

namespace orvi {

QColor Rgb_väriksi(Rgb rgb)
{
    return QColor(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF));
}

namespace {

bool Kenoviiva_lopussa(const QString& teksti)
{
    return teksti.endsWith(u'\\') || teksti.endsWith(u'/');
}

} // namespace

Rgb Anna_väri(const QString& nimi)
{
    // Built at the first call and never freed, so it stays usable while the program shuts down.
    // Keys must be in lower case, since the name is lowered before the search.
    static const std::map<QString, Rgb>& nimet = *new std::map<QString, Rgb>{
        {"valkoinen", Rgb_arvo(255, 255, 255)},  {"musta", Rgb_arvo(0, 0, 0)},
        {"sininen1", Rgb_arvo(192, 220, 255)},   {"sininen5", Rgb_arvo(0, 0, 128)},
        {"keltainen1", Rgb_arvo(255, 255, 192)}, {"keltainen3", Rgb_arvo(255, 224, 96)},
        {"keltainen5", Rgb_arvo(128, 128, 0)},   {"punainen1", Rgb_arvo(255, 192, 192)},
        {"punainen5", Rgb_arvo(128, 0, 0)},      {"vihreä1", Rgb_arvo(200, 240, 200)},
        {"vihreä5", Rgb_arvo(0, 128, 0)},
    };
    const QString avain = lower(nimi.trimmed());
    if (const auto väri = nimet.find(avain); väri != nimet.end())
        return väri->second;
    // "255, 0, 128" gives three parts that are trimmed one by one. Black also packs to 0, so a
    // caller can't tell it from a text that failed.
    const QStringList osat = avain.split(u',');
    if (osat.size() != 3)
        return 0;
    int arvot[3];
    for (int i = 0; i < 3; ++i) {
        bool luku = false;
        arvot[i] = osat[i].trimmed().toInt(&luku);
        if (!luku || arvot[i] < 0 || arvot[i] > 255)
            return 0;
    }
    return Rgb_arvo(arvot[0], arvot[1], arvot[2]);
}

QString Korvaa_polkumakrot(const QString& teksti, const QString& ohjelmakansio, const QString& cd_juuri,
                           bool poista_kenoviiva)
{
    QString tulos = teksti.trimmed();
    if (tulos.startsWith("$(")) {
        // Without a ")" the index is -1: the macro is then empty, matches no folder, and the whole
        // text is dropped below.
        const qsizetype loppu = tulos.indexOf(u')');
        const QString makro = upper(tulos.left(loppu + 1));
        QString kansio;
        if (makro == "$(APPPATH)" || makro == "$(APPATH)")
            kansio = ohjelmakansio;
        else if (makro == "$(CDPATH)" || makro == "$(CD_ROM)")
            kansio = cd_juuri;
        // The text after the macro usually brings its own separator: "$(apppath)\kuvat" with the
        // folder "C:\orvi\" gives "C:\orvi\kuvat", not a doubled "\".
        if (Kenoviiva_lopussa(kansio))
            kansio.chop(1);
        tulos = kansio + (loppu < 0 ? QString() : tulos.sliced(loppu + 1));
    }
    if (poista_kenoviiva) {
        if (Kenoviiva_lopussa(tulos))
            tulos.chop(1);
    } else if (!Kenoviiva_lopussa(tulos)) {
        // An empty text comes out as a lone "\".
        tulos += u'\\';
    }
    return tulos;
}

QString Poista_pääte(const QString& teksti)
{
    const qsizetype piste = teksti.lastIndexOf(u'.');
    return piste < 0 ? QString() : teksti.left(piste);
}

QString Anna_kuvapolku(const QString& nimi)
{
    const QStringList sanat = nimi.split(u' ', Qt::SkipEmptyParts);
    if (sanat.isEmpty())
        return {};
    if (lower(sanat[0]) == "corel")
        return nimi.trimmed();
    const double numero = sanat.size() >= 3 ? leadingNumber(sanat[2]) : 0;
    if (numero == 0)
        return {};
    // The kind is looked for anywhere in the name, but the number comes from the third word. The
    // result is rebuilt with single spaces and the kind in lower case.
    for (const QString laji : {"pystykuva", "vaakakuva"})
        if (nimi.contains(laji, Qt::CaseInsensitive))
            return sanat[0] + u' ' + laji + u' ' + QString::number(numero);
    return {};
}

int Äänen_numero(const QString& teksti)
{
    return leadingInt(teksti.right(5));
}

} // namespace orvi
