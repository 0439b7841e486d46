/*
 * Gathers sound clips by the file they belong to, then joins the clips of each file into one WAV
 * with an index of their times. Adding and numbering only record what is wanted; the sound itself
 * is made in write, which reads a recording or has the text spoken by way of the cache. spokenWav
 * takes the same way to the sound for a single text, without an index.
 */
#include "pack/speech.h"

#include "pack/course.h"
#include "platform/audio/sound_file.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"

#include <QProcess>

namespace orvi {
namespace {

constexpr int sampleRate = 22050;
/// 20 ms. A clip is a whole number of these, so that its ends fall exactly on the index's milliseconds.
constexpr int framesPerBlock = sampleRate / 50;

QByteArray synthesise(const QStringList& arguments, const QString& text)
{
    QProcess process;
    process.start("espeak-ng", arguments);
    process.write(text.toUtf8());
    // With --stdin the program reads to the end of its input, so it would go on waiting if the
    // channel stayed open.
    process.closeWriteChannel();
    // waitForFinished is false as well when the program could not be started or runs past Qt's
    // default of 30 seconds.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw FileError(FileError::Kind::Unreadable, "espeak-ng", "could not speak \"" + text + '"');
    return process.readAllStandardOutput();
}

Pcm soundOf(const Utterance& utterance, bool secondVoice, const Cache& cache)
{
    if (!utterance.file.isEmpty())
        return SoundFile(utterance.file).read();
    // Slower than the default, for listeners who are still learning the language.
    const QStringList arguments{"-v", secondVoice ? "fi+f3" : "fi", "-s", "135", "-b", "1", "--stdin", "--stdout"};
    // The key holds the arguments along with the text, so a change of voice or speed does not
    // bring back the old sound.
    const QByteArray wav = cache.get(("espeak-ng " + arguments.join(u' ') + u'\n' + utterance.text).toUtf8(),
                                     [&] { return synthesise(arguments, utterance.text); });
    return SoundFile(wav, "the speech of \"" + utterance.text + '"').read();
}

} // namespace

QByteArray spokenWav(const Cache& cache, const QString& text)
{
    return encodeWav(soundOf({text}, false, cache));
}

Utterance Utterance::from(const Source& source, const QString& text, const QString& key)
{
    if (!source.has(key))
        return {text};
    const QString path = source.pathBeside(source.text(key));
    if (!fileExists(path))
        source[key].fail("there is no such sound file");
    return {.file = path};
}

void Speech::add(Leikelaji kind, int id, const Utterance& utterance, int exercise)
{
    const QString name = Äänitiedoston_nimi(m_product, kind);
    auto& clips = m_clips[name];
    // Adding an equal utterance under the same id again changes nothing, and the clip keeps the
    // exercise it was first added with.
    const auto earlier = std::ranges::find(clips, id, &Clip::id);
    if (earlier == clips.end())
        clips.push_back({id, exercise, utterance, utterance.secondVoice || kind == Leikelaji::Palaute2});
    else if (earlier->utterance != utterance)
        throw FileError(
            FileError::Kind::Unwritable, name + ".snd",
            QString("clip %1 is both \"%2\" and \"%3\"").arg(id).arg(earlier->utterance.text, utterance.text));
}

int Speech::number(const Utterance& utterance, std::optional<Leikelaji> kind)
{
    const auto& clips = m_clips[Äänitiedoston_nimi(m_product, kind.value_or(m_recordKind))];
    if (const auto same = std::ranges::find(clips, utterance, &Clip::utterance); same != clips.end())
        return same->id;
    // Ids given through add() count too, and gaps are not filled: after 3 and 7 comes 8.
    const int id = clips.empty() ? 1 : std::ranges::max(clips, {}, &Clip::id).id + 1;
    add(kind.value_or(m_recordKind), id, utterance);
    return id;
}

void Speech::write(Course& course) const
{
    QStringList soundFiles;
    for (auto [name, clips] : m_clips) {
        // Brings the clips of an exercise together, since the index keeps only a first and a last
        // place for each. The sort must be stable to keep the order of adding within an exercise.
        std::ranges::stable_sort(clips, {}, &Clip::exercise);
        Pcm all{sampleRate, 1, {}};
        Leikeindeksi index;
        for (const Clip& clip : clips) {
            const int start = all.lengthMs();
            const Pcm sound = converted(soundOf(clip.utterance, clip.secondVoice, course.cache), sampleRate, 1);
            all.samples.insert(all.samples.end(), sound.samples.begin(), sound.samples.end());
            // Rounds up to whole blocks of 441 frames, filling with zeros: 1000 frames become
            // 1323, which is 60 ms. Frames can serve as the sample count because the sound has one
            // channel.
            all.samples.resize((all.frames() + framesPerBlock - 1) / framesPerBlock * framesPerBlock);

            // Places count from 0 in the sorted order and are not ids. The first clip of an
            // exercise creates its range and each later one moves only the end, so clips at 2, 3
            // and 4 give 2 to 4.
            const int place = sizeOf(index.Leikkeet);
            index.Leikkeet.push_back({clip.id, start, all.lengthMs()});
            if (clip.exercise != 0)
                index.Alueet.try_emplace(clip.exercise, Leikealue{place}).first->second.Viimeinen = place;
        }
        course.write(Folder::Sounds, name + ".snd", encodeWav(all));
        course.write(Folder::Sounds, name + ".in2", Kirjoita_leikeindeksi(index));
        soundFiles.append(name + ".snd");
    }
    if (const QString list = Äänilistan_nimi(m_product); !list.isEmpty())
        course.writeLines(Folder::Data, list, soundFiles);
}

} // namespace orvi
