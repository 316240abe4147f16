# Where the programs are installed. `cmake --install` puts every program in CMAKE_INSTALL_BINDIR.
# The Debian package (packaging/CMakeLists.txt) takes the same build and lays it out the way
# Debian wants a game: every program in /usr/games, the skin checker too, which only serves the
# game's skins. Both layouts are in the install rules, each under components of its own; the
# package's are left out of a plain `cmake --install`, and the package leaves out the plain ones.

set(TESSARINE_DEBIAN_PREFIX /usr)
set(TESSARINE_DEBIAN_GAMES_DIR games)
# The components of the plain layout that the package replaces with its own.
set(TESSARINE_PLAIN_LAYOUT_COMPONENTS programs menu_entry)

# The game reaches its data and its windows' module from its own folder by the paths the build
# compiled into it, so the package can only be made when its layout keeps those paths.
set(TESSARINE_DEBIAN_PACKAGE OFF)
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
    message(STATUS "No Debian package: CMAKE_INSTALL_DATADIR is absolute")
else()
    file(RELATIVE_PATH debian_data_from_program
        ${TESSARINE_DEBIAN_PREFIX}/${TESSARINE_DEBIAN_GAMES_DIR}
        ${TESSARINE_DEBIAN_PREFIX}/${CMAKE_INSTALL_DATADIR}/tessarine)
    file(RELATIVE_PATH debian_module_from_program
        ${TESSARINE_DEBIAN_PREFIX}/${TESSARINE_DEBIAN_GAMES_DIR}
        ${TESSARINE_DEBIAN_PREFIX}/${CMAKE_INSTALL_LIBDIR}/tessarine)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}"
            OR NOT debian_module_from_program STREQUAL TESSARINE_MODULE_FROM_PROGRAM)
        message(STATUS "No Debian package: the game looks for its windows' module in "
            "${TESSARINE_MODULE_FROM_PROGRAM} from its folder, the package's layout would need "
            "${debian_module_from_program}")
    elseif(debian_data_from_program STREQUAL TESSARINE_DATA_FROM_PROGRAM)
        set(TESSARINE_DEBIAN_PACKAGE ON)
    else()
        message(STATUS "No Debian package: the game looks for its data in "
            "${TESSARINE_DATA_FROM_PROGRAM} from its folder, the package's layout would need "
            "${debian_data_from_program}")
    endif()
endif()

# tessarine_install_programs(TARGETS...)
function(tessarine_install_programs)
    install(TARGETS ${ARGN} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
    install(TARGETS ${ARGN} RUNTIME DESTINATION ${TESSARINE_DEBIAN_GAMES_DIR}
        COMPONENT debian_programs EXCLUDE_FROM_ALL)
endfunction()
