# The interop peer: Peer.cs compiled by mcs into an assembly named Assembly-CSharp, so that
# Mono's formatter sees the game's records under the names the game's files use. Sets
# VELMORIA_PEER to the program (empty when Mono is missing); the target velmoria_peer builds it.
find_program(VELMORIA_MCS mcs)
find_program(VELMORIA_MONO mono)
set(VELMORIA_PEER "")
if(VELMORIA_MCS AND VELMORIA_MONO)
  set(VELMORIA_PEER ${CMAKE_BINARY_DIR}/peer/Assembly-CSharp.exe)
  if(NOT TARGET velmoria_peer)
    add_custom_command(OUTPUT ${VELMORIA_PEER}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/peer
      COMMAND ${VELMORIA_MCS} -nologo -warnaserror -optimize+ -out:${VELMORIA_PEER} ${CMAKE_SOURCE_DIR}/tests/interop/Peer.cs
      DEPENDS ${CMAKE_SOURCE_DIR}/tests/interop/Peer.cs
      COMMENT "Compiling the interop peer")
    add_custom_target(velmoria_peer DEPENDS ${VELMORIA_PEER})
  endif()
endif()
