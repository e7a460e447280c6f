# cmake -DPACK=… -DDOCS=… -DOUT=… -P make_seeds.cmake: one seed folder per fuzz target.
file(REMOVE_RECURSE ${OUT})
file(GLOB plists ${PACK}/*.plist)
file(COPY ${plists} DESTINATION ${OUT}/particles)

# The small pictures, enough variety and quick to load, and the JPEGs whatever their size.
file(GLOB pictures ${PACK}/*.png)
foreach(p ${pictures})
  file(SIZE ${p} bytes)
  if(bytes LESS 8192)
    file(COPY ${p} DESTINATION ${OUT}/picture)
  endif()
endforeach()
file(GLOB jpegs ${PACK}/*.jpg)
file(COPY ${jpegs} DESTINATION ${OUT}/picture)

file(GLOB_RECURSE scripts ${DOCS}/*.script)
file(COPY ${scripts} DESTINATION ${OUT}/script)

# What a launch leaves in the store, and a key of each other kind.
file(WRITE ${OUT}/store/launch.json [=[{
  "AdScaleRatio": 1.0,
  "VideoLock_1": false,
  "VideoLock_2": false,
  "VideoLock_3": false,
  "VideoLock_4": false,
  "VideoLock_5": false,
  "VideoLock_8": true,
  "isAdLoaded": true,
  "isVideoClosed": true,
  "isVideoCompleted": false
}
]=])
file(WRITE ${OUT}/store/odd.json [=[{"Extra": 1e39, "Text": "yes", "List": [1], "n": -0.5}]=])
file(TOUCH ${OUT}/stamp)
