# palavrine_library(LAYER [BELOW lower-layer] [LIBRARIES external...])
#
# One static library, palavrine_LAYER, from the .cpp files of src/LAYER. A layer sees its own headers
# and those of the layers it links, nothing else: each folder of src/ is reached through an include
# root of its own in the build tree (build/layers/LAYER/LAYER links to src/LAYER), and src/ itself is
# never an include root. So `#include "tabroom/x.h"` in a layer below tabroom does not compile, and a
# call into a higher layer does not link.
function(palavrine_library layer)
  cmake_parse_arguments(ARG "" "BELOW" "LIBRARIES" ${ARGN})
  set(target palavrine_${layer})
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  if(ARG_BELOW)
    target_link_libraries(${target} PUBLIC palavrine_${ARG_BELOW})
  endif()
  target_link_libraries(${target} PUBLIC ${ARG_LIBRARIES})
  palavrine_warnings(${target})
endfunction()
