# The stage call tables refuse a gap when the game is compiled: game/stage_calls.cpp
# compiles as it is, and each copy of it with one entry left out, set to null or
# listed twice fails to compile with the check's own diagnostic.
#   cmake -DCXX=<compiler> -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch folder> -P stage_call_tables.cmake
file(READ "${SOURCE_DIR}/game/stage_calls.cpp" table)
file(MAKE_DIRECTORY "${WORK_DIR}")

# Compiles `text` as the table source; sets `status` (0 when it compiles) and `output`.
function(compile_table name text)
    set(file "${WORK_DIR}/${name}.cpp")
    file(WRITE "${file}" "${text}")
    execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only "-I${SOURCE_DIR}" "${file}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(status "${result}" PARENT_SCOPE)
    set(output "${out}${err}" PARENT_SCOPE)
endfunction()

compile_table(whole "${table}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the tables as they are do not compile:\n${output}")
endif()

# name | the line as it is | what it becomes ("-": nothing) | what the compiler must say
set(cases
    "shared entry left out|    .movePlayer = MovePlayer,\n|-|RequiredCall"
    "stage 3 entry left out|        .moveFragmentsC = MoveStage3BossFragmentsC,\n|-|RequiredCall"
    "shared entry set to null|    .checkGameOver = CheckGameOver,|    .checkGameOver = nullptr,|RequiredCall"
    "kind row left out|    {kind::Boss3AimedFan7, UpdateBoss3AimedFan7, DrawBoss3AimedFan7},\n|-|every kind needs exactly one row"
    "kind listed twice|    {kind::Boss3AimedFan7, UpdateBoss3AimedFan7,|    {kind::Boss3AimedFan6, UpdateBoss3AimedFan7,|every kind needs exactly one row"
    "kind row without its draw|, UpdateBoss2CurlBurst2, DrawBoss2CurlBurst2}|, UpdateBoss2CurlBurst2}|reference"
    "kind row with a null update|, UpdateBoss1Spiral3, DrawBoss1Spiral3}|, nullptr, DrawBoss1Spiral3}|reference"
)
set(failures "")
foreach(row IN LISTS cases)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 from)
    list(GET fields 2 to)
    list(GET fields 3 expected)
    if(to STREQUAL "-")
        set(to "")
    endif()
    string(FIND "${table}" "${from}" at)
    if(at LESS 0)
        string(APPEND failures "${name}: the line is not in the table\n")
        continue()
    endif()
    string(REPLACE "${from}" "${to}" changed "${table}")
    string(MAKE_C_IDENTIFIER "${name}" file)
    compile_table(${file} "${changed}")
    if(status EQUAL 0)
        string(APPEND failures "${name}: compiles\n")
    elseif(NOT output MATCHES "${expected}")
        string(APPEND failures "${name}: fails without saying '${expected}':\n${output}\n")
    else()
        message(STATUS "${name}: refused")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
