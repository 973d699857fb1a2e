# Turns text files into a C++ source holding them, one after the other, as one constant:
#   cmake -DEIN=<file>[|<file>...] -DAUS=<source> -DNAME=<constant> -DNAMESPACE=<namespace> -P text_als_quelle.cmake
string(REPLACE "|" ";" dateien "${EIN}")
set(inhalt "")
foreach(datei ${dateien})
  file(READ ${datei} teil)
  string(APPEND inhalt "${teil}\n")
endforeach()
set(quelle "// Made from ${EIN} by the build; do not change.\n")
string(APPEND quelle "namespace ${NAMESPACE} {\nextern const char* const ${NAME};\n")
string(APPEND quelle "const char* const ${NAME} = R\"kxjs(${inhalt})kxjs\";\n}\n")
file(WRITE ${AUS}.neu "${quelle}")
file(COPY_FILE ${AUS}.neu ${AUS} ONLY_IF_DIFFERENT)
