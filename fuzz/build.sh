#!/bin/sh
# Builds the fuzz targets against the sanitized libraries of build-fuzz/:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
#     -DKELVO_BUILD_GUI=OFF -DKELVO_BUILD_BENCH=OFF -DKELVO_BUILD_TESTS=OFF \
#     -DCMAKE_CXX_FLAGS='-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer' \
#     -DCMAKE_EXE_LINKER_FLAGS='-fsanitize=address,undefined'
#   ninja -C build-fuzz -j2 kelvo_core kelvo
#   fuzz/build.sh
# The targets land in build-fuzz/fuzz/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")
bld=${KELVO_FUZZ_BUILD:-$src/build-fuzz}
out=$bld/fuzz
mkdir -p "$out"
flags="-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$src/src -DKELVO_FUZZ_SOURCE_DIR=\"$src\""
libs="$bld/libkelvo_core.a $bld/libkelvo_shell.a $bld/libkelvo_formats.a $bld/libkelvo_english.a \
 $bld/libkelvo_syntax.a $bld/libkelvo_analysis.a $bld/libkelvo_text.a $bld/libkelvo_userdata.a \
 $bld/libkelvo_grammar.a $bld/libkelvo_base.a -lpthread"
for t in fuzz_text fuzz_lookup fuzz_userfiles; do
  echo "building $out/$t"
  ${CXX:-clang++} $flags "$here/$t.cpp" -o "$out/$t" $libs
done
