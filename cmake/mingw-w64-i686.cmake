# Cross-compiles for 32-bit Windows, as the release is, with Debian's MinGW-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CARDCODE_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
