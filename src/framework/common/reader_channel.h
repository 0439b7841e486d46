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
    /// Started by a workbook, which holds the reader's standard input open for as long as it is to be served.
    bool työkirja = false;
    /// The users folder of the class that the workbook signed the pupil in to, used in place of the reader's own.
    QString käyttäjäkansio;

    /// A pupil whom a workbook has signed in: the reader serves them in that class or not at all.
    bool Työkirjan_oppilas() const { return !käyttäjä.isEmpty() && (työkirja || !käyttäjäkansio.isEmpty()); }
};

/// Splits the command line, its arguments joined by blanks, at "|" and each piece at "=". Keys are case-blind,
/// names and passwords trimmed; a truth value is "true", "false" or a number, not 0 for true. Unknown keys are
/// passed over.
Komentoriviasetukset Lue_komentorivi(const QString& komentorivi);

/// The command line with which a workbook starts the reader for a pupil, hidden and without its splash, and ended when
/// the workbook's end closes the reader's standard input. It names the users folder that the workbook signed the pupil
/// in to, unless it holds a "|", which the command line cannot carry: the reader then refuses to serve the pupil.
QString Oppikirjan_komentorivi(const QString& käyttäjä, const QString& kieli, const QString& käyttäjäkansio);

/// The socket of the reader that serves one pupil in one language edition, inside a folder that only this desktop
/// user can reach; empty without one. A workbook reaches only the reader of its own pupil, so a reader left behind
/// for another pupil is never asked for anything. A reader without a pupil has a socket of its own.
QString Oppikirjan_kanava(const QString& ajokansio, const QString& kieli, const QString& käyttäjä);

/// The lock of the readers of one pupil in the editions that share one slot of the user file, and so one state file.
/// Empty without a private folder.
QString Oppikirjan_lukko(const QString& ajokansio, int paikka, const QString& käyttäjä);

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
