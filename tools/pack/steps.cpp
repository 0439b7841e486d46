#include "pack/steps.h"

#include "framework/content/exercise_types.h"
#include "pack/exercise_steps.h"

namespace orvi {

void compileCourse(Course& course)
{
    packStartupFiles(course);
    packBackgrounds(course);

    packSkins(course);
    packMenus(course);
    packManual(course);

    packScoring(course);
    packTemplates(course);
    packAboutBox(course);

    packGapExercises(course);

    packProgramPictures(course);

    if (course.rules.notebookAndTerms) {
        packNotebookTemplate(course);
        packTerms(course);
    }
    if (course.rules.wordBook)
        packWordBook(course);
    if (course.rules.boards)
        packMettiset(course);

    // The steps that the types' own folders declare, for the types that the program has.
    for (const ExerciseStep& step : exerciseSteps())
        if (std::ranges::any_of(step.types,
                                [&](std::string_view type) { return Tyyppinumero(type, course.product.ohjelma) > 0; }))
            step.pack(course);

    // The reader's book is the textbook of the workbooks that have one.
    if (course.product.Oppikirja) {
        packBook(course);
        packReaderPictures(course);
        packReaderSkins(course);
    }
    course.finish();
}

} // namespace orvi
