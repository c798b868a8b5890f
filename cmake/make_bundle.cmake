# Makes the bundle Core in the app's package: its files, and the record Core.dat that lists them.
#
#     cmake -D inputs=<file that sets package, version, content, texts, thumbnails and images> -P make_bundle.cmake
cmake_minimum_required(VERSION 3.25)
include(${inputs})

# One table of all texts.csv files, under the header that names the most languages.
function(join_texts table)
    set(header "")
    set(rows "")
    foreach(file IN LISTS texts)
        file(READ ${file} text)
        if(NOT text MATCHES "^(#[^\n]*\n)*(Key,[^\n]*)\n(.*)")
            message(FATAL_ERROR "${file}:1: expected a header such as Key,English")
        endif()
        string(APPEND rows "${CMAKE_MATCH_3}\n")
        string(FIND "${CMAKE_MATCH_2}" "${header}" extends)
        string(FIND "${header}" "${CMAKE_MATCH_2}" shortens)
        if(extends EQUAL 0)
            set(header "${CMAKE_MATCH_2}")
        elseif(NOT shortens EQUAL 0)
            message(FATAL_ERROR "${file}:1: expected the languages in the order ${header}")
        endif()
    endforeach()
    file(WRITE ${table} "${header}\n${rows}")
endfunction()

# Each firmware image's model and target, numbered as ToyTypes and FirmwareTargets are.
set(v1robot_st 5 1)
set(classic_st 7 1)
set(vune_nordic 9 0)
set(jexo_nordic 14 0)
set(jexo_st 14 1)
set(jexoplus_header 18 2)
set(jexoplus_crctable 18 3)
set(jexoplus_image 18 4)

# The version ends the image's second line.
function(firmware_metadata image result)
    cmake_path(GET image STEM name)
    list(POP_FRONT ${name} model target)
    file(STRINGS ${image} lines LIMIT_COUNT 2)
    if(NOT model OR NOT lines MATCHES " ([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
        message(FATAL_ERROR "${image} is no known firmware image")
    endif()
    string(CONFIGURE [[
      {"Key": "Firmware", "Value": "{\"_toyType\": ${model}, \"_fwTarget\": ${target}}"},
      {"Key": "AssetVersion",
       "Value": "{\"_major\": ${CMAKE_MATCH_1}, \"_minor\": ${CMAKE_MATCH_2}, \"_revision\": ${CMAKE_MATCH_3}}"}]]
           metadata)
    set(${result} "\n${metadata}" PARENT_SCOPE)
endfunction()

function(list_assets result)
    file(GLOB_RECURSE files RELATIVE ${package} ${package}/Core/*)
    set(assets "")
    set(separator "")
    foreach(file IN LISTS files)
        file(MD5 ${package}/${file} digest)
        set(metadata "")
        if(file MATCHES "^Core/Firmware/")
            firmware_metadata(${package}/${file} metadata)
        endif()
        string(APPEND assets "${separator}    {\"File\": \"${file}\", \"MD5\": \"${digest}\", \"Metadata\": [${metadata}]}")
        set(separator ",\n")
    endforeach()
    set(${result} "${assets}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${package}/Core)
file(COPY ${content}/Core DESTINATION ${package})
file(COPY ${thumbnails} DESTINATION ${package}/Core/Games/Thumbnails)
file(COPY ${images} DESTINATION ${package}/Core/Firmware)
join_texts(${package}/Core/Localization/langs.csv)
list_assets(assets)

# The app deploys only a bundle that is later than the one it has, so each making is stamped with its time.
string(TIMESTAMP timestamp "%Y-%m-%dT%H:%M:%S.%f0Z" UTC)
file(CONFIGURE OUTPUT ${package}/Core.dat CONTENT [[
{
  "Name": "Core",
  "Version": "${version}",
  "Timestamp": "${timestamp}",
  "Manifest": {"Assets": [
${assets}
  ]}
}
]])
