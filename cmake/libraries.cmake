find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET GLOBAL
    sdl2 SDL2_mixer glesv2 freetype2 bullet libcurl nettle theoradec stb tinygltf)
pkg_check_modules(PACK_LIBS REQUIRED IMPORTED_TARGET GLOBAL yaml-cpp librsvg-2.0 cairo)
pkg_check_modules(THEORA_ENCODER REQUIRED IMPORTED_TARGET GLOBAL theoraenc)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)

# These two come with no package description.
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
target_link_libraries(PkgConfig::ENGINE_LIBS INTERFACE ${DETOUR})
target_link_libraries(PkgConfig::PACK_LIBS INTERFACE ${RECAST})
