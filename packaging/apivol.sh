#!/bin/sh
# APIVOL, l'abeille butineuse : starts the package from its installation directory.
#
#   apivol [ARGUMENTS OF APIVOL]                     installed as PREFIX/bin/apivol (programs in
#                                                    PREFIX/lib/apivol)
#   apivol.sh --programmes DIR [ARGUMENTS OF APIVOL]  the programs in DIR (scripts/start.sh)
#
# The package is first adapted to the display (adapte /CARTE, which also starts the calibration run
# of sociale) on an account's first run, and whenever the account's adaptation was made for another
# display or is not whole. An adaptation is par_ab.dat with the two pictures made for its display,
# ruche.map and ronds.map; they lie in the installation directory, or in the user directory of the
# machine (APIVOL_USERDIR) when the installation directory is read-only. Without a window nobody can
# answer the adaptation's two waits, so they are answered with their defaults (ENTREE on the text
# screen, a key for the calibration).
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
programs=$(cd "$programs" && pwd)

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
    [ "$APIVOL_USERDIR" = none ] || echo "$APIVOL_USERDIR"
  elif [ -n "${XDG_DATA_HOME:-}" ]; then
    echo "$XDG_DATA_HOME/apivol"
  elif [ -n "${HOME:-}" ]; then
    echo "$HOME/.local/share/apivol"
  fi
  return 0
}

# The file NAME as the machine reads it: the account's copy in a read-only installation, else the
# installation's own.
found() {
  if [ ! -w . ]; then
    dir=$(user_dir)
    if [ -n "$dir" ] && [ -f "$dir/$1" ]; then
      echo "$dir/$1"
      return
    fi
  fi
  echo "$1"
}

# COUNT bytes of FILE from OFFSET on, as numbers.
bytes() { echo $(od -An -tu1 -j "$2" -N "$3" "$1" 2>/dev/null); }

size() { echo $(($(wc -c < "$1"))); }

# The bytes of a row of W pixels in the layout of display driver DRIVER (1 CGA, 3 or 9 EGA/VGA, 7
# Hercules); nothing for another driver.
row_bytes() {
  case $1 in
    1) echo $((($2 + 3) / 4)) ;;
    3 | 9) echo $((($2 + 7) / 8 * 4)) ;;
    7) echo $((($2 + 7) / 8)) ;;
  esac
}

# Whether PICTURE is a whole screen image in the layout of display driver DRIVER: its size what its
# width and height give there, or with the one row and column more that adapte may reserve.
picture_fits() {
  [ -f "$1" ] || return 1
  picture=$1
  layout=$2
  set -- $(bytes "$picture" 0 4)
  [ $# -eq 4 ] || return 1
  w=$(($1 + 256 * $2 + 1))
  h=$(($3 + 256 * $4 + 1))
  least=$(row_bytes "$layout" $w)
  most=$(row_bytes "$layout" $((w + 1)))
  [ -n "$least" ] || return 1
  length=$(size "$picture")
  [ "$length" -ge $((4 + h * least)) ] && [ "$length" -le $((4 + (h + 1) * most)) ]
}

# The account is adapted: the three files are there, whole, made for the same display, and neither
# picture is newer than the configuration (which an adaptation writes last).
adapted() {
  config=$(found par_ab.dat)
  ruche=$(found ruche.map)
  ronds=$(found ronds.map)
  [ -f "$config" ] && [ "$(size "$config")" -eq 256 ] || return 1
  driver=$(bytes "$config" 3 1)
  picture_fits "$ruche" "$driver" && picture_fits "$ronds" "$driver" || return 1
  [ ! "$ruche" -nt "$config" ] && [ ! "$ronds" -nt "$config" ]
}

# The display the machine shows (APIVOL_DISPLAY; VGA for a value it does not take), and whether a
# configuration for DRIVER runs on it as APIVOL checks it.
display=${APIVOL_DISPLAY:-vga}
case $display in vga | ega | cga | hercules) ;; *) display=vga ;; esac
fits_display() {
  case $display:$1 in
    vga:3 | vga:9 | ega:3 | ega:9 | cga:1 | hercules:7) return 0 ;;
  esac
  return 1
}
display_name() {
  case $1 in
    1 | cga) echo CGA ;;
    3 | 9) echo EGA/VGA ;;
    ega) echo EGA ;;
    vga) echo VGA ;;
    7 | hercules) echo Hercules ;;
    *) echo "inconnu ($1)" ;;
  esac
}

# The directory where this account's adaptation goes: the installation directory when it can be
# written, else the user directory (made here when missing); nothing when neither can be written.
writable_place() {
  if [ -w . ]; then
    echo .
    return
  fi
  dir=$(user_dir)
  if [ -n "$dir" ] && mkdir -p "$dir" 2>/dev/null && [ -w "$dir" ]; then echo "$dir"; fi
}

headless() {
  case ${APIVOL_SCREEN:-} in
    headless) return 0 ;;
    window) return 1 ;;
  esac
  [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]
}

cd "$programs"
if grep -qs '^DEFAUT' ACCES.DAT; then
  echo "apivol : les mots d'accès des options cachées sont ceux de la distribution : choisissez-en d'autres avec $programs/mots_acces $programs/ACCES.DAT" >&2
fi

reason=
if ! adapted; then
  reason="première utilisation sur ce compte (ou adaptation inachevée) : adaptation du logiciel à l'écran $(display_name "$display")"
elif ! fits_display "$driver"; then
  reason="la configuration a été faite pour un écran $(display_name "$driver") : adaptation du logiciel à l'écran $(display_name "$display")"
fi
if [ -n "$reason" ]; then
  place=$(writable_place)
  if [ -z "$place" ]; then
    dir=$(user_dir)
    if [ -n "$dir" ]; then
      echo "apivol : impossible d'enregistrer l'adaptation à l'écran : ni $programs ni $dir ne peuvent être écrits (APIVOL_USERDIR choisit un autre répertoire)" >&2
    else
      echo "apivol : impossible d'enregistrer l'adaptation à l'écran : $programs ne peut être écrit et aucun répertoire de l'utilisateur n'est défini (APIVOL_USERDIR, XDG_DATA_HOME ou HOME)" >&2
    fi
    exit 1
  fi
  echo "apivol : $reason" >&2
  if headless; then
    answers=$(mktemp)
    printf 'until <ENTREE> pour poursuivre\nkey ENTER\nuntil Appuyez sur une touche\nkey SPACE\n' > "$answers"
    APIVOL_INPUT=$answers ./adapte /CARTE || true
    rm -f "$answers"
  else
    ./adapte /CARTE || true
  fi
  # A closed window or a stop during the adaptation (the calibration not done, byte 99 still '#')
  # ends here: the next start takes the adaptation up again.
  if ! adapted || ! fits_display "$driver" || [ "$(bytes "$config" 99 1)" = 35 ]; then
    echo "apivol : l'adaptation à l'écran n'est pas allée à son terme ; elle reprendra au prochain lancement" >&2
    exit 1
  fi
fi
exec ./APIVOL "$@"
