# Builds for 64-bit ARM Linux with Debian's cross compiler. ZENTORIA_ARM64_ROOT is a folder into which the arm64
# packages were unpacked (tools/cross-arm64 makes it): the libraries come from there, the C and C++ runtimes from the
# cross compiler. Programs that the build runs, such as the baking, run under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(ZENTORIA_ARM64_ROOT "" CACHE PATH "The unpacked arm64 packages")
if(NOT ZENTORIA_ARM64_ROOT OR NOT IS_DIRECTORY "${ZENTORIA_ARM64_ROOT}/usr/lib/aarch64-linux-gnu")
    message(FATAL_ERROR "ZENTORIA_ARM64_ROOT must name the unpacked arm64 packages; tools/cross-arm64 makes them")
endif()
set(root ${ZENTORIA_ARM64_ROOT})
# The checks of the compiler read this file again, and must see the same folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZENTORIA_ARM64_ROOT)

set(CMAKE_FIND_ROOT_PATH ${root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The packages' headers, some of them in the multiarch folder, which the cross compiler searches only in its own tree.
# tools/cross-arm64 leaves the C and C++ libraries' headers out, so that the compiler's own are the ones found.
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${root}/usr/include/aarch64-linux-gnu ${root}/usr/include)

# The host's pkg-config, reading only the arm64 package files.
set(ENV{PKG_CONFIG_LIBDIR} ${root}/usr/lib/aarch64-linux-gnu/pkgconfig:${root}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${root})

# The libraries' own dependencies are only checked, never linked directly.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT
       " -Wl,-rpath-link,${root}/usr/lib/aarch64-linux-gnu:${root}/usr/lib/aarch64-linux-gnu/pulseaudio")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${root})
