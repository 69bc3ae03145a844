#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers of the bitmap loader and the notice reader with clang and runs each for
# the given seconds (60 unless told), from a corpus seeded with the real files: the coin
# pictures of a build (build/release unless told) and the maintenance notices. libFuzzer's figures end
# each run; a crash stops it and leaves its input in build/fuzz/.
#   bash tests/fuzz/fuzzen.sh [SEKUNDEN [BUILDORDNER]]
set -euo pipefail
cd "$(dirname "$0")/../.."
sekunden=${1:-60}
bilder=${2:-build/release}/Bilder
ls "$bilder"/*.bmp >/dev/null || { echo "fuzzen.sh: keine Münzbilder in $bilder" >&2; exit 1; }
cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz
mkdir -p build/fuzz/korpus/bitmap build/fuzz/korpus/wartungstext
cp "$bilder"/*.bmp build/fuzz/korpus/bitmap/
cp app/daten/wartung*.txt build/fuzz/korpus/wartungstext/
for ziel in bitmap:fuzz_Bitmap wartungstext:fuzz_Wartungstext; do
    echo "== ${ziel#*:}, $sekunden s =="
    build/fuzz/"${ziel#*:}" -max_total_time="$sekunden" -print_final_stats=1 \
        -artifact_prefix=build/fuzz/ build/fuzz/korpus/"${ziel%%:*}" 2>&1 \
        | grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::|ERROR|SUMMARY|Test unit written|==[0-9]+=='
done
