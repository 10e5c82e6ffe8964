#pragma once

namespace platform {

// What the process does with the memory it frees. The game's buffers come and go with its scenes
// (decoded pictures, the renderer's copies of them, cached layers, sounds); without these the
// allocator keeps what a scene freed, and a long session grows by a scene's worth at a time.
class Memory final {
public:
    Memory() = delete;

    // Call once, first thing in main, before any thread starts. Buffers of a megabyte or more are
    // mapped on their own, so each gives its memory back when freed: glibc would otherwise raise
    // its threshold to the size of the first big buffer freed and put the next ones in its heap.
    // And every thread allocates from the one heap: the worker threads that decode pictures and
    // sounds would each get a heap of their own, which keeps what they decoded for the main
    // thread long after the main thread has freed it (about 90 MB more after a few scenes, for
    // nothing; with one heap the resident memory stays flat once each stage has been played).
    static void setUp();

    // Hands the free memory at the top and in the middle of the heap back to the system now: the
    // runtime's answer to "collect garbage now", asked at every scene switch. Costs about a
    // millisecond; never call it once a frame.
    static void collect();
};

} // namespace platform
