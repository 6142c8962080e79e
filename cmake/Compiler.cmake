add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor -Wimplicit-fallthrough
    # The economy must give the same digits on every machine.
    -ffp-contract=off
    -ffunction-sections -fdata-sections
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_link_options(-fuse-ld=mold -Wl,--gc-sections)

if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
    # std::stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
    add_compile_options(-Wno-deprecated-declarations)
    # Lets ccache reuse objects built on a precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

option(KESTRO_FUZZ "Instrument everything for the fuzzers' coverage" OFF)
if(KESTRO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(KESTRO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()
