#pragma once

#include "framework/content/clip_index.h"
#include "pack/cache.h"
#include "pack/source.h"

#include <map>

namespace orvi {

class Course;

/// What a clip holds: a text for the speech synthesiser, or a recording in its place.
struct Utterance {
    QString text;
    QString file; ///< the path of a WAV or MP3 file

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
    /// A clip whose number goes into a record. Equal utterances share one.
    int number(const Utterance& utterance, Leikelaji kind = Leikelaji::Kohde);

    void write(Course& course) const;

private:
    struct Clip {
        int id = 0;
        int exercise = 0;
        Utterance utterance;
        bool secondVoice = false;
    };

    const Tuote& m_product;
    /// By the name of the sound file.
    std::map<QString, std::vector<Clip>> m_clips;
};

} // namespace orvi
