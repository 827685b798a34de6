# The warnings our code builds free of, as errors: a narrowing, a sign change
# or a shadowed name is said out loud in the code, or it does not build.
# Headers of other projects come in as system headers and are not checked.
add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Werror)
# GCC 12 at -O3 reports a string literal joined to a std::string as an
# overlapping copy of exabytes, and a byte vector grown by a few bytes as a
# read or a write out of its bounds; the warnings are wrong and say nothing
# here.
# A Release build inlines across files at the link (CMakeLists.txt), which
# reports them once more there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict "$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
  add_link_options("$<$<CONFIG:Release>:-Wno-restrict;-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
endif()
