# Precompiled Qt, standard library and GoogleTest headers, built once per kind of target and
# reused by every target of that kind (cmake -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns them off).
# GCC takes a precompiled header only when the flags agree: -fPIC for libraries, -fPIE for
# executables, and the same Qt module macros, hence one host target per combination.

# ccache hits builds with precompiled headers only with this sloppiness; -include (which CMake
# uses) and -fpch-preprocess let it see the header. See ccache's manual, "Precompiled headers".
if(CCACHE_PROGRAM AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endif()

set(qc_pch_core
  <algorithm> <functional> <map> <memory> <optional> <stdexcept> <string> <utility> <vector>
  <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QRegularExpression>
  <QString> <QStringList>)
set(qc_pch_widgets ${qc_pch_core}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFrame> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPlainTextEdit>
  <QPushButton> <QStyle> <QTableView> <QTimer> <QToolBar> <QToolButton> <QVBoxLayout>)

set(qc_pch_dir ${CMAKE_BINARY_DIR}/pch)
file(WRITE ${qc_pch_dir}/library.cpp.new "// The precompiled headers' host; it holds no code.\n")
configure_file(${qc_pch_dir}/library.cpp.new ${qc_pch_dir}/library.cpp COPYONLY)
file(WRITE ${qc_pch_dir}/program.cpp.new "// The precompiled headers' host; it holds no code.\nint main() { return 0; }\n")
configure_file(${qc_pch_dir}/program.cpp.new ${qc_pch_dir}/program.cpp COPYONLY)

# qc_pch_host(NAME LIBRARY|PROGRAM HEADERS <list> LIBS <targets>)
function(qc_pch_host name kind)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  if(kind STREQUAL "LIBRARY")
    add_library(${name} OBJECT ${qc_pch_dir}/library.cpp)
  else()
    add_executable(${name} ${qc_pch_dir}/program.cpp)
  endif()
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON UNITY_BUILD OFF AUTOMOC OFF
    RUNTIME_OUTPUT_DIRECTORY ${qc_pch_dir})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

qc_pch_host(qc_pch_core LIBRARY HEADERS ${qc_pch_core} LIBS Qt6::Core)
qc_pch_host(qc_pch_widgets LIBRARY HEADERS ${qc_pch_widgets} LIBS Qt6::Widgets)

# qc_precompiled(HOST targets...): the targets take the host's precompiled headers.
function(qc_precompiled host)
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM ${host})
  endforeach()
endfunction()
