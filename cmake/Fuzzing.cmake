# libFuzzer's coverage instrumentation for the whole build tree, so that the fuzz targets of
# tests/fuzz are steered through the code they reach. Clang only.
if(TOVI_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TOVI_FUZZ needs Clang (configure with CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
