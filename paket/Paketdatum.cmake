# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs: the package's files bear the date of the last commit, not the
# time of packing, so that two packages of the same source are the same bytes. A date that the
# caller sets in SOURCE_DATE_EPOCH holds; outside a git checkout the files keep their dates.
# Needs CPACK_QUENDRIX_QUELLE.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_QUENDRIX_QUELLE}" log -1 --format=%ct
        OUTPUT_VARIABLE datum OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
    if(status EQUAL 0 AND datum MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${datum}")
    endif()
endif()
