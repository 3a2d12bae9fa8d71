#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
configure_and_build -DLEXICARIUM_BUILD_TESTS=ON -DLEXICARIUM_BUILD_BENCH=ON
cd "$BUILD_DIR"
ctest --output-on-failure --timeout 300 "$@"
