# Shared part of the MinGW-w64 toolchain files: the caller sets
# CARDCODE_MINGW_TRIPLET. The posix flavour of the compilers is the one with
# std::thread, and the one the Windows SDK (Qt, libxlsxwriter, GoogleTest)
# is built with.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${CARDCODE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CARDCODE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CARDCODE_MINGW_TRIPLET}-windres)
# The SDK comes in through -DCMAKE_FIND_ROOT_PATH; MinGW-w64's own libraries
# go after it.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${CARDCODE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
