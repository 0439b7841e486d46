#pragma once

#include "platform/base/signal.h"

#include <QLocalServer>

// The workbooks steer the textbook reader over a local socket. A command is an enciphered Windows-1252 text and a NUL.

namespace orvi {

/// The socket of a language edition, inside a folder that only this desktop user can reach; empty without one.
QString Oppikirjan_kanava(const QString& ajokansio, const QString& kieli);

QByteArray Koodaa_oppikirjakomento(const QString& komento);

/// The reader's end of the channel.
class Komentokuuntelija {
public:
    explicit Komentokuuntelija(const QString& kanava);

    Signal<const QString&> Komento_saapui;

private:
    void Ota_yhteys_vastaan();

    QLocalServer m_palvelin;
};

} // namespace orvi
