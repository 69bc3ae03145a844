# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged tree of the Debian package, before it is packed: it finishes the
# tree as Debian's own helpers would. The programs lose the .comment section with the compiler's
# and the linker's versions, which dh_strip removes; and lintian learns why the notice lies in
# the data folder. Needs CPACK_QUENDRIX_OBJCOPY and CPACK_QUENDRIX_UEBERSCHREIBUNGEN.
file(GLOB_RECURSE programme LIST_DIRECTORIES false
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/libexec/quendrix/*")
foreach(programm ${programme})
    execute_process(COMMAND "${CPACK_QUENDRIX_OBJCOPY}" --remove-section=.comment "${programm}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# Not file(INSTALL), which would add the staging folder, set in DESTDIR, once more.
set(ordner "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/share/lintian/overrides")
file(MAKE_DIRECTORY "${ordner}")
file(COPY_FILE "${CPACK_QUENDRIX_UEBERSCHREIBUNGEN}" "${ordner}/quendrix")
file(CHMOD "${ordner}/quendrix" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
