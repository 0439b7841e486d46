#pragma once

#include "support/journey.h"

namespace orvi {

/// The shape of a course larger than the sample: its topics are the main menu's rows, and each topic's exercises
/// stand in submenus of `partSize` rows, or straight in the topic's menu when `partSize` is 0.
struct LargeCourse {
    int topics = 20;
    int exercisesPerTopic = 50;
    int partSize = 10;
};

/// Replaces the journey's course by one of this shape, every exercise a gap exercise of level A whose row reads
/// "Harjoitus <its number>".
void writeLargeCourse(const Journey& journey, const LargeCourse& shape);

} // namespace orvi
