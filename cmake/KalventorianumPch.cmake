# Precompiled headers. The GoogleTest and Qt headers take most of the compile time of a source that
# includes them (a Qt widget header alone takes seconds to parse); precompiled, they are read
# ready-made by each source. Only headers that the target sees anyway are listed, and every source
# still includes what it uses itself.
#
# Targets of one kind share one precompiled header: the Qt libraries (QT), and the test programs
# without Qt's test header (TEST). It is made by a target of its own that compiles nothing else
# (`kalventorianum_pch_<kind>`), with the same compiler flags as the targets that read it; a header
# that no longer fits them stops the build (`-Winvalid-pch` with warnings as errors). A Qt test
# program (TEST QT) makes its own: Qt's test header reads the program's own folders
# (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR). A target of fewer sources than
# `KALVENTORIANUM_PCH_MIN_SOURCES` compiles without: it would gain little, and some of them (the
# module tests) carry Qt's flags, which the test programs' shared header does not fit.

set(KALVENTORIANUM_PCH_STANDARD <algorithm> <filesystem> <functional> <map> <memory> <set> <string>
    <vector>)
set(KALVENTORIANUM_PCH_TEST <gtest/gtest.h>)
set(KALVENTORIANUM_PCH_QT <QAction> <QApplication> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QMenu>
    <QMessageBox> <QPainter> <QPushButton> <QTimer> <QVBoxLayout> <QWidget>)
set(KALVENTORIANUM_PCH_QT_TEST <QTest>)
set(KALVENTORIANUM_PCH_MIN_SOURCES 6)
# What gives a target of each shared kind its compiler flags.
set(KALVENTORIANUM_PCH_LINKS_QT Qt6::Widgets)
set(KALVENTORIANUM_PCH_LINKS_TEST GTest::gtest)

# Sets the precompiled headers of `target` and the flags they need.
function(kalventorianum_pch_headers target headers)
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS ${headers})
    kalventorianum_pch_flags(${target})
endfunction()

# The flags of every target that makes or reads a precompiled header.
function(kalventorianum_pch_flags target)
    # GCC 12 false positive: optimising with precompiled headers, it takes std::string's copies for overruns.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE
                               $<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds;-Wno-stringop-overflow>)
    endif()
endfunction()

# The target that makes the shared precompiled header of `kind` (QT or TEST), made on first use.
function(kalventorianum_pch_owner kind out)
    set(owner kalventorianum_pch_${kind})
    if(NOT TARGET ${owner})
        set(leer ${CMAKE_BINARY_DIR}/kalventorianum_pch_leer.cpp)
        if(NOT EXISTS ${leer})
            file(WRITE ${leer} "")
        endif()
        add_library(${owner} OBJECT ${leer})
        # Nothing in it for Qt's generators, which would only report the source as empty.
        set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_link_libraries(${owner} PRIVATE ${KALVENTORIANUM_PCH_LINKS_${kind}})
        kalventorianum_pch_headers(${owner} "${KALVENTORIANUM_PCH_STANDARD};${KALVENTORIANUM_PCH_${kind}}")
    endif()
    set(${out} ${owner} PARENT_SCOPE)
endfunction()

# Gives `target`, if it has enough sources, precompiled headers: the standard headers and, for the
# kinds named (TEST: a test program; QT: Qt's widgets), theirs; a test program of Qt's widgets also
# gets Qt's test header.
function(kalventorianum_precompile target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS KALVENTORIANUM_PCH_MIN_SOURCES)
        return()
    endif()
    if("TEST" IN_LIST ARGN AND "QT" IN_LIST ARGN)
        kalventorianum_pch_headers(${target} "${KALVENTORIANUM_PCH_STANDARD};${KALVENTORIANUM_PCH_TEST};${KALVENTORIANUM_PCH_QT};${KALVENTORIANUM_PCH_QT_TEST}")
        return()
    endif()
    list(GET ARGN 0 kind)
    kalventorianum_pch_owner(${kind} owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    kalventorianum_pch_flags(${target})
endfunction()
