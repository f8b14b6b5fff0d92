# Shared part of the two MinGW-w64 toolchain files: the caller sets
# CARDCODE_MINGW_TRIPLET. The posix flavour of the compilers is the one with
# std::thread, which Qt 6 needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${CARDCODE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CARDCODE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CARDCODE_MINGW_TRIPLET}-windres)
# Libraries built for the cross build (Qt, libjpeg) come in through
# -DCMAKE_FIND_ROOT_PATH; MinGW-w64's own go after them.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${CARDCODE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
