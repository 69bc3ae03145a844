# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: writes the quendrix command and the desktop entry that names it, for the
# prefix of this installation, which may differ from the one the build was configured with.
# Needs QUENDRIX_VORLAGEN (the folder of the templates), and relative to the prefix
# QUENDRIX_BEFEHLSORDNER, QUENDRIX_PROGRAMMORDNER and QUENDRIX_EINTRAGSORDNER. It writes nothing
# into the build folder, which the one installing may only read.
foreach(ordner BEFEHLSORDNER PROGRAMMORDNER EINTRAGSORDNER)
    cmake_path(ABSOLUTE_PATH QUENDRIX_${ordner} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
        NORMALIZE OUTPUT_VARIABLE ${ordner})
endforeach()

# installieren(VORLAGE ZIEL RECHTE...): the template filled in, as file ZIEL with those rights.
# The manifest names the file without the staging folder, as for every other file.
function(installieren vorlage ziel)
    message(STATUS "Installing: $ENV{DESTDIR}${ziel}")
    file(READ "${QUENDRIX_VORLAGEN}/${vorlage}" text)
    file(CONFIGURE OUTPUT "$ENV{DESTDIR}${ziel}" CONTENT "${text}" @ONLY)
    file(CHMOD "$ENV{DESTDIR}${ziel}" PERMISSIONS ${ARGN})
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${ziel}" PARENT_SCOPE)
endfunction()

# The command finds the program from where it lies itself.
cmake_path(RELATIVE_PATH PROGRAMMORDNER BASE_DIRECTORY "${BEFEHLSORDNER}"
    OUTPUT_VARIABLE QUENDRIX_PROGRAMM_VOM_BEFEHL)
installieren(quendrix.in "${BEFEHLSORDNER}/quendrix" OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# A path with characters that the entry's Exec key reserves is quoted as its rules ask: a
# backslash before each of " ` $ \, then every backslash doubled for the string value.
cmake_path(APPEND BEFEHLSORDNER quendrix OUTPUT_VARIABLE befehl)
string(REPLACE "%" "%%" befehl "${befehl}")
if(NOT befehl MATCHES "^[A-Za-z0-9_./+,:@=%-]+$")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" befehl "${befehl}")
    string(REPLACE "\\" "\\\\" befehl "${befehl}")
    set(befehl "\"${befehl}\"")
endif()
set(QUENDRIX_EXEC "${befehl}")
installieren(org.quendrix.Quendrix.desktop.in
    "${EINTRAGSORDNER}/org.quendrix.Quendrix.desktop" OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
