/*
 * Runs the whole program in a temporary folder of its own and gives tests a hold on its insides.
 * The program's run is handed to act; while it lasts, m_workbook points at the live workbook, and
 * the install callback's clean-up sets it back to null. Services are reached through workbook(),
 * which throws when nothing runs. A listener in place of the textbook reader gathers the commands
 * sent to it.
 */
#include "support/journey.h"

#include "framework/signin/error_log.h"

#include "framework/common/reader_channel.h"
#include "framework/menu/menu_window.h"
#include "framework/signin/error_log.h"
#include "framework/signin/sign_in_form.h"
#include "framework/toolbar/bar_window.h"
#include "platform/base/files.h"
#include "programs/kielivo/kielivo.h"
#include "programs/tarinvo/tarinvo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStorageInfo>

#include <filesystem>

namespace orvi {

namespace {

/// Where temporary folders go, when the programs' folder can be linked into it: a copy of it would cost its size for
/// each journey.
QString journeyFolderTemplate()
{
    // Hard links cannot cross file systems, so the temporary folder serves only when it is on the
    // build folder's device. Otherwise the journey's folder goes into the build folder itself.
    const QString temporary = QDir::tempPath();
    const bool linkable = QStorageInfo(temporary).device() == QStorageInfo(ORVI_BUILD_DIR).device();
    return (linkable ? temporary : QString(ORVI_BUILD_DIR)) + "/journey-XXXXXX";
}

} // namespace

Ohjelmakuvaus Journey::describe(Ohjelma program)
{
    // Any program but Tarinvo gets Kielivo's description, and the product is then marked with the
    // program asked for.
    Ohjelmakuvaus description = program == Ohjelma::Tarinvo ? Tarinvo() : Kielivo();
    description.tuote.ohjelma = program;
    return description;
}

// The order of the members matters: connection is made from listener and appends to commands, so
// it is built last and destroyed first.
struct Journey::Reader {
    explicit Reader(const QString& channel) : listener(channel) {}

    Komentokuuntelija listener;
    QStringList commands;
    Connection connection = listener.Komento_saapui.connect([this](const QString& command) { commands << command; });
};

// readerChannel reads description and m_runtimeFolder, which are declared before m_reader and so
// are ready by then.
Journey::Journey(Ohjelma program, quint32 seed)
    : description(describe(program)), random(seed), m_folder(journeyFolderTemplate()),
      m_reader(std::make_unique<Reader>(readerChannel({})))
{
    using enum std::filesystem::copy_options;
    std::filesystem::copy(ORVI_BUILD_DIR "/bin", m_folder.path().toStdString(), recursive | create_hard_links);
    // The journey's own reader answers the workbook; a real one started beside it would outlive the test.
    QFile::remove(m_folder.filePath("lukumo"));
}

Journey::~Journey()
{
    // The program must end while its folders and fake devices still exist, as the members are
    // destroyed after this body.
    quit();
    unwind();
}

void Journey::setIni(const QString& key, const QString& value)
{
    // The first value of a key is the one that counts.
    const QString ini = path("OrviVR.ini");
    // Puts the new value at the top, under a section line of its own. After "Tulostus" is set to 0
    // and then to 1, the file begins with 1, so the last call wins.
    saveFile(ini, QString("[Yhteiset]\n" + key + u'=' + value + u'\n').toUtf8() + readFile(ini));
}

QString Journey::contentPath(const QString& name) const
{
    return locate(path("sisalto/" + description.tuote.Ohjelman_otsikko + u'/' + name));
}

QString Journey::contentSources()
{
    return ORVI_SOURCE_DIR "/content";
}

void Journey::start(const QStringList& arguments)
{
    // Clears the code of an earlier run, so that a restarted program does not look ended.
    m_exitCode.reset();
    m_running = true;
    act([this, arguments] {
        // A shared_ptr made with a deleter calls it even for a null pointer, so this one serves
        // purely as a clean-up hook. The deleter also holds what Asenna returned, which lives
        // until m_workbook has been cleared.
        const auto install = [this](Työkirja& workbook) {
            m_workbook = &workbook;
            // Forgets the workbook just before it is destroyed.
            return std::shared_ptr<void>(nullptr,
                                         [this, own = description.Asenna(workbook)](void*) { m_workbook = nullptr; });
        };
        m_exitCode = Käynnistä_työkirja({description.tuote, install, description.Oma_kuori},
                                        {m_folder.path(), arguments, m_runtimeFolder.path(), path("oppilaat"), clock,
                                         random, speakers, microphone});
        m_running = false;
    });
}

QString Journey::startWithout(const QString& file, bool damaged)
{
    const QString path = contentPath(file);
    if (damaged)
        saveFile(path, readFile(path).chopped(1));
    else
        QFile::remove(path);
    start();
    return messageText();
}

QString Journey::readerChannel(const QString& pupil) const
{
    return Oppikirjan_kanava(m_runtimeFolder.path(), description.tuote.Oppiaineen_tunnus, pupil);
}

void Journey::signIn(const QString& name, const QString& password)
{
    if (!m_running)
        start();
    // There is nothing to fill in when the start ended in a message or a pupil is already signed
    // in.
    if (!find<frmKirjautuminen>())
        return;
    // The workbook steers the reader of the pupil who signs in.
    if (!name.isEmpty())
        m_reader = std::make_unique<Reader>(readerChannel(name));
    type(name + u'\n');
    if (!name.isEmpty())
        type(password + u'\n');
    // This prompt comes up for a new pupil, whose password has to be given twice.
    if (find<frmKirjautuminen>() && get<QLabel>().text() == u"Anna salasana uudestaan")
        type(password + "\n\n");
}

void Journey::quit()
{
    // One exit command may not be enough, so it is repeated until the workbook is gone. The limit
    // keeps a program that will not end from hanging the test.
    for (int attempt = 0; attempt < 50 && m_workbook; ++attempt)
        act(services().lopetus.Lopeta_ohjelma);
}

Nykyinen_harjoitus& Journey::runningExercise() const
{
    // The workbook owns it as a mutable member and hands everyone but its dispatch a reading view of it.
    return const_cast<Nykyinen_harjoitus&>(services().harjoitus);
}

Työkirja& Journey::workbook() const
{
    if (!m_workbook)
        throw std::runtime_error("the program is not running: " + messageText().toStdString());
    return *m_workbook;
}

void Journey::changeOptions(const std::function<void(Oppilasasetukset&)>& change)
{
    // Works on a copy, so the program sees the change only when the whole set is handed back.
    Oppilasasetukset options = services().asetukset.Valinnat();
    change(options);
    act([this, options] { services().asetukset.Aseta_valinnat(options); });
}

void Journey::openExercise(int number, int part)
{
    auto& menu = get<frmPäävalikko>();
    // Index 0 means that the number is unknown. The menu is moved by this position, but the
    // exercise is opened by its number.
    const int position = services().tietokanta.Harjoitusindeksi(number);
    if (position == 0)
        throw std::runtime_error("no exercise " + std::to_string(number));
    act([&] { menu.Siirry_harjoitukseen(QString::number(position)); });
    // Part 1 needs no key, part 3 two steps down.
    for (int row = 1; row < part; ++row)
        key(Qt::Key_Down);
    act([&menu, number] { menu.Avaa_harjoitus(number, menu.Navigointi().Valittu().Nimi); });
}

void Journey::clickBar(Palkkiosa part)
{
    auto& window = get<Palkkilomake>();
    // A click on a part that is out of use would go unnoticed here and fail the test somewhere
    // less clear.
    if (!toolbar().Tila().Käytössä(part))
        throw std::runtime_error("part " + std::to_string(int(part)) + " of the toolbar is not in use");
    click(window, window.Osan_alue(part).center());
}

QString Journey::infoText() const
{
    return Poista_muotoilukoodit(toolbar().Nykyinen_infoteksti());
}

QStringList Journey::logLines() const
{
    QFile log(QDir(services().asetukset.Käyttäjäkansio).filePath(Lokin_nimi()));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList Journey::takeReaderCommands()
{
    // Lets waiting events run, so that commands already sent are in the list before it is taken
    // and emptied.
    act([] {});
    return std::exchange(m_reader->commands, {});
}

int Journey::redOnWorkArea() const
{
    auto* front = dynamic_cast<Palkkilomake*>(window());
    if (!front)
        return 0;
    const QImage picture = front->grab(front->Työalue()).toImage();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // Needs strong red with little green and blue: (200, 40, 40) counts, a pink (255, 180,
            // 180) does not.
            red += colour.red() >= 120 && colour.green() <= 70 && colour.blue() <= 70;
        }
    return red;
}

} // namespace orvi
