#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree as a user's machine
# would see it: the files in their places, the desktop and AppStream files valid, the compressed
# man pages rendering, the licence and changelog, every program answering --version without a display, and the installed beamsmith
# started from another folder with an empty home finding its shipped files and the manual,
# keeping the user's files in Documents/Beamsmith and its placement over two starts, and taking
# over the placement file of its earlier name. A portable copy keeps its files beside itself.
# Then it builds the Debian package: no path of it is also a path of Debian's yagiuda package,
# and lintian finds neither an error nor a warning.
# Usage: check-installed-tree.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect_file() {
  [ -f "$1" ] || fail "missing $1"
}
expect_line() {  # output, line
  grep -qxF -- "$2" <<<"$1" || fail "expected the line '$2' in:"$'\n'"$1"
}

cmake --install "$build" --prefix "$prefix" >/dev/null

# The layout
programs=(beamsmith beamsmith-cli beamsmith-yagi)
for program in "${programs[@]}"; do
  [ -x "$prefix/bin/$program" ] || fail "missing program bin/$program"
done
data="$prefix/share/beamsmith"
while IFS= read -r -d '' shipped; do
  expect_file "$data/${shipped#"$source/data/"}"
done < <(find "$source/data" -type f ! -name '.*' ! -name CMakeLists.txt -print0)
for id in org.beamsmith.Beamsmith org.beamsmith.beamsmith_yagi; do
  expect_file "$prefix/share/applications/$id.desktop"
  expect_file "$prefix/share/metainfo/$id.metainfo.xml"
  expect_file "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
  expect_file "$prefix/share/icons/hicolor/48x48/apps/$id.png"
  expect_file "$prefix/share/icons/hicolor/256x256/apps/$id.png"
  desktop-file-validate "$prefix/share/applications/$id.desktop" | grep -v ': hint:' &&
    fail "desktop-file-validate complains about $id.desktop"
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate fails on $id.metainfo.xml"
done

version=$(sed -n 's/^project(Beamsmith VERSION \([^ ]*\).*/\1/p' "$source/CMakeLists.txt")

# The man pages, compressed, render without warnings
for page in "${programs[@]}"; do
  file="$prefix/share/man/man1/$page.1.gz"
  expect_file "$file"
  text=$(MANWIDTH=80 man --warnings -l "$file" 2>"$work/man-warnings") || fail "man -l $page.1"
  [ -s "$work/man-warnings" ] && fail "man warnings for $page.1: $(cat "$work/man-warnings")"
  grep -q "^NAME" <<<"$text" || fail "man -l $page.1 renders no NAME section"
done

# The licence and the changelog, whose latest entry is this version
doc="$prefix/share/doc/beamsmith"
expect_file "$doc/copyright"
expect_file "$doc/changelog.gz"
if [ -f "$doc/changelog.gz" ]; then
  zcat "$doc/changelog.gz" >"$work/changelog"
  latest=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1) ||
    fail "dpkg-parsechangelog cannot read changelog.gz: $latest"
  [ "$latest" = "$version" ] || fail "the changelog's latest entry is $latest, not $version"
fi

# Every program answers --version (and --help) on a machine without a display
for program in "${programs[@]}"; do
  answer=$(env -i PATH="$PATH" HOME="$work" "$prefix/bin/$program" --version 2>&1) ||
    fail "$program --version fails: $answer"
  expect_line "$answer" "$program $version"
  help=$(env -i PATH="$PATH" HOME="$work" "$prefix/bin/$program" --help 2>&1) ||
    fail "$program --help fails: $help"
  grep -q "^Usage: $program " <<<"$help" || fail "$program --help prints no usage line: $help"
done

# The installed beamsmith, started from another folder with an empty home
home="$work/home"
elsewhere="$work/elsewhere"
mkdir -p "$home" "$elsewhere"
run_check() {  # program, working folder, placement to leave[, home]
  (cd "$2" && env -i PATH="$PATH" HOME="${4:-$home}" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$work" "$1" --check-installation "$3" 2>/dev/null)
}
first=$(run_check "$prefix/bin/beamsmith" "$elsewhere" 120,80,800,600)
userdir="$home/Documents/Beamsmith"
expect_line "$first" "program-dir: $userdir"
expect_line "$first" "ini: $home/.config/Beamsmith/beamsmith.ini"
expect_line "$first" "manual: $data/manual/index.html (found)"
expect_line "$first" "help: $data/manual/index.html (found)"
[ -f "$source/data/Coax.dta" ] && expect_line "$first" "coax: $data/Coax.dta (found)"
grep -q '^topic .*(missing)$' <<<"$first" && fail "manual pages missing:"$'\n'"$first"
expect_line "$first" "message: Program data saved"
expect_line "$first" "saved: $userdir/Zuzo.cnf (found)"
expect_line "$first" "confirm: Close program?"
[ "$(grep -c '^message:' <<<"$first")" = 1 ] || fail "more than one message:"$'\n'"$first"
expect_file "$userdir/Zuzo.cnf"
expect_file "$home/.config/Beamsmith/beamsmith.ini"
[ -z "$(ls -A "$elsewhere")" ] || fail "the installed program wrote into its start folder: $(ls "$elsewhere")"
second=$(run_check "$prefix/bin/beamsmith" "$elsewhere" "")
expect_line "$second" "placement: 120,80,800,600"

# A user of the program's earlier name Beamsmith keeps the placement of its Beamsmith.ini
upgraded="$work/upgraded"
mkdir -p "$upgraded/.config/Beamsmith"
cp "$home/.config/Beamsmith/beamsmith.ini" "$upgraded/.config/Beamsmith/Beamsmith.ini"
after_upgrade=$(run_check "$prefix/bin/beamsmith" "$elsewhere" "" "$upgraded")
expect_line "$after_upgrade" "placement: 120,80,800,600"
expect_file "$upgraded/.config/Beamsmith/beamsmith.ini"
[ -e "$upgraded/.config/Beamsmith/Beamsmith.ini" ] && fail "the earlier Beamsmith.ini is left"

# A portable copy (as build/bin): the ini file beside the program, the data in the start folder
portable="$work/portable"
mkdir -p "$portable"
cp "$build/bin/beamsmith" "$portable/"
cp -r "$source/data/." "$portable/"
third=$(run_check "$portable/beamsmith" "$portable" 40,30,700,500)
expect_line "$third" "program-dir: $portable"
expect_line "$third" "ini: $portable/beamsmith.ini"
expect_line "$third" "manual: $portable/manual/index.html (found)"
expect_file "$portable/Zuzo.cnf"
expect_file "$portable/beamsmith.ini"
[ -e "$home/Documents/Beamsmith/beamsmith.ini" ] && fail "the portable copy wrote into the home folder"

# The Debian package
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack -G DEB fails: $(tail -n 20 "$work/cpack.log")"
package=$(find "$work/package" -maxdepth 1 -name 'beamsmith_*.deb' | head -n 1)
if [ -n "$package" ]; then
  # It installs beside yagiuda, Debian's Yagi-Uda optimiser (a ham's machine often has it): no
  # path of ours may be one of its files. Its installed file list when it is installed, else
  # the files of Debian 12's yagiuda 1.19 (amd64).
  if ! yagiuda_files=$(dpkg -L yagiuda 2>/dev/null); then
    yagiuda_files=$(printf '/usr/bin/%s\n' dipole first input mutual optimise output randtest \
      selftest yagi
    printf '/usr/share/doc/yagiuda/%s\n' BUGS NEWS.gz README TODO changelog.Debian.gz \
      changelog.gz copyright
    printf '/usr/share/man/man1/%s.1.gz\n' dipole first input optimise output yagi
    printf '/usr/share/man/man5/%s.5.gz\n' first input optimise output yagi)
  fi
  ours=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')
  [ -n "$ours" ] || fail "the package lists no files"
  clashes=$(comm -12 <(sort -u <<<"$ours") <(sort -u <<<"$yagiuda_files"))
  [ -z "$clashes" ] || fail "the package would overwrite files of yagiuda:"$'\n'"$clashes"

  if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$package" >"$work/lintian.log" 2>&1 ||
      fail "lintian finds errors or warnings:"$'\n'"$(grep -v '^running with root' "$work/lintian.log")"
  else
    fail "lintian is missing (scripts/install-deps.sh installs it)"
  fi
else
  fail "cpack made no beamsmith_*.deb"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the installed tree failed" >&2
  exit 1
fi
echo "installed tree checked: $prefix"
