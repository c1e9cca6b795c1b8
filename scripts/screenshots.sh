#!/usr/bin/env bash
# Saves a PNG of every screen of beamsmith and beamsmith-yagi into screenshots/ (offscreen, no
# display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-screenshots}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target beamsmith-screenshots beamsmith-yagi
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen build/bin/beamsmith-screenshots "$out"
QT_QPA_PLATFORM=offscreen build/bin/beamsmith-yagi --screenshots "$out" || echo "beamsmith-yagi screenshots not available"
