#include "bench/kept_memory.h"

// Linked into every Google Benchmark program: freed memory stays in the heap from the
// first benchmark on, so that a benchmark's time is the program's and does not depend
// on which ran before it in the same process (without this, the C library returns a
// large freed block to the system and the next one pays for its pages again, or not,
// depending on the sizes freed before).
namespace {

const bool kFreedMemoryKept = (keepFreedMemory(), true);

}  // namespace
