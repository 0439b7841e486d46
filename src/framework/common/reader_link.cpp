#include "framework/common/reader_link.h"

#include "framework/common/reader_channel.h"
#include "platform/ui/dialogs.h"

#include <QProcess>
#include <QStandardPaths>

namespace orvi {
namespace {

constexpr int Odotusväli_ms = 200;
constexpr int Odotuskierroksia = 100;

QString Komennon_teksti(Oppikirjakomento komento, QString argumentti)
{
    argumentti.replace(" ##", "#").replace(" #", "#");
    switch (komento) {
    case Oppikirjakomento::Avaa:
        return "open=" + argumentti;
    case Oppikirjakomento::Salli_tulostus:
        return "enable_print=" + argumentti;
    case Oppikirjakomento::Näkyvyys:
        return "visible=" + argumentti;
    case Oppikirjakomento::Sisällys:
        break;
    }
    return "sisällys";
}

} // namespace

mSendMessage::mSendMessage(const mAsetukset& asetukset, const mOppilastiedot& oppilas, Clock& clock,
                           const QString& ajokansio)
    : m_asetukset(asetukset), m_oppilas(oppilas), m_ajokansio(ajokansio),
      m_odotus(clock, [this] { Odota_käynnistymistä(); })
{
}

bool mSendMessage::Lähetä_oppikirjalle(Oppikirjakomento komento, const QString& argumentti)
{
    if (!Käytössä() || m_asetukset.Valinnat().Testitila)
        return false;
    if (!Yhdistä() && !m_odotus.isActive()) {
        if (m_on_ollut_käynnissä &&
            !askYesNo("Oppikirja ei ole enää käynnissä!", "Haluatko käynnistää oppikirjan uudelleen?"))
            return false;
        if (!Käynnistä())
            return false;
    }
    m_jono << Komennon_teksti(komento, argumentti);
    if (komento == Oppikirjakomento::Avaa || komento == Oppikirjakomento::Sisällys) {
        if (!std::exchange(m_tulostuslupa_lähetetty, true))
            m_jono << Komennon_teksti(Oppikirjakomento::Salli_tulostus, m_asetukset.Tulostus ? "true" : "false");
        m_jono << Komennon_teksti(Oppikirjakomento::Näkyvyys, "true");
    }
    Lähetä_jono();
    return true;
}

void mSendMessage::Käynnistä_oppikirja()
{
    if (Käytössä() && !Yhdistä() && !m_odotus.isActive())
        Käynnistä();
}

void mSendMessage::Sulje_oppikirja()
{
    const bool käynnistymässä = m_odotus.isActive();
    m_odotus.stop();
    m_jono.clear();
    if (Käytössä() && Yhdistä()) {
        m_jono << "quit";
        Lähetä_jono();
        m_yhteys.disconnect();
    } else if (käynnistymässä && m_lukija) {
        // Left behind, it would go on hidden, signed in as this pupil, and serve the next one who signs in.
        m_lukija->terminate();
    }
    m_on_ollut_käynnissä = false;
    m_tulostuslupa_lähetetty = false;
}

bool mSendMessage::Käytössä() const
{
    return m_asetukset.tuote.Oppikirja && m_asetukset.Oppikirja && !m_ajokansio.isEmpty();
}

QString mSendMessage::Kanava() const
{
    return Oppikirjan_kanava(m_ajokansio, m_asetukset.tuote.Oppiaineen_tunnus,
                             m_oppilas.Nimetty() ? m_oppilas.Käyttäjä().Nimi : QString());
}

bool mSendMessage::Yhdistä()
{
    // A local socket connects or fails at once.
    const bool yhdistetty = m_yhteys.isConnected() || m_yhteys.connectTo(Kanava());
    m_on_ollut_käynnissä = m_on_ollut_käynnissä || yhdistetty;
    return yhdistetty;
}

bool mSendMessage::Käynnistä()
{
    const QString ohjelma =
        QStandardPaths::findExecutable("lukumo", {m_asetukset.Oppikirjan_kansio, m_asetukset.Ohjelmakansio});
    if (ohjelma.isEmpty())
        return false;

    // Without an owner, because destroying a QProcess would kill the reader before it has saved.
    auto* lukija = new QProcess;
    m_lukija = lukija;
    QObject::connect(lukija, &QProcess::stateChanged, [lukija](QProcess::ProcessState tila) {
        if (tila == QProcess::NotRunning)
            lukija->deleteLater();
    });
    const Kirjautunut& käyttäjä = m_oppilas.Käyttäjä();
    lukija->setProcessChannelMode(QProcess::ForwardedChannels);
    // The reader keeps its pupil's account and notes in the class that this workbook signed them in to.
    lukija->start(ohjelma, {Oppikirjan_komentorivi(m_oppilas.Nimetty() ? käyttäjä.Nimi : QString(),
                                                   m_asetukset.tuote.Oppiaineen_tunnus, m_asetukset.Käyttäjäkansio)});
    // Every user of the machine can read a command line, so the password goes through the standard input. The input
    // stays open while this workbook runs: its end, however the workbook ends, ends the reader, which therefore never
    // serves a pupil who signs in after this one.
    lukija->write(käyttäjä.Salasana.toUtf8() + '\n');

    m_tulostuslupa_lähetetty = false;
    m_odotuskierroksia = Odotuskierroksia;
    m_odotus.startRepeating(Odotusväli_ms);
    return true;
}

void mSendMessage::Odota_käynnistymistä()
{
    if (!Yhdistä() && --m_odotuskierroksia > 0)
        return;
    m_odotus.stop();
    Lähetä_jono();
    m_jono.clear();
}

void mSendMessage::Lähetä_jono()
{
    if (!m_yhteys.isConnected())
        return;
    for (const QString& komento : std::exchange(m_jono, {}))
        m_yhteys.write(Koodaa_oppikirjakomento(komento));
}

} // namespace orvi
