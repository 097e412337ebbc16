set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Records are filled by naming only the fields that matter, so a field left out is no mistake.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # g++ 12 raises these falsely inside the standard library's strings and optionals.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # It raises this for what g++ 12's standard library does inside its stable sort.
  add_compile_options(-Wno-deprecated-declarations)
endif()

if(POKER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(POKER_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A program loads only the libraries it calls.
add_link_options(LINKER:--as-needed)

# Both only shorten the build, and are used where they are installed.
find_program(POKER_CCACHE ccache)
if(POKER_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${POKER_CCACHE})
endif()
find_program(POKER_MOLD mold)
if(POKER_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
