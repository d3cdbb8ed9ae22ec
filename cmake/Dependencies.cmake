# Every library comes from Debian's packages (tools/packages.txt); nothing is vendored.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswresample libavutil)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
find_package(ZLIB REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)

add_library(tw_deps INTERFACE)
add_library(tw::deps ALIAS tw_deps)
target_include_directories(tw_deps SYSTEM INTERFACE ${CHIPMUNK_INCLUDE_DIR})
target_link_libraries(tw_deps INTERFACE
  PkgConfig::SDL PkgConfig::FFMPEG PkgConfig::GLES ZLIB::ZLIB pugixml::pugixml SQLite::SQLite3
  CURL::libcurl fmt::fmt ${CHIPMUNK_LIBRARY} Threads::Threads)
