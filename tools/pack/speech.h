#pragma once

#include "framework/content/clip_index.h"
#include "pack/cache.h"
#include "pack/source.h"

#include <QScopeGuard>

#include <map>
#include <optional>

namespace orvi {

class Course;

/// What a clip holds: a text for the speech synthesiser, or a recording in its place.
struct Utterance {
    QString text;
    QString file;             ///< the path of a WAV or MP3 file
    bool secondVoice = false; ///< the higher of the course's two voices, so that two speakers sound apart

    /// The text, unless the source names a recording of its own under `key`.
    static Utterance from(const Source& source, const QString& text, const QString& key = "ääni");

    bool operator==(const Utterance&) const = default;
};

/// The text spoken in the course's voice, as a WAV file.
QByteArray spokenWav(const Cache& cache, const QString& text);

/// Collects the clips that the steps ask for, and writes them as ".snd" and ".in2" files with the list of them.
class Speech {
public:
    explicit Speech(const Tuote& product) : m_product(product) {}

    /// A clip whose id the program works out itself. The clips of one `exercise` (its clip number) make up its text, in
    /// the order of adding; 0 belongs to no exercise. Throws when the id is taken by something else.
    void add(Leikelaji kind, int id, const Utterance& utterance, int exercise = 0);
    /// A clip whose number goes into a record, among the records' clips unless a kind is given. Equal utterances share
    /// one.
    int number(const Utterance& utterance, std::optional<Leikelaji> kind = {});
    /// Until the scope ends, records number their clips among those of `kind`: the program plays a book series' clips
    /// from the word clips, as it plays a word test's.
    [[nodiscard]] auto numberRecordsIn(Leikelaji kind)
    {
        return qScopeGuard([this, before = std::exchange(m_recordKind, kind)] { m_recordKind = before; });
    }

    void write(Course& course) const;

private:
    struct Clip {
        int id = 0;
        int exercise = 0;
        Utterance utterance;
        bool secondVoice = false;
    };

    const Tuote& m_product;
    Leikelaji m_recordKind = Leikelaji::Kohde;
    /// By the name of the sound file.
    std::map<QString, std::vector<Clip>> m_clips;
};

} // namespace orvi
