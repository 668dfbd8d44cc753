# Shared by the release tests: the end-to-end harness's checks and tally, the version the
# release must carry and where tools/package leaves it, unsigned and signed.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# The version as CMakeLists.txt declares it, the one source the build and the zip take it from.
RELEASE_VERSION=$(sed -n 's/^project(velmora VERSION \([0-9.]*\).*/\1/p' "$E2E_ROOT/CMakeLists.txt")
RELEASE_DIST=${RELEASE_DIST:-$E2E_ROOT/build/dist}
RELEASE_ZIP_NAME=velmora-$RELEASE_VERSION-win32.zip
RELEASE_ZIP=$RELEASE_DIST/$RELEASE_ZIP_NAME
# Where the test of signing leaves the signed release, apart from the unsigned one.
RELEASE_SIGNED_DIST=$E2E_ROOT/build/dist-signed

# release_begin NAME: a test that needs no program running, so no screen and no prefix.
release_begin() {
  E2E_NAME=$1
  echo "e2e: $E2E_NAME"
  E2E_DIR="$E2E_WORK/$E2E_NAME"
  rm -rf "$E2E_DIR"
  mkdir -p "$E2E_DIR"
}

# release_package NAME [ARGS...]: tools/package with its output in NAME.log, and the time it
# took; on failure the log's end.
release_package() {
  local name=$1 start=$SECONDS
  shift
  if "$E2E_ROOT/tools/package" "$@" >"$E2E_DIR/$name.log" 2>&1; then
    e2e_note "tools/package ($name) took $((SECONDS - start)) s"
  else
    tail -n 20 "$E2E_DIR/$name.log" | sed 's/^/       /'
    return 1
  fi
}
