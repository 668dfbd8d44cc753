# Shared by the tools/ scripts: installing what is missing, and building.
# shellcheck shell=bash

VELMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What tools/package signs the program with (Authenticode), and the test of that makes its
# throwaway certificate with.
VELMORA_SIGN_PACKAGES=(osslsigncode openssl)

# Packages the build and the tests need beyond a fresh machine's g++, cmake, ninja,
# GoogleTest and Google Benchmark.
VELMORA_PACKAGES=(
  cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  clang lld
  wine64 fonts-wine xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick locales zip unzip
  "${VELMORA_SIGN_PACKAGES[@]}"
)

# The stress cases make their faults with chattr +i and mount.
VELMORA_FAULT_PACKAGES=(e2fsprogs mount util-linux)

velmora_log() { printf '== %s\n' "$*" >&2; }

# Installs the named Debian packages that are not installed yet; installs nothing otherwise.
velmora_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    velmora_log "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    if [ -z "${VELMORA_APT_UPDATED:-}" ]; then
      $sudo apt-get update -qq >&2 || return 1
      export VELMORA_APT_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 || return 1
  fi
}

# Wine turns into a Czech Windows (code page 1250, decimal comma) only when the system locale
# exists.
velmora_czech_locale() {
  locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$' && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  velmora_log "generating the cs_CZ.UTF-8 locale"
  $sudo sed -i 's/^# *\(cs_CZ.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^cs_CZ.UTF-8 UTF-8' /etc/locale.gen || echo 'cs_CZ.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
}

# The shipped program is 32-bit. This kernel may run no 32-bit code of its own, so wine's 32-bit
# side runs under qemu's user-mode emulation: the i386 architecture, wine32 and qemu-i386
# registered with binfmt_misc. Each step is taken only where it is missing. Wine's 32-bit X
# driver sees the two-monitor screen of the tests (tests/e2e/two_monitors.sh) through Xinerama.
velmora_win32_runtime() {
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    velmora_log "adding the i386 architecture"
    $sudo dpkg --add-architecture i386 || return 1
    unset VELMORA_APT_UPDATED  # the package lists now lack i386
  fi
  velmora_install qemu-user-static wine32:i386 libxinerama1:i386 || return 1
  local binfmt=/proc/sys/fs/binfmt_misc
  mountpoint -q "$binfmt" || $sudo mount -t binfmt_misc binfmt_misc "$binfmt" || return 1
  if [ ! -e "$binfmt/qemu-i386" ]; then
    velmora_log "registering qemu-i386 with binfmt_misc"
    # Flag F: the interpreter is opened now, so it also serves wine's own exec of its loader.
    printf '%s\n' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' |
      $sudo tee "$binfmt/register" >/dev/null || return 1
  fi
  grep -qx enabled "$binfmt/qemu-i386" || echo 1 | $sudo tee "$binfmt/qemu-i386" >/dev/null
  grep -qx enabled "$binfmt/status" || echo 1 | $sudo tee "$binfmt/status" >/dev/null
  velmora_win32_env
}

# The emulated 32-bit process gets exactly the 2 GiB user space of 32-bit Windows (up to the
# shared user data page at 0x7ffe0000). Without a reserved space wine32 cannot map that page;
# with a larger one (the 3 GiB of 0xc0000000) wine probes the space above 2 GiB with tens of
# thousands of mmap calls that qemu answers slowly: every start then took 40 s instead of 1.5.
velmora_win32_env() { export QEMU_RESERVED_VA=0x7fff0000; }

velmora_setup() {
  velmora_install "${VELMORA_PACKAGES[@]}" && velmora_czech_locale && velmora_win32_runtime
}

velmora_build() {
  local preset
  for preset in "$@"; do
    velmora_log "building $preset"
    (cd "$VELMORA_ROOT" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset") || return 1
  done
}

# velmora_build_targets PRESET TARGET...: configures the preset and builds only the targets named.
velmora_build_targets() {
  local preset=$1; shift
  velmora_log "building $preset: $*"
  (cd "$VELMORA_ROOT" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" --target "$@") || return 1
}

# Wine's 64-bit loader, run without address-space randomisation. Debian's wine has no
# preloader to keep free the addresses a Windows process needs, so when randomisation puts the
# loader's heap over the shared user data page (0x7ffe0000), the process ends before it starts,
# with exit code 1 and, under WINEDEBUG=-all, not a word: about once in two thousand starts
# here, a probe that never posted its close, or a program that never came up.
WINE64=$VELMORA_ROOT/tools/wine64

# The DLLs a Windows program imports, lower case, one a line.
velmora_imports() { i686-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u; }

# The DLLs the shipped program may import: what a Windows 7 has and the program calls at start.
# The common controls (comctl32) are loaded only when the settings dialog is first shown, so an
# import of them is a fault too, as is any DLL of the compiler's run time, which the user does
# not have.
VELMORA_ALLOWED_IMPORTS="gdi32.dll kernel32.dll msvcrt.dll shell32.dll user32.dll"

# velmora_allowed_import DLL: true when the shipped program may import DLL.
velmora_allowed_import() { [[ " $VELMORA_ALLOWED_IMPORTS " == *" $1 "* ]]; }

# velmora_allowed_imports_only PROGRAM: true when the DLLs PROGRAM imports can be read and the
# program may import each of them.
velmora_allowed_imports_only() {
  local imports dll
  imports=$(velmora_imports "$1") && [ -n "$imports" ] || return 1
  for dll in $imports; do velmora_allowed_import "$dll" || return 1; done
}

# velmora_pe32_gui PROGRAM: true when PROGRAM is a 32-bit (i386) Windows GUI program.
velmora_pe32_gui() { file "$1" | grep -q 'PE32 executable (GUI) Intel 80386'; }
