#pragma once

#include <cstddef>

// Where entries and their texts live: large chunks handed out a piece at a time, each chunk
// counting the pieces still in use and going back to the system with its last one. A
// million entries then cost a few hundred allocations instead of millions, load without a
// page fault per entry, and are freed in a moment. Pieces are never moved.
//
// A chunk that keeps a single live piece keeps all of its memory: a library with most
// entries deleted holds on to the chunks of the survivors until they go too.
namespace ItemStorage {

// A piece of bytes aligned for any object of pointer alignment (8 bytes on the platforms
// built for) when aligned, to 1 otherwise.
// Never null; throws std::bad_alloc when memory runs out.
void *allocate(size_t bytes, bool aligned);
// Gives a piece back; null is ignored.
void release(const void *piece);

// Chunks in use now, for tests and measurements.
size_t chunkCount();

} // namespace ItemStorage
