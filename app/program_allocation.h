#pragma once

// Every new and delete of the program goes through program_allocation.cpp, which keeps
// large freed blocks for reuse within a command (block_cache.h). Between commands they
// go back to the system, so an idle program holds no more than its numbers.
void releaseKeptBlocks();
