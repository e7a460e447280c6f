// How the process hands freed memory back to the system. Decoded pictures are large and short
// lived (decoded on the loader threads, freed once uploaded): left to the C library's defaults,
// the blocks they leave behind stay with the process, and its footprint grows scene by scene.
#pragma once

namespace eng {

// Large blocks always come straight from the system and go straight back. Idempotent.
void returnLargeBlocksAtOnce();
// Gives the system back what the process holds but no longer uses (after a scene is let go).
void returnFreedMemory();

}  // namespace eng
