# The browser edition: the program built to WebAssembly, and the static site
# that runs it (build/web/site): the page, its script and style bundled with
# xterm.js from web/node_modules (npm ci in web/), the program's .js and
# .wasm, the help's block chain (the file its ProgramPath names) and the
# help as a web page.
set(site ${CMAKE_BINARY_DIR}/site)
set(web ${PROJECT_SOURCE_DIR}/web)

# Every wait of the program yields to the browser (Asyncify): the stack of
# the nested event loops is unwound into a buffer and rewound later. The page
# starts a new instance for every run (MODULARIZE) and calls main itself
# (INVOKE_RUN off), as an asynchronous call whose end is the program's.
# Asyncify instruments every function from which a call, indirect calls
# included, could lead to a wait; the formula evaluator never waits, and
# instrumented it was 15 % slower (bench/web/formula_timing).
set(curvana_asyncify -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  "-sASYNCIFY_REMOVE=['curvana::TFormula::*','curvana::(anonymous namespace)::Reduce*']")
# A quit request (Alt-X behind the small terminal's notice) leaves every
# loop at once by an exception that TProgram::Run catches. Catching costs
# much size and speed here, so that function alone catches; the frames the
# exception leaves are dropped without their destructors, which loses
# nothing: the run is over, and the page drops its instance.
set(curvana_exceptions "-sEXCEPTION_CATCHING_ALLOWED=['_ZN7curvana8TProgram3RunEv']")
target_compile_options(ui PRIVATE ${curvana_exceptions})
set_target_properties(curvana PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site})
# The page's call that ends a dropped run's recording, in the program itself
# (a library's object that nothing calls would be left out of the link).
target_sources(curvana PRIVATE ${PROJECT_SOURCE_DIR}/src/page_recording.cpp)
target_link_options(curvana PRIVATE ${curvana_asyncify} ${curvana_exceptions}
  -sMODULARIZE -sEXPORT_NAME=CurvanaModule -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH -sINVOKE_RUN=0 -sFORCE_FILESYSTEM
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','allocateUTF8']")

set(help_source ${PROJECT_SOURCE_DIR}/src/help/content/topics.txt)
add_custom_command(OUTPUT ${site}/curvana-ayuda.bin
  COMMAND helpc ${help_source} ${site}/curvana-ayuda.bin
  DEPENDS helpc ${help_source}
  COMMENT "Compiling the help for the page")
add_custom_command(OUTPUT ${site}/curvana-ayuda.html
  COMMAND helpc --html ${help_source} ${site}/curvana-ayuda.html
  DEPENDS helpc ${help_source}
  COMMENT "Writing the help as a web page")

set(esbuild ${web}/node_modules/.bin/esbuild)
file(GLOB page_scripts CONFIGURE_DEPENDS ${web}/*.js)
add_custom_command(OUTPUT ${site}/page.js ${site}/page.css ${site}/index.html
  COMMAND ${esbuild} ${web}/page.js --bundle --minify --format=iife --target=es2020
    --log-level=warning --outfile=${site}/page.js
  COMMAND ${esbuild} ${web}/page.css --bundle --minify --log-level=warning
    --outfile=${site}/page.css
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/index.html ${site}/index.html
  DEPENDS ${page_scripts} ${web}/page.css ${web}/index.html ${web}/package-lock.json
  COMMENT "Bundling the page")
add_custom_target(site ALL DEPENDS ${site}/curvana-ayuda.bin ${site}/curvana-ayuda.html
  ${site}/page.js ${site}/page.css ${site}/index.html)
add_dependencies(site curvana)

# The evaluator's timing page (cmake --build --preset web --target formula_timing).
add_subdirectory(bench/web)
