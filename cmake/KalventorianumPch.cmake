# Precompiled headers. The GoogleTest and Qt headers take most of the compile time of a source that
# includes them (a Qt widget header alone takes seconds to parse); precompiled once per target,
# they are read ready-made by each of its sources. Only headers that the target sees anyway are
# listed, and every source still includes what it uses itself. Making the precompiled header costs
# about as much as compiling a few sources, so a target of fewer sources than
# `KALVENTORIANUM_PCH_MIN_SOURCES` compiles without one.

set(KALVENTORIANUM_PCH_STANDARD <algorithm> <filesystem> <functional> <map> <memory> <set> <string>
    <vector>)
set(KALVENTORIANUM_PCH_TEST <gtest/gtest.h>)
set(KALVENTORIANUM_PCH_QT <QAction> <QApplication> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QMenu>
    <QMessageBox> <QPainter> <QPushButton> <QTimer> <QVBoxLayout> <QWidget>)
set(KALVENTORIANUM_PCH_QT_TEST <QTest>)
set(KALVENTORIANUM_PCH_MIN_SOURCES 6)

# Sets the precompiled headers of a target of enough sources: the standard headers and, for each
# kind named (TEST: a test program; QT: Qt's widgets), its headers; a test program of Qt's widgets
# also gets Qt's test header.
function(kalventorianum_precompile target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS KALVENTORIANUM_PCH_MIN_SOURCES)
        return()
    endif()
    set(headers ${KALVENTORIANUM_PCH_STANDARD})
    foreach(kind TEST QT)
        if(kind IN_LIST ARGN)
            list(APPEND headers ${KALVENTORIANUM_PCH_${kind}})
        endif()
    endforeach()
    if("TEST" IN_LIST ARGN AND "QT" IN_LIST ARGN)
        list(APPEND headers ${KALVENTORIANUM_PCH_QT_TEST})
    endif()
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS ${headers})
    # GCC 12 false positive: optimising with precompiled headers, it takes std::string's copies for overruns.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE
                               $<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds;-Wno-stringop-overflow>)
    endif()
endfunction()
