#pragma once

#include "framework/content/gap_record.h"
#include "pack/course.h"

namespace orvi {

/// A gap exercise read from its source, with what is still to be spoken.
struct GapExercise {
    /// A sound field of an instruction.
    struct SpokenField {
        int part = 0;
        int field = 0;
        QString text;
    };
    /// An item's answers are spoken between these.
    struct Context {
        QString before;
        QString after;
    };

    Aukkotehtävätietue record;
    QString text;                    ///< of the document
    std::map<int, Context> contexts; ///< by item; an item without one has no clips
    std::vector<SpokenField> spokenFields;

    QByteArray book; ///< RTF; empty without a book text
    QString bookText;
};

bool isGapType(const QString& typeName);

/// Also adds the exercise's pictures to the course.
GapExercise readGapExercise(Course& course, const ExerciseSource& exercise);

} // namespace orvi
