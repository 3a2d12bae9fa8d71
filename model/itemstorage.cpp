#include "model/itemstorage.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace ItemStorage {

namespace {

// Chunks are aligned to their size, so any piece finds its chunk's header by masking its
// address; a piece too large for a chunk gets a chunk of its own, a multiple of the size.
constexpr size_t kChunkSize = size_t(1) << 20;
constexpr size_t kLargestShared = kChunkSize / 8;
constexpr size_t kAlignment = alignof(void *);

struct Chunk
{
    std::atomic<uint32_t> live{0};
    size_t used = 0;       // bytes handed out from the start, the header included
    size_t capacity = 0;   // bytes in the chunk
};

constexpr size_t kHeader = (sizeof(Chunk) + kAlignment - 1) / kAlignment * kAlignment;

std::atomic<size_t> g_chunks{0};

Chunk *newChunk(size_t capacity)
{
    void *memory = std::aligned_alloc(kChunkSize, capacity);
    if (!memory)
        throw std::bad_alloc();
    ++g_chunks;
    auto *chunk = new (memory) Chunk;
    chunk->used = kHeader;
    chunk->capacity = capacity;
    return chunk;
}

void freeChunk(Chunk *chunk)
{
    chunk->~Chunk();
    std::free(chunk);
    --g_chunks;
}

Chunk *chunkOf(const void *piece)
{
    return reinterpret_cast<Chunk *>(reinterpret_cast<uintptr_t>(piece) & ~(uintptr_t(kChunkSize) - 1));
}

// The chunk this thread hands pieces out of. It holds one count of its own, so that it
// stays while pieces come and go; the count is dropped when the thread moves on.
struct Current
{
    Chunk *chunk = nullptr;
    ~Current() { drop(); }
    void drop()
    {
        if (chunk && chunk->live.fetch_sub(1) == 1)
            freeChunk(chunk);
        chunk = nullptr;
    }
};

thread_local Current t_current;

} // namespace

void *allocate(size_t bytes, bool aligned)
{
    if (bytes == 0)
        bytes = 1;
    if (bytes > kLargestShared) {
        const size_t capacity = (kHeader + bytes + kChunkSize - 1) / kChunkSize * kChunkSize;
        Chunk *own = newChunk(capacity);
        own->live = 1;
        own->used = capacity;
        return reinterpret_cast<char *>(own) + kHeader;
    }
    Chunk *chunk = t_current.chunk;
    size_t at = chunk ? chunk->used : 0;
    if (aligned)
        at = (at + kAlignment - 1) / kAlignment * kAlignment;
    if (!chunk || at + bytes > chunk->capacity) {
        t_current.drop();
        chunk = t_current.chunk = newChunk(kChunkSize);
        chunk->live = 1;
        at = kHeader;
    }
    chunk->used = at + bytes;
    chunk->live.fetch_add(1, std::memory_order_relaxed);
    return reinterpret_cast<char *>(chunk) + at;
}

void release(const void *piece)
{
    if (!piece)
        return;
    Chunk *chunk = chunkOf(piece);
    if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1)
        freeChunk(chunk);
}

size_t chunkCount()
{
    return g_chunks.load();
}

} // namespace ItemStorage
