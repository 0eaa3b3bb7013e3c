# The day-month edit of the first grazing day.
add_library(morvane_dayedit STATIC
    ${CMAKE_CURRENT_LIST_DIR}/uNxDayEdit.h ${CMAKE_CURRENT_LIST_DIR}/uNxDayEdit.cpp
)
target_include_directories(morvane_dayedit PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(morvane_dayedit PUBLIC Qt6::Widgets morvane_model morvane_seam)
