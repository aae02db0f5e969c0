#!/usr/bin/env bash
# Installs the Debian packages the build needs (those missing), then
# configures and builds the programs, tests and benchmarks into build/.
# Works as root and as a user with sudo; run it from any folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
