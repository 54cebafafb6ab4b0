# 64-bit ARM with Debian's cross compiler and the multiarch arm64 libraries
# (/usr/lib/aarch64-linux-gnu). The built programs run on this machine under
# qemu-user: CTest and the test discovery start them through the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
