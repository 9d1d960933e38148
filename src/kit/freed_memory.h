#pragma once
// The C library's heap keeps what the program frees for its next
// allocations; a window drawn again at a new size frees megabytes of
// pictures at once, which would stay with the program for good.
namespace merlonia {

// Large blocks (the pictures of a table, of a window) from the system
// directly, so that freeing one gives it back at once, however large the
// blocks freed before. Called once, before the first window.
void keepLargeBlocksApart();
// Hands the heap's free pages back to the system.
void returnFreedMemory();

} // namespace merlonia
