# Picks a recent Clang unless a compiler was asked for.
if(NOT CMAKE_CXX_COMPILER)
    find_program(CMAKE_CXX_COMPILER NAMES clang++-16 clang++-17 clang++-18 clang++-19 clang++ REQUIRED)
endif()
