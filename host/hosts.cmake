# The two hosts of the one library: the desktop program and the binding for a Java host.

set(CONTACT_ADDRESS "support@example.com" CACHE STRING "The mail address that \"Contact us\" writes to")
set(here ${CMAKE_CURRENT_LIST_DIR})

# Everything but main, so that the tests can link it too.
file(GLOB desktop_sources CONFIGURE_DEPENDS ${here}/desktop/*.cpp)
list(REMOVE_ITEM desktop_sources ${here}/desktop/main.cpp)
add_library(desktop_host STATIC ${desktop_sources})
target_link_libraries(desktop_host PUBLIC varnole PkgConfig::SDL)
target_compile_definitions(desktop_host PUBLIC CONTACT_ADDRESS="${CONTACT_ADDRESS}")

add_executable(desktop ${here}/desktop/main.cpp)
set_target_properties(desktop PROPERTIES OUTPUT_NAME varnole)
target_link_libraries(desktop PRIVATE desktop_host)
target_compile_definitions(desktop PRIVATE VARNOLE_VERSION="${PROJECT_VERSION}")

# Only the headers are needed: the JVM that loads the library brings the rest. Naming a component keeps
# the search from asking for AWT, which a headless JDK lacks.
find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
if(JNI_FOUND)
    file(GLOB jni_sources CONFIGURE_DEPENDS ${here}/jni/*.cpp)
    target_sources(varnole PRIVATE ${jni_sources})
    set_source_files_properties(${jni_sources} PROPERTIES INCLUDE_DIRECTORIES "${JNI_INCLUDE_DIRS}")
elseif(VARNOLE_TESTS)
    message(FATAL_ERROR "The tests need the JNI binding, and no JDK's headers were found.")
else()
    message(STATUS "No JDK's headers were found: building without the JNI binding.")
endif()

# What ./play builds.
add_custom_target(game)
add_dependencies(game desktop assets)
