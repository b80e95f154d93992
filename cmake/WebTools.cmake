# The browser build runs two build-time tools, the font converter and the
# help compiler, from a native build of this project (CURVANA_HOST_TOOLS,
# its build folder; scripts/web.sh builds them there first).
set(CURVANA_HOST_TOOLS "${PROJECT_SOURCE_DIR}/build/release" CACHE PATH
  "Native build folder whose make_font_table and helpc the browser build runs")
foreach(tool src/plot/make_font_table tools/helpc/helpc)
  get_filename_component(name ${tool} NAME)
  set(path ${CURVANA_HOST_TOOLS}/${tool})
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} is missing: build it natively first "
      "(cmake --build --preset release --target make_font_table helpc)")
  endif()
  add_executable(${name} IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${path})
endforeach()
