find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(package sdl2 SDL2_mixer glesv2 freetype2 harfbuzz libutf8proc stb libcurl sqlite3 zlib pugixml openssl cpp-httplib)
    pkg_check_modules(${package} REQUIRED IMPORTED_TARGET GLOBAL ${package})
endforeach()

# Their feature macros are on in C++ anyway, and would shut out the shared precompiled header.
set_target_properties(PkgConfig::sdl2 PkgConfig::SDL2_mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")
