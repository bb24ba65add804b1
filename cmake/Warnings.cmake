# The warning flags every target of the project builds with.
function(palavrine_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic)
  if(PALAVRINE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
