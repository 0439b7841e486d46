#pragma once

#include "framework/signin/pupil_data.h"

#include "platform/base/local_socket.h"

#include <QPointer>
#include <QProcess>

namespace orvi {

enum class Oppikirjakomento { Avaa = 6, Salli_tulostus = 9, Näkyvyys = 10, Sisällys = 16 };

/// The workbook's link to the textbook reader. Commands wait in a queue while the reader starts.
class mSendMessage {
public:
    mSendMessage(const mAsetukset& asetukset, const mOppilastiedot& oppilas, Clock& clock, const QString& ajokansio);

    /// False in test mode, with the textbook switched off, and when there is no reader to start.
    bool Lähetä_oppikirjalle(Oppikirjakomento komento, const QString& argumentti = {});

    /// Starts the reader, hidden, for the pupil who has just signed in.
    void Käynnistä_oppikirja();
    /// Tells a running reader to quit; one still starting, which cannot hear it yet, is ended as a logout ends it.
    void Sulje_oppikirja();

private:
    bool Käytössä() const;
    /// The channel of this pupil's reader, which no other pupil's reader listens at.
    QString Kanava() const;
    bool Yhdistä();
    bool Käynnistä();
    void Odota_käynnistymistä();
    void Lähetä_jono();

    const mAsetukset& m_asetukset;
    const mOppilastiedot& m_oppilas;
    QString m_ajokansio;
    LocalConnection m_yhteys;
    QPointer<QProcess> m_lukija; ///< the reader this workbook started, while it runs
    Timer m_odotus;
    int m_odotuskierroksia = 0;
    QStringList m_jono;
    bool m_on_ollut_käynnissä = false;
    bool m_tulostuslupa_lähetetty = false;
};

} // namespace orvi
