# Warnings every target of ours compiles with. Third-party headers come in as
# SYSTEM includes, so their warnings stay out of our output.
add_library(tovi_warnings INTERFACE)
target_compile_options(tovi_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wcast-align -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough)
