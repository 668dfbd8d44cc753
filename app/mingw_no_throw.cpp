// MinGW-w64 builds only. The program is built without exceptions, but the C++ library's string
// code still names the library's throwing helpers for its "can't happen" errors (a length
// beyond max_size, a position past the end). Linked from the library they bring its exception
// machinery, the demangler, the unwinder and the thread library with them (well over 100 KB).
// Here each ends the program instead, as a library built without exceptions does.
#include <cstdlib>
#include <string>

namespace std {

void __throw_length_error(const char*) { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_out_of_range(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }

}  // namespace std

#if defined(__clang__)
// A pure virtual function called (a bug) ends the program too. clang's abstract class tables
// name the library's handler, which brings the same machinery (about 150 KB); GCC's name it
// weakly, so that nothing is linked for it and its program stays as it is.
extern "C" void __cxa_pure_virtual() { std::abort(); }
#endif
