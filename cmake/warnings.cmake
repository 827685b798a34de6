# The warnings our code builds free of, as errors: a narrowing, a sign change
# or a shadowed name is said out loud in the code, or it does not build.
# Headers of other projects come in as system headers and are not checked.
add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Werror)
