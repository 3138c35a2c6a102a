# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (POSIX threads, so std::thread and
# Qt's threads share one model). Libraries come only from the mingw sysroot and the folders named
# by CMAKE_PREFIX_PATH, never from the Linux host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LEMO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LEMO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LEMO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LEMO_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${LEMO_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${LEMO_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/${LEMO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages stay BOTH: the Qt build finds the host's tools through QT_HOST_PATH.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# Our own dependency prefixes count as roots too, so CMAKE_PREFIX_PATH finds them as they are.
if(DEFINED CMAKE_PREFIX_PATH)
  list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
endif()
