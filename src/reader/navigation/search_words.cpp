#include "reader/navigation/search_words.h"

#include "platform/base/text.h"

namespace orvi {
namespace {

constexpr int Pätkän_pituus = 50;

/// The 1-based position of the last `merkki` at or before position `kohta`, 0 when there is none.
qsizetype Viimeinen(const QString& teksti, QChar merkki, qsizetype kohta)
{
    if (kohta < 1)
        return 0;
    return teksti.lastIndexOf(merkki, kohta - 1) + 1;
}

/// The 1-based position of the first `merkki` at or after position `kohta`, 0 when there is none.
qsizetype Ensimmäinen(const QString& teksti, QChar merkki, qsizetype kohta)
{
    return teksti.indexOf(merkki, kohta - 1) + 1;
}

} // namespace

QString Korvaa_lainausmerkit(QString teksti)
{
    for (QChar& merkki : teksti) {
        switch (merkki.unicode()) {
        case 0x2018:
        case 0x2019:
            merkki = u'\'';
            break;
        case 0x201C:
        case 0x201D:
            merkki = u'"';
            break;
        case 0x2013:
            merkki = u'-';
            break;
        default:
            break;
        }
    }
    return teksti;
}

bool Onko_erotin(QChar merkki)
{
    return QStringView(u".,!?:;- \r\n\t\"").contains(merkki);
}

bool FindKokoSana(const QString& teksti, qsizetype alku, qsizetype pituus)
{
    const qsizetype loppu = alku + pituus;
    const bool alku_vapaa = alku <= 0 || Onko_erotin(teksti[alku - 1]);
    const bool loppu_vapaa = loppu >= teksti.size() || Onko_erotin(teksti[loppu]);
    return alku_vapaa && loppu_vapaa;
}

QString Anna_Pätkä(const QString& teksti, qsizetype kohta)
{
    // Positions count from 1 as the marks do: the hit's first character stands at kohta + 1.
    const qsizetype h = kohta;
    qsizetype s = Viimeinen(teksti, u'\n', h);
    for (QChar merkki : {u'\t', u'?', u'!', u'.'})
        if (const qsizetype c = Viimeinen(teksti, merkki, h); c > s)
            s = c + 1;
    if (s > h)
        s = h;
    if (s < 1)
        s = 1; // a hit in the first sentence runs from the text's start

    qsizetype e = Ensimmäinen(teksti, u'.', h + 1);
    for (QChar merkki : {u'?', u'!', u'.', u'\t', u'\n'})
        if (const qsizetype c = Ensimmäinen(teksti, merkki, h + 1); c > 0 && (e == 0 || c < e))
            e = c + 1;
    if (e == 0)
        e = teksti.size() + 1; // an unended text runs to its last character
    if (e < s)
        e = s + 1;

    QString pätkä = teksti.mid(s - 1, e - s);
    if (pätkä.size() > Pätkän_pituus)
        pätkä = pätkä.left(Pätkän_pituus) + "...";
    return trimBlanks(pätkä);
}

QString Siivoa_pätkä(QString pätkä)
{
    pätkä.replace(u'\t', u' ');
    pätkä.remove(u'\n');
    for (char16_t merkki : {u'\u00AB', u'\u00AC', u'\u00AE', u'\u00DB', u'\u00DC', u'\u00DE'})
        pätkä.replace(QChar(merkki), u' ');
    return trimBlanks(pätkä);
}

bool OnkoKirjain(QChar merkki)
{
    if (merkki.isNull() || merkki == u' ')
        return false;
    const QString pieni = lower(QString(merkki));
    const QByteArray koodi = encode(pieni);
    if (!canEncode(pieni))
        return false;
    const auto n = static_cast<unsigned char>(koodi[0]);
    if ((n >= 'a' && n <= 'z') || (n >= '0' && n <= '9') || (n >= 193 && n <= 253))
        return true;
    // ä, ö and å lie in 193-253 already; the rest are the Windows-1252 letters above 127 and marks inside words.
    return QByteArrayView("\x8A\x8C\x8E\x9A\x9C\x9E\x9F-,\x92;:'\xB4`").contains(char(n));
}

QString SiistiSana(QString sana)
{
    while (!sana.isEmpty() && QStringView(u"\t\r\n").contains(sana.front()))
        sana.remove(0, 1);
    while (!sana.isEmpty() && QStringView(u"\r\n").contains(sana.back()))
        sana.chop(1);
    return sana;
}

QStringList PätkiSanoiksi2(QString teksti)
{
    if (teksti.isEmpty())
        return {};
    teksti.replace("\r\n", " ").replace(u'\n', u' ').replace(u'\r', u' ');
    QStringList sanat;
    for (QString sana : trimBlanks(teksti).split(u' ', Qt::SkipEmptyParts)) {
        sana = SiistiSana(sana);
        if (!sana.isEmpty() && !OnkoKirjain(sana.back()))
            sana.chop(1);
        if (!sana.isEmpty() && !OnkoKirjain(sana.front()))
            sana.remove(0, 1);
        if (sana.endsWith(u',') || sana.endsWith(u'.'))
            sana.chop(1);
        if (!sana.isEmpty())
            sanat << sana;
    }
    if (sanat.isEmpty())
        sanat << QString();
    return sanat;
}

} // namespace orvi
