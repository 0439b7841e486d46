#pragma once

#include "platform/base/local_socket.h"
#include "platform/base/signal.h"

#include <optional>

// The workbooks steer the textbook reader over a local socket. A command is an enciphered Windows-1252 text and a NUL.

namespace orvi {

/// What the reader's command line says. A workbook starts the reader with its pupil's name and edition; the password
/// comes on the reader's standard input, since every user of the machine can read a command line.
struct Komentoriviasetukset {
    QString käyttäjä;
    /// Given only by a command line typed by hand.
    std::optional<QString> salasana;
    bool dialogi = false;
    bool visible = false;
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = -1; ///< -1: no size given
    qint32 height = -1;
    /// The edition's language word in lower case, empty when not given.
    QString kieli;
};

/// Splits the command line, its arguments joined by blanks, at "|" and each piece at "=". Keys are case-blind,
/// names and passwords trimmed; a truth value is "true", "false" or a number, not 0 for true. Unknown keys are
/// passed over.
Komentoriviasetukset Lue_komentorivi(const QString& komentorivi);

/// The command line with which a workbook starts the reader for a pupil, hidden and without its splash.
QString Oppikirjan_komentorivi(const QString& käyttäjä, const QString& kieli);

/// The socket of a language edition, inside a folder that only this desktop user can reach; empty without one.
QString Oppikirjan_kanava(const QString& ajokansio, const QString& kieli);

QByteArray Koodaa_oppikirjakomento(const QString& komento);

/// The reader's end of the channel.
class Komentokuuntelija {
public:
    explicit Komentokuuntelija(const QString& kanava);

    Signal<const QString&> Komento_saapui;

private:
    LocalListener m_palvelin;
    Connection m_vastaanotto;
};

} // namespace orvi
