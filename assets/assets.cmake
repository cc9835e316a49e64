# Renders the sources in this folder into ASSET_FOLDER.

find_program(PYTHON python3 REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(LAME lame REQUIRED)
set(here ${CMAKE_CURRENT_LIST_DIR})
set(SOUND_RECORDS ${PROJECT_BINARY_DIR}/sound_records)

file(GLOB scores CONFIGURE_DEPENDS ${here}/sounds/*.score)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    # The record of what was written stays out of the game's folder.
    add_custom_command(OUTPUT ${ASSET_FOLDER}/sound/${name}.mp3 ${SOUND_RECORDS}/${name}.txt
        COMMAND ${PYTHON} ${here}/tools/sounds.py ${score} ${ASSET_FOLDER}/sound/${name}.mp3
            ${SOUND_RECORDS}/${name}.txt
        DEPENDS ${score} ${here}/sounds/instruments.txt ${here}/tools/sounds.py
        COMMENT "Playing ${name}" VERBATIM)
    list(APPEND asset_files ${ASSET_FOLDER}/sound/${name}.mp3)
endforeach()

# One command, because a source may hold many pictures. The tool itself skips those that are unchanged.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${here}/pictures/*)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/pictures.stamp
    COMMAND ${PYTHON} ${here}/tools/pictures.py ${ASSET_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/pictures.stamp
    DEPENDS ${drawings} ${here}/tools/pictures.py
    COMMENT "Drawing the pictures" VERBATIM)
list(APPEND asset_files ${PROJECT_BINARY_DIR}/pictures.stamp)

macro(copy_asset source path)
    add_custom_command(OUTPUT "${ASSET_FOLDER}/${path}"
        COMMAND ${CMAKE_COMMAND} -E copy ${source} "${ASSET_FOLDER}/${path}"
        DEPENDS ${source} COMMENT "Copying ${path}" VERBATIM)
    list(APPEND asset_files "${ASSET_FOLDER}/${path}")
endmacro()

file(GLOB descriptions RELATIVE ${here}/particles CONFIGURE_DEPENDS ${here}/particles/*.plist)
foreach(name IN LISTS descriptions)
    copy_asset(${here}/particles/${name} particle/${name})
endforeach()

# The game asks for its fonts by fixed names; each is filled with a free font of the system's.
macro(use_font name installed)
    find_file(FONT_${installed} ${installed} REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES
        opentype/urw-base35 truetype/wqy truetype/dejavu truetype/andikanewbasic)
    copy_asset(${FONT_${installed}} "fonts/${name}")
endmacro()

use_font("Avant Garde Book BT.ttf" URWGothic-Book.otf)
use_font("AvantGardeMdITCTT Bold.ttf" URWGothic-Demi.otf)
use_font("KoPubDotumBold.ttf" wqy-microhei.ttc)
use_font("tahoma.ttf" DejaVuSans.ttf)
use_font("tahomabd.ttf" DejaVuSans-Bold.ttf)
use_font("AndikaNewBasic-R.ttf" AndikaNewBasic-R.ttf)
use_font("AndikaNewBasic-B.ttf" AndikaNewBasic-B.ttf)
use_font("Traditional Chinese Fonts.ttf" wqy-microhei.ttc)

add_custom_target(assets ALL DEPENDS ${asset_files})
