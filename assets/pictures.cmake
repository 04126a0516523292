# SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's pictures: the SVG files of assets/pictures/, compiled into the Qt resource
# file pictures.qrc, and PictureNames.h, which names every resource path once.
# Targets that show pictures link the static library `pictures`.

add_library(pictures STATIC
    ${CMAKE_CURRENT_LIST_DIR}/pictures.qrc
    ${CMAKE_CURRENT_LIST_DIR}/PictureNames.h
)
set_target_properties(pictures PROPERTIES AUTORCC ON)
target_link_libraries(pictures PUBLIC Qt6::Svg)
quendorla_publish_headers(pictures)

# Nothing in the program calls into the compiled resource data by name: it registers itself
# when it is loaded. Tell the linker to keep it, so that every program linking `pictures`
# finds ":/pictures/..." without calling Q_INIT_RESOURCE.
target_link_options(pictures INTERFACE "LINKER:--undefined=_Z23qInitResources_picturesv")
