#!/usr/bin/env bash
# Installs what is missing, builds and starts Lexicarium: on the named library, or on
# the sample library when none is named.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
configure_and_build -DLEXICARIUM_BUILD_TESTS=OFF
exec "$BUILD_DIR/lexicarium" "$@"
