# What the host build generates for both launchers: the page tree compiled into a C++
# source, and the icon (the .ico file and a C++ source holding its bytes). Sets
# PAGE_TREE_SOURCE and ICON_DIR.

# --- The page tree, built by the web project and compiled into the launcher -------------
set(WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(PAGE_TREE_DIR ${CMAKE_BINARY_DIR}/www)
file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS
  ${WEB_DIR}/src/*.ts ${WEB_DIR}/src/*.html ${WEB_DIR}/src/*.css ${WEB_DIR}/scripts/*.mjs)

add_custom_command(
  OUTPUT ${WEB_DIR}/node_modules/.package-lock.json
  COMMAND ${NPM} ci --no-audit --no-fund
  DEPENDS ${WEB_DIR}/package-lock.json
  WORKING_DIRECTORY ${WEB_DIR}
  COMMENT "Installing the page's npm packages")

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/www.stamp
  COMMAND ${NODE} scripts/build.mjs ${PAGE_TREE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/www.stamp
  DEPENDS ${WEB_SOURCES} ${WEB_DIR}/node_modules/.package-lock.json
  WORKING_DIRECTORY ${WEB_DIR}
  COMMENT "Building the page tree")

add_executable(embed_tree launcher/tools/embed_tree.cpp)

set(PAGE_TREE_SOURCE ${CMAKE_BINARY_DIR}/page_tree_data.cpp)
add_custom_command(
  OUTPUT ${PAGE_TREE_SOURCE}
  COMMAND embed_tree ${PAGE_TREE_DIR} ${PAGE_TREE_SOURCE}
  DEPENDS embed_tree ${CMAKE_BINARY_DIR}/www.stamp
  COMMENT "Embedding the page tree")

# --- The icon, drawn by our own generator ------------------------------------------------
set(ICON_DIR ${CMAKE_BINARY_DIR}/icon)
add_executable(make_icon launcher/tools/make_icon.cpp)
target_link_libraries(make_icon PRIVATE ZLIB::ZLIB)
add_custom_command(
  OUTPUT ${ICON_DIR}/DovrelKavora.ico ${ICON_DIR}/icon_data.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_DIR}
  COMMAND make_icon ${ICON_DIR}/DovrelKavora.ico ${ICON_DIR}/icon_data.cpp
  DEPENDS make_icon
  COMMENT "Drawing the icon")
add_custom_target(generated_sources DEPENDS ${PAGE_TREE_SOURCE} ${ICON_DIR}/icon_data.cpp)
