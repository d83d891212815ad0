# The build tree's assets/ is the game's whole assets folder (src/app/AssetFolder.h):
# the tools write the level set, sprites and sounds there, and every entry of
# the source assets/ is linked in, so edits to the data need no copy step.
# palette.json is the art tool's own output (the source copy is its record).
file(GLOB VIALMIX_SOURCE_ASSETS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets)
foreach(entry ${VIALMIX_SOURCE_ASSETS})
  get_filename_component(name ${entry} NAME)
  if(NOT name STREQUAL "palette.json")
    file(CREATE_LINK ${entry} ${PROJECT_BINARY_DIR}/assets/${name} SYMBOLIC)
  endif()
endforeach()
