/*
 * Calls malloc_trim on glibc and compiles to an empty function elsewhere.
 */
#include "engine/core/MemoryTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tintora {

void MemoryTrim::ReturnFreed() {
#if defined(__GLIBC__)
    // Zero asks for no spare room at the heap's top.
    malloc_trim(0);
#endif
}

} // namespace tintora
