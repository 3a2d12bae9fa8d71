#!/usr/bin/env bash
# Installs what is missing, builds and starts Lexicarium: on the named library, or on
# the sample library when none is named.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
configure_and_build -DLEXICARIUM_BUILD_TESTS=OFF

if [ "$#" -eq 0 ]; then
  set -- "$BUILD_DIR/sample/sample.bwl"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Lexicarium needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  echo "Without one, it prints the library into a PDF instead." >&2
  library=""
  for arg in "$@"; do
    case "$arg" in -*|/[dD][pP]*|/[pP]|/[pP][tT]) ;; *) [ -n "$library" ] || library="$arg" ;; esac
  done
  library="${library:-$BUILD_DIR/sample/sample.bwl}"
  pdf="$BUILD_DIR/$(basename "${library%.*}").pdf"
  if "$BUILD_DIR/lexicarium" --print-pdf "$pdf" "$library"; then
    echo "Printed $library into $pdf" >&2
  else
    echo "Could not print $library into $pdf (see above)." >&2
  fi
  echo "Here is what $library holds:" >&2
  "$BUILD_DIR/cli/bwl" info "$library"
  exit 0
fi

exec "$BUILD_DIR/lexicarium" "$@"
