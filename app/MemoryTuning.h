// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets the allocator keep freed blocks of up to 32 MB (a text of millions of
// characters) for the next ones instead of giving them back to the system: a
// click on a long text frees and takes tens of megabytes, and memory given
// back costs a page fault per page when it is taken again. Call it first.
void KeepFreedMemoryForReuse();
