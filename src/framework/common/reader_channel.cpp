#include "framework/common/reader_channel.h"

#include "platform/base/cipher.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <QDir>
#include <QLocalSocket>

namespace orvi {
namespace {
constexpr int pisin_komento = 65536;

bool Totuusarvo(const QString& teksti)
{
    const QString arvo = lower(teksti.trimmed());
    if (arvo == u"true")
        return true;
    if (arvo == u"false")
        return false;
    return leadingNumber(arvo) != 0;
}
} // namespace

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
        else
            for (auto [nimi, kenttä] : {std::pair{"left", &asetukset.left}, std::pair{"top", &asetukset.top},
                                        std::pair{"width", &asetukset.width}, std::pair{"height", &asetukset.height}})
                if (avain == QLatin1StringView(nimi))
                    *kenttä = leadingInt(arvo);
    }
    return asetukset;
}

QString Oppikirjan_komentorivi(const QString& käyttäjä, const QString& kieli)
{
    return "käyttäjä=" + käyttäjä + "|kieli=" + kieli + "|dialogi=false|visible=false";
}

QString Oppikirjan_kanava(const QString& ajokansio, const QString& kieli)
{
    // A bare name would put the socket in the shared temporary folder.
    return ajokansio.isEmpty() ? QString() : QDir(ajokansio).filePath("orvi-lukumo-" + kieli);
}

QByteArray Koodaa_oppikirjakomento(const QString& komento)
{
    return SalaaTeksti(encode(QString(komento).remove(QChar::Null))) + '\0';
}

Komentokuuntelija::Komentokuuntelija(const QString& kanava)
{
    m_palvelin.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(kanava); // a crash leaves the socket behind
    m_palvelin.listen(kanava);
    QObject::connect(&m_palvelin, &QLocalServer::newConnection, [this] { Ota_yhteys_vastaan(); });
}

void Komentokuuntelija::Ota_yhteys_vastaan()
{
    while (QLocalSocket* yhteys = m_palvelin.nextPendingConnection()) {
        yhteys->setReadBufferSize(pisin_komento);
        QObject::connect(yhteys, &QLocalSocket::disconnected, yhteys, &QObject::deleteLater);
        QObject::connect(yhteys, &QLocalSocket::readyRead, [this, yhteys] {
            for (qsizetype loppu = 0; (loppu = yhteys->peek(pisin_komento).indexOf('\0')) >= 0;)
                Komento_saapui(decode(PuraSalaus(yhteys->read(loppu + 1).chopped(1))));
        });
    }
}

} // namespace orvi
