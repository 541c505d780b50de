#pragma once

#include <cstddef>
#include <string_view>

namespace hk {

/// Hands the system back the pages of a loaded library's code that this process holds, for a library that is not to
/// run again for a long while. The file stays mapped: a page is read again from the system's file cache the next time
/// that it runs, and costs no more than a first run of it.
///
/// `library` is how the file's name begins, such as "libz". Only its private mappings that are read-only and
/// executable are touched, and of those only the ones that hold no page of this process's own: a page written there
/// (a debugger's breakpoint, a relocation) would be lost, not read again. Returns how many bytes were resident in the
/// mappings handed back. On systems where this cannot be done, does nothing and returns 0.
///
/// The library must stay loaded while this runs: a range unmapped and mapped anew by another thread in the meantime
/// would lose what it holds.
std::size_t HandBackLibraryCode(std::string_view library);

} // namespace hk
