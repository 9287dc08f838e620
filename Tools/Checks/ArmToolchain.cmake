# Debian's cross compiler, with the libraries that Tools/Checks/arm unpacks into a folder of the build's own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../../build/armhf/root" ABSOLUTE)
set(libraries "${root}/usr/lib/arm-linux-gnueabihf:${root}/lib/arm-linux-gnueabihf")

set(CMAKE_PREFIX_PATH "${root}/usr")
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES "${root}/usr/include" "${root}/usr/include/arm-linux-gnueabihf")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${libraries}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,${libraries}")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${root}")
set(ENV{PKG_CONFIG_LIBDIR} "${root}/usr/lib/arm-linux-gnueabihf/pkgconfig:${root}/usr/share/pkgconfig")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L "${root}")
