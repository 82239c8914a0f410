# Building the page's core for WebAssembly on Debian with clang-19 and the
# wasm32-wasi libraries (wasi-libc, libc++-19-dev-wasm32): a WASI module.
#
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake
#
# This CMake has no WASI platform of its own: the module is built as for a
# bare machine, by the compiler's target triple.

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# The libraries for wasm32-wasi are built without exceptions.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
# Optimised as far as pays for a module the page carries as text: -O3 makes
# it a tenth larger for no click the visitor would notice.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the release build")
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
# An archive of WebAssembly objects needs LLVM's archiver for its index.
find_program(CMAKE_AR NAMES llvm-ar-19 llvm-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib-19 llvm-ranlib REQUIRED)
# The compiler is checked by compiling, not linking: a program needs the
# module's kind chosen first.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
