# One static library per layer of src/, made from the layer table of src/CMakeLists.txt.
#
# A layer's library links the layers below it and no other. Its headers are reached only
# through an include folder of its own in the build tree, holding links to the headers of its
# source folder (not of the folders under it): a file therefore sees the headers of its own
# layer and of the layers its library links, and an include of a higher layer's header does
# not compile. The layer check (scripts/check_layers.py, run by every build) reads the table
# this file writes and also refuses an include spelled relative to the including file.
#
# The rules, bottom up:
#   - a Qt-free layer (qw_core_rows) links every Qt-free layer of a lower row, not its peers;
#   - app (the Workspace) aggregates every Qt-free layer's state and is header only;
#   - platform/qt and then ui (the widget kit) link every Qt-free layer, not the Workspace;
#   - a subsystem's windows, <folder>/qt, link the Qt-free layers up to their subsystem's row,
#     the Workspace, platform/qt, ui, and the windows of lower rows;
#   - app/qt (the shell) links every layer.
# Qt-free layers are compiled without floating-point contraction, so results do not depend on
# the build type or the CPU.

# The layer check and its test use the system's Python where there is one: the check runs in
# every build, and a version manager's shim found first in PATH can take seconds to start.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The Python interpreter")
endif()

set(QW_LAYER_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/layer-include)
set(QW_LAYER_TABLE ${CMAKE_BINARY_DIR}/layer_table.txt)
set_property(GLOBAL PROPERTY QW_LAYER_TABLE_LINES "")

# The target of a source folder: qw_ and the folder with '_' for '/' (airfoils/naca/qt gives
# qw_airfoils_naca_qt).
function(qw_layer_target folder out)
  string(REPLACE "/" "_" id "${folder}")
  set(${out} qw_${id} PARENT_SCOPE)
endfunction()

# qw_core_rows(ROW <folder>... ROW <folder>... ...): the Qt-free layers, bottom up; the
# folders of one row are peers.
function(qw_core_rows)
  set(rank -1)
  foreach(word IN LISTS ARGN)
    if(word STREQUAL "ROW")
      math(EXPR rank "${rank} + 1")
    elseif(rank LESS 0)
      message(FATAL_ERROR "qw_core_rows: ${word} before the first ROW")
    else()
      qw_layer_target(${word} t)
      set_property(GLOBAL PROPERTY QW_RANK_${t} ${rank})
      set_property(GLOBAL APPEND PROPERTY QW_CORE_LAYERS ${word})
    endif()
  endforeach()
endfunction()

function(_qw_rank folder out)
  qw_layer_target(${folder} t)
  get_property(r GLOBAL PROPERTY QW_RANK_${t})
  set(${out} "${r}" PARENT_SCOPE)
endfunction()

# The folders a layer may include (besides its own), by the rules above.
function(_qw_layer_below folder out_below out_kind)
  get_property(core GLOBAL PROPERTY QW_CORE_LAYERS)
  get_property(windows GLOBAL PROPERTY QW_WINDOW_LAYERS)
  get_property(made GLOBAL PROPERTY QW_LAYERS)
  _qw_rank(${folder} rank)
  set(below)
  if(NOT rank STREQUAL "")
    set(kind core)
    foreach(f IN LISTS core)
      _qw_rank(${f} r)
      if(r LESS rank)
        list(APPEND below ${f})
      endif()
    endforeach()
  elseif(folder STREQUAL "app")
    set(kind core)
    set(below ${core})
  elseif(folder STREQUAL "platform/qt")
    set(kind qt)
    set(below ${core})
  elseif(folder STREQUAL "ui")
    set(kind qt)
    set(below ${core} platform/qt)
  elseif(folder STREQUAL "app/qt")
    set(kind qt)
    set(below ${made})
  elseif(folder MATCHES "^(.+)/qt$")
    set(subsystem ${CMAKE_MATCH_1})
    _qw_rank(${subsystem} own)
    if(own STREQUAL "")
      message(FATAL_ERROR "src/${folder}: ${subsystem} is not a row of the layer table")
    endif()
    set(kind windows)
    foreach(f IN LISTS core)
      _qw_rank(${f} r)
      if(NOT r GREATER own)
        list(APPEND below ${f})
      endif()
    endforeach()
    list(APPEND below app platform/qt ui)
    foreach(w IN LISTS windows)
      string(REGEX REPLACE "/qt$" "" s ${w})
      _qw_rank(${s} r)
      if(r LESS own)
        list(APPEND below ${w})
      endif()
    endforeach()
  else()
    message(FATAL_ERROR "src/${folder} is not in the layer table (src/CMakeLists.txt)")
  endif()
  foreach(f IN LISTS below)
    if(NOT f IN_LIST made)
      message(FATAL_ERROR "src/${folder} is made before src/${f}, which it may include")
    endif()
  endforeach()
  set(${out_below} ${below} PARENT_SCOPE)
  set(${out_kind} ${kind} PARENT_SCOPE)
endfunction()

# qw_layer(<folder> [<source>...]): the library of src/<folder> from the sources listed (file
# names in that folder); without sources, a header-only layer.
# Where the windows are not built (QW_BUILD_GUI off: the sanitizer and fuzz builds), a Qt
# layer is only entered in the table.
function(qw_layer folder)
  _qw_layer_below(${folder} below kind)
  set_property(GLOBAL APPEND PROPERTY QW_LAYERS ${folder})
  if(kind STREQUAL "windows")
    set_property(GLOBAL APPEND PROPERTY QW_WINDOW_LAYERS ${folder})
  endif()
  list(JOIN below " " b)
  list(JOIN ARGN " " s)
  set_property(GLOBAL APPEND PROPERTY QW_LAYER_TABLE_LINES
               "layer ${folder} ${kind} below ${b}" "sources ${folder} ${s}")
  if(NOT kind STREQUAL "core" AND NOT QW_BUILD_GUI)
    return()
  endif()

  qw_layer_target(${folder} target)
  set(sources)
  foreach(s IN LISTS ARGN)
    list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${s})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
    if(QW_CHECK_LAYERS)
      add_dependencies(${target} qw_layer_check)
    endif()
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(kind STREQUAL "core")
      target_compile_options(${target} PRIVATE -ffp-contract=off)
    endif()
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()

  # The layer's own include folder: links to the headers of src/<folder>, under that path.
  set(include ${QW_LAYER_INCLUDE_ROOT}/${target})
  file(REMOVE_RECURSE ${include})
  file(MAKE_DIRECTORY ${include}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  foreach(h IN LISTS headers)
    get_filename_component(name ${h} NAME)
    file(CREATE_LINK ${h} ${include}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${include})

  foreach(f IN LISTS below)
    qw_layer_target(${f} t)
    target_link_libraries(${target} ${scope} ${t})
  endforeach()
  if(NOT kind STREQUAL "core")
    target_link_libraries(${target} ${scope} Qt6::Widgets Qt6::PrintSupport)
    if(sources)
      # moc finds each Q_OBJECT class in the header beside its .cpp.
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
  endif()
endfunction()

# qw_listed_tests(<file>...): the .cpp files of the test programs (relative to tests/), so the
# layer check finds any test file that no program compiles.
function(qw_listed_tests)
  list(JOIN ARGN " " files)
  set_property(GLOBAL APPEND PROPERTY QW_LAYER_TABLE_LINES "tests ${files}")
endfunction()

# Writes the layer table (<build>/layer_table.txt) and makes the layer check a step of the build
# that every layer's library waits for: an include against the table fails the build.
function(qw_layer_check)
  get_property(lines GLOBAL PROPERTY QW_LAYER_TABLE_LINES)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${QW_LAYER_TABLE} CONTENT "root ${PROJECT_SOURCE_DIR}\n${text}\n" @ONLY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_target(qw_layer_check ALL
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_layers.py ${QW_LAYER_TABLE}
    COMMENT "Checking the layers of src/"
    VERBATIM)
endfunction()
