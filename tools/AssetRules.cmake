# Build rules for the asset sources, used by assets/<kind>/CMakeLists.txt. Every rule writes into
# TOVI_ASSET_OUTPUT_DIR with the file names of assets/README.md and adds its outputs to tovi_assets.
# Each rule depends on every source it reads, so a changed source rebuilds only what uses it.

set(TOVI_ASSET_1X ${TOVI_ASSET_OUTPUT_DIR}/1x)
set(TOVI_ASSET_05X ${TOVI_ASSET_OUTPUT_DIR}/0_5x)
set(TOVI_ASSET_CONTACT ${TOVI_ASSET_OUTPUT_DIR}/contact)

# Adds a target named asset_<name> for the outputs and hangs it under tovi_assets.
function(tovi_asset_target name)
  add_custom_target(asset_${name} DEPENDS ${ARGN})
  add_dependencies(tovi_assets asset_${name})
endfunction()

# tovi_sheet(<folder>): the atlas described by <folder>/sheet.json, at both scales, plus its contact
# sheet. The keys come from the manifest; editing it reconfigures.
function(tovi_sheet folder)
  get_filename_component(stem ${folder} NAME)
  set(manifest ${folder}/sheet.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
  file(READ ${manifest} text)
  string(JSON texture ERROR_VARIABLE error GET "${text}" texture)
  if(error)
    message(FATAL_ERROR "${manifest}: cannot read \"texture\": ${error}")
  endif()
  string(JSON xml ERROR_VARIABLE error GET "${text}" xml)
  if(error)
    message(FATAL_ERROR "${manifest}: cannot read \"xml\": ${error}")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.json)
  set(outputs ${TOVI_ASSET_1X}/${texture}.png ${TOVI_ASSET_1X}/${xml}.xml
              ${TOVI_ASSET_05X}/${texture}.png ${TOVI_ASSET_05X}/${xml}.xml
              ${TOVI_ASSET_CONTACT}/${stem}.png)
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${stem}.d)
  add_custom_command(OUTPUT ${outputs}
    COMMAND tovi-sheet ${manifest} ${TOVI_ASSET_OUTPUT_DIR} --contact ${TOVI_ASSET_CONTACT}/${stem}.png
            --depfile ${depfile} --target ${TOVI_ASSET_1X}/${texture}.png
    DEPENDS tovi-sheet ${sources}
    DEPFILE ${depfile}
    COMMENT "Atlas ${stem}"
    VERBATIM)
  tovi_asset_target(${stem} ${outputs})
endfunction()

# tovi_placeholder_sheet(<stem>): a marked stand-in atlas for a sheet that has no sources yet.
function(tovi_placeholder_sheet stem texture xml)
  set(outputs ${TOVI_ASSET_1X}/${texture}.png ${TOVI_ASSET_1X}/${xml}.xml
              ${TOVI_ASSET_05X}/${texture}.png ${TOVI_ASSET_05X}/${xml}.xml
              ${TOVI_ASSET_CONTACT}/${stem}.png)
  add_custom_command(OUTPUT ${outputs}
    COMMAND tovi-placeholder sheet ${stem} ${TOVI_ASSET_OUTPUT_DIR}
            --contact ${TOVI_ASSET_CONTACT}/${stem}.png
    DEPENDS tovi-placeholder
    COMMENT "Placeholder atlas ${stem}"
    VERBATIM)
  tovi_asset_target(${stem} ${outputs})
endfunction()

# tovi_raster(<svg> <png> <scale> [<png> <scale> ...]): one SVG drawn whole at each scale.
function(tovi_raster name svg)
  set(outputs)
  set(args)
  set(rest ${ARGN})
  while(rest)
    list(POP_FRONT rest png scale)
    list(APPEND outputs ${png})
    list(APPEND args ${png} ${scale})
  endwhile()
  add_custom_command(OUTPUT ${outputs}
    COMMAND tovi-raster ${svg} ${args}
    DEPENDS tovi-raster ${svg}
    COMMENT "Picture ${name}"
    VERBATIM)
  tovi_asset_target(${name} ${outputs})
endfunction()

# tovi_checked_copy(<name> <kind> <source> <output>...): checks a map (tmx) or particle file (pex) and
# copies it to every output.
function(tovi_checked_copy name kind source)
  add_custom_command(OUTPUT ${ARGN}
    COMMAND tovi-check ${kind} ${source} ${ARGN}
    DEPENDS tovi-check ${source}
    COMMENT "Checked copy ${name}"
    VERBATIM)
  tovi_asset_target(${name} ${ARGN})
endfunction()
