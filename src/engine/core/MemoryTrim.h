#pragma once
// MemoryTrim: gives the heap's free memory back to the system. glibc keeps freed blocks
// (16 MiB picture buffers among them) in its heap for reuse, so after a screen full of
// pictures was let go the process stays as large as at its peak; trimming after such a
// release brings the resident size back down. Does nothing where the C library has no trim.

namespace tintora {

struct MemoryTrim {
    static void ReturnFreed();
};

} // namespace tintora
