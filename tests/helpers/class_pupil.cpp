// A pupil of a class at a login of their own, which the class tests start as another user of the class's group:
//   orvi-class-pupil work <class folder> <name>     signs a pupil in, new or not, and saves in every program
//   orvi-class-pupil try <class folder> <path>...   tries to read, save over, remove, rename, append to and truncate
//                                                   each file, and to add a file to each folder
//   orvi-class-pupil save <folder> <file>           saves the file as a pupil's file of the shared folder
//   orvi-class-pupil ask <folder> <times>           asks whether the folder takes a pupil's files, as often as the
//                                                   sign-in's retries ask
//   orvi-class-pupil saves <class folder> <name> <first> <count>
//                                                   saves a run of each exercise from `first` on, `count` of them, in
//                                                   every workbook in turn, and as many notes in the reader
//   orvi-class-pupil hold <folder> <lock>           holds the lock until the standard input ends
//   orvi-class-pupil account <class folder> <name> <kielivo | edition>
//                                                   signs a new pupil in to Kielivo, or opens the reader's account in
//                                                   the edition, and tells the name of the file that it uses
// Each step is a line on the standard output; a failed step of work ends the run with 1.

#include "exercises/gapfill/engine/saved_answers.h"
#include "framework/content/edition.h"
#include "framework/signin/error_log.h"
#include "framework/signin/pupil_data.h"
#include "framework/signin/workbook_account.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "programs/tarinvo/notebook.h"
#include "reader/recorded_messages.h"
#include "reader/services/state_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace orvi {
namespace {

const QString password = "kuu";

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

/// One step of the pupil's work, told as done or failed.
bool step(const QString& what, const std::function<bool()>& work)
{
    try {
        if (work()) {
            say(what + ": ok");
            return true;
        }
        say(what + ": failed");
    } catch (const FileError& error) {
        say(what + ": " + QString::fromUtf8(error.what()));
    }
    return false;
}

int work(const QString& folder, const QString& name)
{
    const QString users = pathIn(folder, "users");
    SystemClock clock;
    Random random(static_cast<quint32>(getuid()));
    const Käyttäjärekisteri register_(users, ".usf", random);
    QString tunnus;
    // As the sign-in, which goes on without a name where the users folder takes no writing.
    const QString unwritable = whyUnwritable(users);
    if (!unwritable.isEmpty()) {
        say("users folder: " + users + ": " + unwritable);
        return 1;
    }
    bool done = step("pupil", [&] {
        return register_.Luo_käyttäjä(name, Alusta_käyttäjätiedot(name, password)) ||
               register_.Lue_käyttäjätiedosto(name).has_value();
    });
    for (const Ohjelma program : {Ohjelma::Kielivo, Ohjelma::Tarinvo, Ohjelma::Mettiset}) {
        mAsetukset settings(Aseta_tuotetiedot(program), {.Käyttäjäkansio = users, .VirheLogi = true});
        const Virheloki log(settings, clock, {});
        const Connection told = log.Toisen_loki.connect([](const FileError& refusal, const QString& place) {
            say("log told: " + QString::fromUtf8(refusal.what()) + " -> " + place);
        });
        mOppilastiedot results(settings, log, clock);
        done &= step(settings.tuote.Ohjelman_otsikko + " results", [&] {
            const Kirjautunut pupil = Avaa_tili(register_, settings, name, password);
            if (!pupil.Ohitettu_lukko.isEmpty())
                say("lock: " + pupil.Ohitettu_lukko);
            tunnus = pupil.Tiedostotunnus;
            results.Avaa(pupil);
            results.Tiedot().Harjoitustulokset[1][0] = 7;
            // and a composition done, which the teacher reads
            results.Tiedot().Suorituskerrat[2] = 1;
            results.Tiedot().Merkitse_opettajalle(2, 0);
            return results.Tallenna_oppilastiedot();
        });
        log.Kirjaa(name, settings.tuote.Ohjelman_otsikko, "kirjoitti lokiin");
        if (program == Ohjelma::Kielivo)
            log.Kirjoita_raportti(name, FileError(FileError::Kind::Unwritable, users, "raportoitu"));
    }

    done &= step("reader's notes", [&] {
        const Painos& edition = *Hae_painos("suomi");
        Profiilitietue profile;
        if (Avaa_lukijan_tili(register_, edition, name, password, false, profile) != Lukijan_tili::Avattu)
            return false;
        Kirjatut_ilmoitukset messages;
        mKielen_tila state(messages, clock);
        state.Aseta_paikka(users, true, profile, edition);
        state.Lue_kielen_tila();
        state.tila.Merkinnät(1).Muistilaput.push_back({.Tyyppi = 2, .Otsikko = "Muista", .Teksti = name});
        const bool saved = state.Tallenna_kielen_tila();
        for (const auto& message : messages.näytetyt)
            say("reader told: " + message);
        return saved && messages.näytetyt.isEmpty();
    });

    done &= step("notebook", [&] {
        const Käynnistysasetukset settings{.Vihkokansio = pathIn(folder, "vihkot")};
        const Harjoitustietokanta exercises(
            std::vector<Tietokantarivi>{{.Numero = 1, .Otsikko = "Kirjoitelma", .Ryhmä = "Kirjoitelmat"}});
        mVihko notebook(settings, exercises, clock);
        bool told = false;
        const Connection failure = notebook.Ilmoita.connect([&](const Ilmoitus& notice) {
            say("notebook told: " + notice.Teksti);
            told = true;
        });
        notebook.Alusta_vihko(name, tunnus);
        notebook.Lisää_teksti_vihkoon(1, name + " kirjoitti vihkoon.", {});
        return !told && notebook.Vihko_käytettävissä();
    });

    done &= step("unfinished composition", [&] {
        const QString path = Tulkinnan_polku(pathIn(folder, "tulkinta"), tunnus, 1);
        // As the window tells where it goes when a classmate's folder stands at the pupil's folder's name.
        if (const auto classmates = Etsi_vieras_tulkintakansio(path))
            say("unfinished composition told: " + classmates->syy.ownMessage + " Tallennetaan kansioon " +
                classmates->oma_kansio);
        const QStringList text{name + " kirjoittaa vielä."};
        Tallenna_tulkinta(path, text);
        return Tulkinta_löytyy(path) && Lue_tulkinta(path) == text;
    });
    return done ? 0 : 1;
}

/// A pupil at work in every workbook and the reader at once, as on one machine of two: each round finishes a run of a
/// new exercise in each workbook and adds a note in the reader, and saves each.
int saves(const QString& folder, const QString& name, int first, int count)
{
    const QString users = pathIn(folder, "users");
    SystemClock clock;
    Random random(static_cast<quint32>(getpid()));
    const Käyttäjärekisteri register_(users, ".usf", random);
    struct Workbook {
        std::unique_ptr<mAsetukset> settings;
        std::unique_ptr<Virheloki> log;
        std::unique_ptr<mOppilastiedot> results;
        Connection told;
    };
    std::vector<Workbook> workbooks;
    for (const Ohjelma program : {Ohjelma::Kielivo, Ohjelma::Tarinvo, Ohjelma::Mettiset}) {
        Workbook workbook;
        workbook.settings = std::make_unique<mAsetukset>(
            Aseta_tuotetiedot(program), Käynnistysasetukset{.Käyttäjäkansio = users, .VirheLogi = true});
        workbook.log = std::make_unique<Virheloki>(*workbook.settings, clock, QString());
        workbook.results = std::make_unique<mOppilastiedot>(*workbook.settings, *workbook.log, clock);
        const QString title = workbook.settings->tuote.Ohjelman_otsikko;
        workbook.told =
            workbook.results->Lukko_ohitettu.connect([title](const QString& why) { say(title + " told: " + why); });
        if (!step(title + " sign-in", [&] {
                workbook.results->Avaa(Avaa_tili(register_, *workbook.settings, name, password));
                return true;
            }))
            return 1;
        workbooks.push_back(std::move(workbook));
    }
    const Painos& edition = *Hae_painos("suomi");
    Profiilitietue profile;
    if (Avaa_lukijan_tili(register_, edition, name, password, false, profile) != Lukijan_tili::Avattu)
        return 1;
    Kirjatut_ilmoitukset messages;
    mKielen_tila state(messages, clock);
    state.Aseta_paikka(users, true, profile, edition);
    state.Lue_kielen_tila();

    bool done = true;
    for (int exercise = first; exercise < first + count; ++exercise) {
        for (Workbook& workbook : workbooks) {
            Oppilastiedosto& results = workbook.results->Tiedot();
            results.Tallenna_paras(exercise, 0, 5);
            ++results.Suorituskerrat[exercise];
            ++results.Aihevastaukset[1];
            done &= workbook.results->Tallenna_oppilastiedot();
            // A save that waits for the other machine's lock goes on from the event loop, as in the programs.
            while (workbook.results->Odottaa_lukkoa())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        state.tila.Merkinnät(1).Muistilaput.push_back(
            {.Tyyppi = 2, .Otsikko = "Muista", .Teksti = QString::number(exercise)});
        done &= state.Tallenna_kielen_tila();
        while (state.Odottaa_lukkoa())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // As the end of each program saves.
    for (Workbook& workbook : workbooks)
        done &= workbook.results->Tallenna_oppilastiedot(mOppilastiedot::Odotus::Ei_odoteta);
    done &= state.Tallenna_kielen_tila(mKielen_tila::Odotus::Ei_odoteta);
    for (const auto& message : messages.näytetyt)
        say("reader told: " + message);
    say(done ? "saves: ok" : "saves: failed");
    return done ? 0 : 1;
}

/// Signs a pupil in as Kielivo's sign-in does, making the pupil when there is none, or as the reader started for a new
/// pupil does, and tells the file that it keeps the pupil's work in.
bool openAccount(const QString& folder, const QString& name, const QString& where)
{
    const QString users = pathIn(folder, "users");
    Random random(static_cast<quint32>(getpid()));
    const Käyttäjärekisteri register_(users, ".usf", random);
    if (where == "kielivo") {
        const mAsetukset settings(Aseta_tuotetiedot(Ohjelma::Kielivo), {.Käyttäjäkansio = users});
        // As the sign-in form makes a new pupil.
        if (const HeldLock lock = register_.Pidä_lukko(name);
            !lock.held() || (!register_.Luo_käyttäjä(name, Alusta_käyttäjätiedot(name, password)) &&
                             !register_.Lue_käyttäjätiedosto(name)))
            return false;
        say("file " + QFileInfo(Avaa_tili(register_, settings, name, password).Tulostiedosto).fileName());
        return true;
    }
    const Painos& edition = *Hae_painos(where);
    Profiilitietue profile;
    if (Avaa_lukijan_tili(register_, edition, name, password, true, profile) != Lukijan_tili::Avattu)
        return false;
    say("file " + profile.Kielipaikat[edition.Paikka].Tilatiedosto);
    return true;
}

/// Holds the lock, as a program of the pupil's that saves, until the standard input ends.
int hold(const QString& folder, const QString& lock)
{
    const HeldLock held = SharedFolder(folder).hold(lock, 0);
    if (!held.held() || !held.refused().isEmpty())
        return 1;
    say("held");
    for (char got = 0; read(STDIN_FILENO, &got, 1) > 0;) {
    }
    return 0;
}

/// Whether the use went through.
bool went(const std::function<void()>& use)
{
    try {
        use();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

/// Whether the file opens so, as a shell's redirection opens it.
bool opens(const QString& file, int flags)
{
    const int opened = open(QFile::encodeName(file).constData(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (opened >= 0)
        close(opened);
    return opened >= 0;
}

int tryFiles(const QString& folder, const QStringList& paths)
{
    const SharedFolder shared(folder);
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir()) {
            const QString planted = path + "/planted";
            say(path + '\t' + QString("plant %1").arg(opens(planted, O_WRONLY | O_CREAT | O_EXCL)));
            continue;
        }
        // The system's rights first, which a shell has too; then what a program of the class does with them.
        say(path + '\t' +
            QString("read %1 save %2 remove %3 rename %4 write %5 truncate %6")
                .arg(opens(path, O_RDONLY))
                .arg(went([&] { shared.save(path, "toisen oppilaan", anySize); }))
                .arg(went([&] { shared.remove(path); }))
                .arg(went([&] { setAside(path, folder); }))
                .arg(opens(path, O_WRONLY | O_APPEND))
                .arg(opens(path, O_WRONLY | O_TRUNC)));
    }
    return 0;
}

} // namespace
} // namespace orvi

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 4 && arguments[1] == "work")
        return orvi::work(arguments[2], arguments[3]);
    if (arguments.size() >= 3 && arguments[1] == "try")
        return orvi::tryFiles(arguments[2], arguments.mid(3));
    if (arguments.size() == 4 && arguments[1] == "ask") {
        QString left;
        for (int time = 0; time < arguments[3].toInt(); ++time)
            orvi::say("asked: " + orvi::whyUnwritable(arguments[2], &left));
        return 0;
    }
    if (arguments.size() == 4 && arguments[1] == "save")
        return orvi::step("save",
                          [&] {
                              orvi::SharedFolder(arguments[2]).save(arguments[3], "tallennettu", orvi::anySize);
                              return true;
                          })
                   ? 0
                   : 1;
    if (arguments.size() == 6 && arguments[1] == "saves")
        return orvi::saves(arguments[2], arguments[3], arguments[4].toInt(), arguments[5].toInt());
    if (arguments.size() == 5 && arguments[1] == "account")
        return orvi::step("file", [&] { return orvi::openAccount(arguments[2], arguments[3], arguments[4]); }) ? 0 : 1;
    if (arguments.size() == 4 && arguments[1] == "hold")
        return orvi::hold(arguments[2], arguments[3]);
    std::fputs("usage: orvi-class-pupil work <folder> <name> | try <folder> <path>... | save <folder> <file> | "
               "ask <folder> <times> | saves <folder> <name> <first> <count> | hold <folder> <lock> | "
               "account <folder> <name> <where>\n",
               stderr);
    return 2;
}
