#pragma once

namespace tessarine::game {

// Gives the system back the memory the program has freed but the C library still keeps. A skin
// change frees the old skin's pictures, tens of megabytes for a large skin, allocated partly on
// the loading thread; glibc keeps such memory in the heaps it came from, each thread's apart, and
// would hold it for the rest of the run. Does nothing where the C library cannot be asked.
void returnFreedMemory();

}  // namespace tessarine::game
