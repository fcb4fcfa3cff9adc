# cmake -DMJ_SOURCE_ROOT=<tree> [-DMJ_EXPECTED=<file>] -P CheckLayering.cmake
# Fails listing every include of the tree that breaks the layering.  With MJ_EXPECTED (a file
# naming one offending source per line) it instead fails unless exactly those are found: the
# check of the check itself.
include(${CMAKE_CURRENT_LIST_DIR}/Layering.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Findings.cmake)

mj_layering_violations("${MJ_SOURCE_ROOT}" violations)
mj_check_findings("${violations}" "${MJ_EXPECTED}"
                  "Includes against the layering (engine -> rules -> platform; no Qt, SDL, FluidSynth, FreeType or curl above the platform layer)")
