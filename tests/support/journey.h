#pragma once

#include "framework/start/launch.h"
#include "framework/start/workbook.h"
#include "support/driver.h"
#include "support/fake_audio.h"
#include "support/program_name.h"

#include <QTemporaryDir>

namespace orvi {

/// The real program on a private copy of the sample content, with an empty pupil folder.
///
///     Journey journey(Ohjelma::Kielivo);
///     journey.setIni("Tulostus", "0");
///     journey.signIn();
///
/// Journey(Ohjelma::Mettiset) runs Kielivo's content under Mettiset's rules, for the exercise windows; BoardJourney
/// runs Mettiset itself on its own course.
class Journey : public Driver {
public:
    explicit Journey(Ohjelma program = Ohjelma::Kielivo, quint32 seed = 1);
    ~Journey() override;

    static Ohjelmakuvaus describe(Ohjelma program);
    Ohjelmakuvaus description; ///< may be changed before the start
    Random random;
    FakeAudioOutput speakers;
    FakeAudioInput microphone;

    /// Before the start: overrides a key of OrviVR.ini.
    void setIni(const QString& key, const QString& value);
    /// A path in the program folder, and one in the program's content, such as "Data/FIN.KT". Replace such a file
    /// with saveFile or remove it, but never write into it: it is a hard link to the compiled content.
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString contentPath(const QString& name) const;
    /// A path in the desktop user's private folder, where the program keeps its lock and channels.
    QString runtimePath(const QString& name) const { return m_runtimeFolder.filePath(name); }

    /// The folder of the content sources.
    static QString contentSources();

    /// Starts the program, or starts it again after it has ended.
    void start(const QStringList& arguments = {});
    /// Removes a content file, or when `damaged` cuts its last byte, starts, and gives the message that came up.
    QString startWithout(const QString& file, bool damaged = false);
    /// Starts if need be, creates the pupil when new, and signs in. An empty name is the default user.
    void signIn(const QString& name = "Maija", const QString& password = "kuu");
    /// Ends the program as its exit command does.
    void quit();
    /// Set when the program has ended.
    std::optional<int> exitCode() const { return m_exitCode; }

    Työkirja& workbook() const;
    const Harjoituspalvelut& services() const { return workbook().harjoitukset().palvelut; }
    /// The running exercise, for a test that sets one up as the dispatch would, with no menu row behind it.
    Nykyinen_harjoitus& runningExercise() const;
    /// Changes the pupil's options as the settings dialog would.
    void changeOptions(const std::function<void(Oppilasasetukset&)>& change);

    /// In the main menu: opens an exercise by its number; of a triple the part 1, 2 or 3.
    void openExercise(int number, int part = 1);
    /// Clicks a part of the front window's bars, such as Palkkiosa::Palaa.
    void clickBar(Palkkiosa part);
    mRamoPalkkiKoodi& toolbar() const { return workbook().palkki(); }
    /// What the info bar reads, without its style codes.
    QString infoText() const;
    /// The lines of the error log in the users folder; none when there is no log.
    QStringList logLines() const;
    /// Whether the log holds one line, and that line holds the text.
    bool loggedOnce(const QString& text) const
    {
        const QStringList lines = logLines();
        return lines.size() == 1 && lines.front().contains(text);
    }

    /// What the textbook reader has been sent since the last call.
    QStringList takeReaderCommands();
    /// Called by a player that mends its wrong try itself, the moment the try is given, so that a test can look at
    /// what the pupil sees before it is mended.
    std::function<void()> onMistake;
    void mistakeMade() const
    {
        if (onMistake)
            onMistake();
    }
    /// The pixels of the front window's work area that are plainly red, light or dark, as a wrong answer's mark is; 0
    /// when the front window has no bars. The bars, whose info line counts the wrong answers in red, are left out.
    int redOnWorkArea() const;

private:
    struct Reader;
    QString readerChannel(const QString& pupil) const;

    QTemporaryDir m_folder;
    QTemporaryDir m_runtimeFolder;
    std::unique_ptr<Reader> m_reader;
    Työkirja* m_workbook = nullptr;
    bool m_running = false;
    std::optional<int> m_exitCode;
};

} // namespace orvi
