#include "app/qt/freed_memory.h"

// Any header of the C library says whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessarine::game {

void returnFreedMemory() {
#if defined(__GLIBC__)
    // Trims every arena, and returns the free pages inside them as well as those at their tops.
    malloc_trim(0);
#endif
}

}  // namespace tessarine::game
