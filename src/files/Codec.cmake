# Scenario file codec: typed values, extended reals, grid blocks and the item sequence; reading
# a file the program opens and writing one it keeps.
# Plain C++, no Qt; also part of the sanitizer and fuzz builds.
add_library(morvane_codec STATIC
    Extended80.h Extended80.cpp
    ScenarioErrors.h
    ScenarioGrid.h ScenarioGrid.cpp
    ScenarioStream.h ScenarioStream.cpp
    ScenarioCodec.h ScenarioCodec.cpp
    Latin1.h Latin1.cpp
    Descriptor.h DescriptorIo.h DescriptorIo.cpp
    FileBytes.h FileBytes.cpp
    TemporaryName.h TemporaryName.cpp
    KeptAttributes.h KeptAttributes.cpp
    WriteSteps.h
    InPlaceWrite.h InPlaceWrite.cpp
    SafeFile.h SafeFile.cpp
)
target_include_directories(morvane_codec PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(morvane_codec PUBLIC morvane_model)
