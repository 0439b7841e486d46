/*
 * Holds both ends of the talk with the textbook program: the command line that sets its options,
 * the names of the socket and lock that belong to one pupil, and the commands sent over the
 * socket. Writing and reading mirror each other, so a change to the escaping or the encryption on
 * one side needs the same change on the other.
 */
#include "framework/common/reader_channel.h"

#include "platform/base/cipher.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QCryptographicHash>
#include <QDir>

namespace orvi {
namespace {
constexpr int Pisin_komento = 65536;

// Takes "true" and "false" in any case, and otherwise a number, where "-1" and "1" are true and
// "0" is false.
bool Totuusarvo(const QString& teksti)
{
    const QString arvo = lower(teksti.trimmed());
    if (arvo == u"true")
        return true;
    if (arvo == u"false")
        return false;
    return leadingNumber(arvo) != 0;
}

/// A pupil's part of a file name: their name as the user files compare it, in letters a socket's path can hold.
QString Käyttäjän_tunnus(const QString& käyttäjä)
{
    const QString nimi = lower(käyttäjä.trimmed());
    if (nimi.isEmpty())
        return QStringLiteral("0");
    // Twenty hex digits of the hash keep the path short however long the name is. " Anna" and
    // "anna" give the same part, and the "0" of an empty name cannot equal one this long.
    return QString::fromLatin1(QCryptographicHash::hash(nimi.toUtf8(), QCryptographicHash::Sha256).toHex().left(20));
}
/// The users folder on the command line, whose "|" would end it: "%" and "|" written as "%25" and "%7C".
QString Kansio_komentorivillä(const QString& kansio)
{
    // "%" has to be replaced first, or the "%" of a new "%7C" would be escaped again. "50%|x"
    // becomes "50%25%7Cx".
    return QString(kansio).replace(QChar(u'%'), QStringLiteral("%25")).replace(QChar(u'|'), QStringLiteral("%7C"));
}

// Undoes the escaping in one pass, so a decoded "%" is not read again: "%257C" gives "%7C", not
// "|". A "%" that starts neither code is kept as it is.
QString Komentorivin_kansio(const QString& teksti)
{
    QString kansio;
    for (qsizetype i = 0; i < teksti.size(); ++i) {
        const QStringView koodi = QStringView(teksti).sliced(i, std::min<qsizetype>(3, teksti.size() - i));
        if (koodi.compare(u"%7C", Qt::CaseInsensitive) == 0 || koodi == u"%25") {
            kansio += koodi == u"%25" ? u'%' : u'|';
            // The loop adds the third step, so the whole code is passed over.
            i += 2;
        } else {
            kansio += teksti[i];
        }
    }
    return kansio;
}
} // namespace

// Reads "key=value" pieces parted by "|". Keys are compared trimmed and in lower case, an unknown
// key is ignored, a missing one leaves its default, and of a repeated key the last one counts.
Komentoriviasetukset Lue_komentorivi(const QString& komentorivi)
{
    Komentoriviasetukset asetukset;
    for (const QString& pala : komentorivi.split(u'|')) {
        const QStringList osat = pala.split(u'=');
        const QString avain = lower(osat[0].trimmed());
        const QString arvo = osat.value(1);
        if (avain == u"käyttäjä")
            asetukset.käyttäjä = arvo.trimmed();
        else if (avain == u"salasana")
            asetukset.salasana = arvo.trimmed();
        else if (avain == u"dialogi")
            asetukset.dialogi = Totuusarvo(arvo);
        else if (avain == u"visible")
            asetukset.visible = Totuusarvo(arvo);
        else if (avain == u"kieli")
            asetukset.kieli = lower(arvo.trimmed());
        else if (avain == u"työkirja")
            asetukset.työkirja = Totuusarvo(arvo);
        else if (avain == u"käyttäjäkansio")
            asetukset.käyttäjäkansio = Komentorivin_kansio(pala.section(u'=', 1)); // "=" and blanks too
        else
            for (auto [nimi, kenttä] : {std::pair{"left", &asetukset.left}, std::pair{"top", &asetukset.top},
                                        std::pair{"width", &asetukset.width}, std::pair{"height", &asetukset.height}})
                if (avain == QLatin1StringView(nimi))
                    *kenttä = leadingInt(arvo);
    }
    return asetukset;
}

QString Oppikirjan_komentorivi(const QString& käyttäjä, const QString& kieli, const QString& käyttäjäkansio)
{
    // Without a user the folder is left out, as it is when it is empty, and the reader's setting
    // keeps its default.
    const QString kansio = käyttäjä.isEmpty() ? QString() : Kansio_komentorivillä(käyttäjäkansio);
    return "käyttäjä=" + käyttäjä + "|kieli=" + kieli + "|dialogi=false|visible=false|työkirja=true" +
           (kansio.isEmpty() ? QString() : "|käyttäjäkansio=" + kansio);
}

QString Oppikirjan_kanava(const QString& ajokansio, const QString& kieli, const QString& käyttäjä)
{
    // A bare name would put the socket in the shared temporary folder.
    return ajokansio.isEmpty() ? QString()
                               : QDir(ajokansio).filePath("orvi-lukumo-" + kieli + "-" + Käyttäjän_tunnus(käyttäjä));
}

// The place's number is part of the name, so one pupil can hold a separate lock for each place.
// Without a run folder the name is empty.
QString Oppikirjan_lukko(const QString& ajokansio, int paikka, const QString& käyttäjä)
{
    return ajokansio.isEmpty() ? QString()
                               : QDir(ajokansio).filePath("orvi-lukumo-" + QString::number(paikka) + "-" +
                                                          Käyttäjän_tunnus(käyttäjä) + ".lock");
}

QByteArray Koodaa_oppikirjakomento(const QString& komento)
{
    // The zero byte ends a message for the listener, so zeros inside the command are removed first
    // and one is added after encryption.
    return SalaaTeksti(encode(QString(komento).remove(QChar::Null))) + '\0';
}

// The connection uses m_palvelin, which must therefore be declared before m_vastaanotto. Each
// message is decrypted and then decoded, the reverse of Koodaa_oppikirjakomento. The handler keeps
// this object's address, so the object must stay in place while connected.
Komentokuuntelija::Komentokuuntelija(const QString& kanava)
    : m_palvelin(kanava, '\0', Pisin_komento),
      m_vastaanotto(
          m_palvelin.received.connect([this](const QByteArray& viesti) { Komento_saapui(decode(PuraSalaus(viesti))); }))
{
}

} // namespace orvi
