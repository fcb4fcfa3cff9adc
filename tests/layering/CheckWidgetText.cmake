# cmake -DMJ_SOURCE_ROOT=<tree> [-DMJ_EXPECTED=<file>] -P CheckWidgetText.cmake
# Fails listing every line of the tree that shows text in a Qt widget other than through the
# kinds that keep it plain (WidgetText.cmake holds the rules).  With MJ_EXPECTED it instead fails
# unless exactly the sources it names are found.
include(${CMAKE_CURRENT_LIST_DIR}/WidgetText.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Findings.cmake)

mj_widget_text_violations("${MJ_SOURCE_ROOT}" violations)
mj_check_findings("${violations}" "${MJ_EXPECTED}"
                  "Text shown in a Qt widget that could be read as markup (use platform/qt/QtPlainText.h, ShowBox or the page pane)")
