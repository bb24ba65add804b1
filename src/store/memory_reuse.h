#pragma once

namespace palavrine {

// A command rebuilds every round from its files and makes every page again: hundreds of buffers
// of a few hundred kilobytes each. The C library would hand each back to the system when freed
// and fault it in again at the next; called once at start, this keeps freed memory for reuse.
void keepFreedMemoryForReuse();

} // namespace palavrine
