# The browser build of tinyday: game.js + game.wasm (the same run as the
# desktop's, stepped by the page's frame callback), game.data (the assets, in
# the in-memory file system at the paths the desktop build knows), and the
# page around them, assembled into ${CMAKE_BINARY_DIR}/dist.
add_executable(tinyday WebMain.cpp App.cpp)
set_target_properties(tinyday PROPERTIES OUTPUT_NAME game SUFFIX .js
  LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/runtime-helpers.json)
target_include_directories(tinyday PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tinyday PRIVATE tinyday_app_options tinyday_game tinyday_engine_runtime SDL2::SDL2 nlohmann_json::nlohmann_json
  tinyday_warnings)
# Where game.data puts the generated and the hand-written assets.
target_compile_definitions(tinyday PRIVATE TINYDAY_CONFIG_PROFILE="${TINYDAY_CONFIG_PROFILE}")
target_compile_definitions(tinyday PRIVATE TINYDAY_VERSION="${PROJECT_VERSION}" TINYDAY_GENERATED_ASSETS="/gen"
  TINYDAY_SOURCE_ASSETS="/assets")
target_link_options(tinyday PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFETCH=1 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web
  # No exit: main returns and the frame callback goes on.
  -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  # SDL's audio asks for these runtime helpers by name (the compiler's own SDL
  # port would have added them); in a file, as their names begin with "$".
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/runtime-helpers.json"
  "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString")

set(webDist ${CMAKE_BINARY_DIR}/dist)
# The generated images and sounds: this build's own, or a desktop build's
# (tools/test.sh hands over build-test/assets rather than make them twice).
set(TINYDAY_WEB_ASSETS "" CACHE PATH "Generated assets to package instead of building them (a desktop build's assets/)")
if(TINYDAY_WEB_ASSETS)
  set(webGenerated ${TINYDAY_WEB_ASSETS})
else()
  set(webGenerated ${TINYDAY_GENERATED_ASSETS})
endif()
set(webFont /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf)
file(GLOB webPage CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/page/*)
add_custom_target(tinyday_web_dist ALL
  COMMAND ${CMAKE_COMMAND} -E env bash ${CMAKE_CURRENT_SOURCE_DIR}/web/dist.sh
          ${webDist} $<TARGET_FILE_DIR:tinyday> ${webGenerated} ${TINYDAY_SOURCE_ASSETS}
          ${CMAKE_CURRENT_SOURCE_DIR}/web/page ${webFont}
  DEPENDS tinyday ${webPage} ${CMAKE_CURRENT_SOURCE_DIR}/web/dist.sh
  COMMENT "Browser build: ${webDist}"
  VERBATIM)
if(TARGET tinyday_assets)
  add_dependencies(tinyday_web_dist tinyday_assets)
endif()
