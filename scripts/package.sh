#!/usr/bin/env bash
# Makes the Debian package of APIVOL and checks it; slower than the test suite, so a step of its own
# (scripts/test.sh does not run it):
#   1. builds the package alone in build/package-deb and makes apivol_VERSION_ARCH.deb (cpack -G DEB);
#   2. lintian finds no error in it;
#   3. in a clean Debian root made by debootstrap (its base kept in build/package-root/base.tar.gz for
#      the next runs), apt installs the .deb with its dependencies, a pupil's account starts apivol
#      headless up to the menu (its picture: build/package-root/menu.png), the teacher's access words
#      (/etc/apivol/ACCES.DAT, a configuration file) survive a reinstallation, apt removes the package
#      and nothing of it is left but that file, which the purge takes too.
# Needs root (debootstrap, chroot, mount) and Debian's archive as this machine's apt reaches it.
#   scripts/package.sh          all three steps
#   scripts/package.sh --deb    the first two only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/package-deb"
work="$root/build/package-root"
say() { echo "== $*"; }

if [ "$(id -u)" -ne 0 ]; then
  echo "package.sh : il faut être root (debootstrap, chroot)" >&2
  exit 2
fi
need=()
for tool in lintian debootstrap dpkg-shlibdeps; do command -v "$tool" >/dev/null || need+=("$tool"); done
if [ ${#need[@]} -gt 0 ]; then
  pkgs=("${need[@]/dpkg-shlibdeps/dpkg-dev}")
  say "installation de ${pkgs[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y -qq --no-install-recommends "${pkgs[@]}"
fi

say "construction du paquet"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >"$build.log" 2>&1
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >>"$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
rm -f "$build"/apivol_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/apivol_*.deb)
echo "$deb"
dpkg-deb -f "$deb" Package Version Architecture Depends

say "lintian"
report=$(lintian --allow-root "$deb" 2>&1 || true)
echo "$report"
if echo "$report" | grep -q '^E:'; then
  echo "package.sh : lintian trouve des erreurs" >&2
  exit 1
fi
[ "${1:-}" = "--deb" ] && exit 0

say "racine Debian propre"
mkdir -p "$work"
base="$work/base.tar.gz"
chroot_dir="$work/racine"
mounted=()
cleanup() {
  for ((i=${#mounted[@]}-1; i>=0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  rm -rf "$chroot_dir"
}
trap cleanup EXIT
rm -rf "$chroot_dir"
if [ ! -f "$base" ]; then
  # The mirror and release of this machine's own apt sources.
  mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -1)
  [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  debootstrap --variant=minbase "$release" "$chroot_dir" "$mirror" >"$work/debootstrap.log" 2>&1 || {
    tail -20 "$work/debootstrap.log"; exit 1; }
  tar -C "$chroot_dir" -czf "$base" .
else
  mkdir -p "$chroot_dir"
  tar -C "$chroot_dir" -xzf "$base"
fi
for fs in proc sys dev; do
  mount --bind "/$fs" "$chroot_dir/$fs"
  mounted+=("$chroot_dir/$fs")
done
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
in_root() { chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

say "apt install ./$(basename "$deb")"
cp "$deb" "$chroot_dir/tmp/"
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 || {
  tail -20 "$work/install.log"; exit 1; }
in_root dpkg -L apivol >"$work/files.txt"
echo "$(wc -l <"$work/files.txt") chemins installés"

say "apivol démarré par un compte d'élève jusqu'au menu"
in_root useradd -m eleve
cat >"$chroot_dir/tmp/menu.script" <<'SCRIPT'
until BUTINEUSE
key SPACE
until CHOISISSEZ
snap menu
end
SCRIPT
in_root mkdir -m 777 /tmp/sortie
status=0
chroot --userspec=eleve:eleve "$chroot_dir" env -i PATH=/usr/bin:/bin HOME=/home/eleve APIVOL_SCREEN=headless \
  APIVOL_INPUT=/tmp/menu.script APIVOL_OUT=/tmp/sortie apivol || status=$?
cp "$chroot_dir/tmp/sortie/menu.png" "$work/menu.png" 2>/dev/null || true
if [ "$status" -ne 124 ] || ! grep -q "CHOISISSEZ" "$chroot_dir/tmp/sortie/trace.log" || [ ! -f "$work/menu.png" ]; then
  echo "package.sh : apivol n'a pas atteint le menu (code $status)" >&2
  exit 1
fi
echo "menu atteint : $work/menu.png"

say "les mots d'accès du professeur gardés par une réinstallation"
printf 'ABEILLE\nBUTINEUSERUCHE\n' >"$chroot_dir/tmp/mots.txt"
in_root /usr/lib/apivol/mots_acces /tmp/mots.txt /usr/lib/apivol/ACCES.DAT >/dev/null
cp "$chroot_dir/etc/apivol/ACCES.DAT" "$work/mots-du-professeur"
in_root apt-get install -y -qq --reinstall "/tmp/$(basename "$deb")" >>"$work/install.log" 2>&1 || {
  tail -20 "$work/install.log"; exit 1; }
if ! cmp -s "$chroot_dir/etc/apivol/ACCES.DAT" "$work/mots-du-professeur" ||
   grep -qs '^DEFAUT' "$chroot_dir/usr/lib/apivol/ACCES.DAT"; then
  echo "package.sh : la réinstallation a remplacé les mots d'accès choisis par le professeur" >&2
  exit 1
fi
echo "mots d'accès gardés : /etc/apivol/ACCES.DAT"

say "apt remove apivol"
in_root apt-get remove -y -qq apivol >"$work/remove.log" 2>&1 || { tail -20 "$work/remove.log"; exit 1; }
left=()
conffiles=$(cat "$root/packaging/conffiles")
while read -r path; do
  [ -d "$chroot_dir$path" ] && [ ! -L "$chroot_dir$path" ] && continue  # directories shared with others
  grep -qxF "$path" <<<"$conffiles" && continue  # a configuration file stays until the purge
  { [ -e "$chroot_dir$path" ] || [ -L "$chroot_dir$path" ]; } && left+=("$path")
done <"$work/files.txt"
[ -d "$chroot_dir/usr/lib/apivol" ] && left+=("/usr/lib/apivol/")
state=$(in_root dpkg-query -W -f='${Status}' apivol 2>/dev/null || true)
if [ ${#left[@]} -gt 0 ] || [ "$state" = "install ok installed" ]; then
  echo "package.sh : après apt remove, il reste : ${left[*]:-le paquet ($state)}" >&2
  exit 1
fi
echo "paquet retiré ($state), aucun de ses fichiers ne reste"
# Purged, dpkg forgets it.
in_root apt-get purge -y -qq apivol >>"$work/remove.log" 2>&1
if in_root dpkg-query -W apivol >/dev/null 2>&1 && [ -n "$(in_root dpkg-query -W -f='${Status}' apivol | grep -v not-installed)" ]; then
  echo "package.sh : dpkg connaît encore apivol après apt purge" >&2
  exit 1
fi
for path in $conffiles /etc/apivol; do
  if [ -e "$chroot_dir$path" ]; then
    echo "package.sh : après apt purge, il reste $path" >&2
    exit 1
  fi
done
echo "paquet purgé, sa configuration aussi"
echo "Le paquet Debian est bon."
