#pragma once

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

// What the process holds in memory, for per-entry figures.
inline long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Bytes handed out by malloc: unlike the resident size, independent of what the heap
// held before.
inline long heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return long(info.uordblks + info.hblkhd);
}
