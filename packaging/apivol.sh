#!/bin/sh
# APIVOL, l'abeille butineuse : starts the package from its installation directory.
#
#   apivol [ARGUMENTS OF APIVOL]                     installed as PREFIX/bin/apivol (programs in
#                                                    PREFIX/lib/apivol)
#   apivol.sh --programmes DIR [ARGUMENTS OF APIVOL]  the programs in DIR (scripts/start.sh)
#
# On an account's first run, when no par_ab.dat exists yet, the package is first adapted to the
# display: adapte /CARTE, which also starts the calibration run of sociale. par_ab.dat lies in the
# installation directory, or in the user directory of the machine (APIVOL_USERDIR) when the
# installation directory is read-only. Without a window nobody can answer the adaptation's two
# waits, so they are answered with their defaults (ENTREE on the text screen, a key for the
# calibration).
set -eu

if [ "${1:-}" = "--programmes" ] && [ $# -ge 2 ]; then
  programs=$2
  shift 2
else
  self=$(readlink -f "$0")
  programs=$(dirname "$self")/../lib/apivol
fi
if [ ! -x "$programs/APIVOL" ]; then
  echo "apivol : le programme APIVOL est introuvable dans $programs" >&2
  exit 1
fi

# The machine takes a relative APIVOL_USERDIR from the programs' directory: make it absolute here.
if [ -n "${APIVOL_USERDIR:-}" ] && [ "$APIVOL_USERDIR" != none ]; then
  case $APIVOL_USERDIR in
    /*) ;;
    *) APIVOL_USERDIR=$PWD/$APIVOL_USERDIR; export APIVOL_USERDIR ;;
  esac
fi

# The user directory as the machine finds it; nothing when it is turned off.
user_dir() {
  if [ -n "${APIVOL_USERDIR:-}" ]; then
    [ "$APIVOL_USERDIR" != none ] && echo "$APIVOL_USERDIR"
  elif [ -n "${XDG_DATA_HOME:-}" ]; then
    echo "$XDG_DATA_HOME/apivol"
  elif [ -n "${HOME:-}" ]; then
    echo "$HOME/.local/share/apivol"
  fi
}

adapted() {
  [ -f par_ab.dat ] && return 0
  [ -w . ] && return 1
  dir=$(user_dir) || return 1
  [ -n "$dir" ] && [ -f "$dir/par_ab.dat" ]
}

headless() {
  case ${APIVOL_SCREEN:-} in
    headless) return 0 ;;
    window) return 1 ;;
  esac
  [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]
}

cd "$programs"
if ! adapted; then
  if headless; then
    answers=$(mktemp)
    printf 'until <ENTREE> pour poursuivre\nkey ENTER\nuntil Appuyez sur une touche\nkey SPACE\n' > "$answers"
    APIVOL_INPUT=$answers ./adapte /CARTE || true
    rm -f "$answers"
  else
    ./adapte /CARTE || true
  fi
fi
exec ./APIVOL "$@"
