#pragma once

namespace orvi {

/// Lets blocks of a picture's size go back to the system when they are freed. Each exercise and each page of the book
/// decodes pictures for a while; without this the allocator raises its own threshold at the first such block freed and
/// keeps the later ones in its heap, so that a lesson's memory grows to the largest that any exercise ever held.
void returnLargeBlocksWhenFreed();

} // namespace orvi
