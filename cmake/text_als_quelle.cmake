# Turns a text file into a C++ source holding it as one constant:
#   cmake -DEIN=<file> -DAUS=<source> -DNAME=<constant> -DNAMESPACE=<namespace> -P text_als_quelle.cmake
file(READ ${EIN} inhalt)
set(quelle "// Made from ${EIN} by the build; do not change.\n")
string(APPEND quelle "namespace ${NAMESPACE} {\nextern const char* const ${NAME};\n")
string(APPEND quelle "const char* const ${NAME} = R\"kxjs(${inhalt})kxjs\";\n}\n")
file(WRITE ${AUS}.neu "${quelle}")
file(COPY_FILE ${AUS}.neu ${AUS} ONLY_IF_DIFFERENT)
