#!/usr/bin/env bash
# Installs the build into a folder of its own and checks what a user's system
# gets from it, one group of checks per call:
#   check_install.sh install BUILD ROOT
#   check_install.sh files|desktop|metainfo|manual|completion ROOT
#   check_install.sh version ROOT VERSION
#   check_install.sh package BUILD FOLDER  (builds the Debian package in FOLDER)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
id=io.github.lunova.lunova
failed=0

fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# Runs a command that must succeed and print nothing, as validators do when
# they find nothing to say.
silent() {
  local out status=0
  out=$("$@" 2>&1) || status=$?
  if ((status != 0)) || [[ -n $out ]]; then
    fail "$* (exit status $status):"
    printf '%s\n' "$out" >&2
  fi
}

# Sets options to the long options that `lunova [COMMAND] --help` lists.
help_options() {
  options=$("$root/bin/lunova" "$@" --help | grep -oE -- '--[a-z]+(-[a-z]+)*' | sort -u) || fail "lunova $* --help fails"
}

# The everyday words that `lunova find --help` lists ("搬家 = 移徙 + 入宅"), one a line.
everyday_words() {
  "$root/bin/lunova" find --help | grep -oE '[^ ]+ = ' | sed 's/ = $//'
}

install_tree() {
  local build=$1
  rm -rf "$root"
  cmake --install "$build" --prefix "$root" >/dev/null
}

files() {
  diff -u "$here/expected_files.txt" <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the installed files differ from expected_files.txt"
  [[ -x $root/bin/lunova ]] || fail "bin/lunova is not executable"
  # The command line needs no display: it loads no graphics library.
  if ldd "$root/bin/lunova" | grep -E 'libQt6(Gui|Widgets)|libX11|libxcb|libGL|libEGL|libfontconfig'; then
    fail "bin/lunova loads graphics libraries"
  fi
  # Without arguments it becomes the installed window.
  local home comm="" pid
  home=$(mktemp -d)
  HOME=$home QT_QPA_PLATFORM=offscreen "$root/bin/lunova" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 50); do
    comm=$(cat "/proc/$pid/comm" 2>/dev/null) || break
    [[ $comm == lunova-window ]] && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  [[ $comm == lunova-window ]] || fail "bin/lunova does not become the installed window"
  # The installed tree, moved elsewhere, reads the almanac it holds; without
  # it, lunova names the file it looked for and ends with status 3.
  local moved status=0 told
  moved=$(mktemp -d)
  cp -a "$root/." "$moved"
  "$moved/bin/lunova" day 2013-01-05 >/dev/null || fail "a moved install cannot read its almanac"
  rm "$moved/share/lunova/almanac.sqlite"
  told=$("$moved/bin/lunova" day 2013-01-05 2>&1 >/dev/null) || status=$?
  [[ $status == 3 && $told == "lunova: the almanac is missing: no file $moved/share/lunova/almanac.sqlite" ]] ||
    fail "without its almanac, lunova day ends with status $status and tells: $told"
  rm -rf "$moved"
  local size
  for size in 16 32 48 64 128 256; do
    file "$root/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
      fail "the ${size}x$size icon is not a $size by $size PNG"
  done
}

desktop() {
  local entry=$root/share/applications/$id.desktop
  silent desktop-file-validate "$entry"
  local exec icon
  exec=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -x $root/bin/${exec%% *} ]] || fail "Exec=$exec names no installed program"
  local folder
  for folder in scalable/apps 16x16/apps 32x32/apps 48x48/apps 64x64/apps 128x128/apps 256x256/apps; do
    compgen -G "$root/share/icons/hicolor/$folder/$icon.*" >/dev/null || fail "Icon=$icon has no icon in $folder"
  done
}

# appstreamcli passes what has only infos and pedantic hints; Lunova's
# metainfo has none of either.
appstream() {
  local out status=0
  out=$(appstreamcli "$@" 2>&1) || status=$?
  if ((status != 0)) || grep -qE '^ *[EWIP]: ' <<<"$out"; then
    fail "appstreamcli $* (exit status $status):"
    printf '%s\n' "$out" >&2
  fi
}

metainfo() {
  appstream validate --pedantic --no-net "$root/share/metainfo/$id.metainfo.xml"
  # The tree check follows the launchable to the installed desktop entry.
  appstream validate-tree --pedantic --no-net "$root"
}

manual() {
  local page=$root/share/man/man1/lunova.1 text warnings
  warnings=$( { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1) || fail "man cannot render the page"
  [[ -z $warnings ]] || fail "man warns: $warnings"
  # Every warning groff knows, not only those man asks for.
  silent groff -k -Tutf8 -man -ww -z "$page"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  local section
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS 'EXIT STATUS' ENVIRONMENT FILES EXAMPLES \
    'REPORTING BUGS' COPYRIGHT; do
    grep -qx "$section" <<<"$text" || fail "the page has no section $section"
  done
  # It sends problems where --help does, and tells the copyright and licence
  # that --version tells (read in the page's text run together, unhyphenated).
  local bugs flowing line
  bugs=$("$root/bin/lunova" --help | sed -n 's/^Report bugs to: <\(.*\)>$/\1/p')
  [[ -n $bugs ]] || fail "lunova --help tells no address for problems"
  grep -qF -- "$bugs" <<<"$text" || fail "the page does not send problems to $bugs"
  flowing=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --nh --nj -l "$page" 2>/dev/null | tr -s ' \n' '  ')
  while IFS= read -r line; do
    grep -qF -- "$line" <<<"$flowing" || fail "the page does not tell '$line', as --version does"
  done < <("$root/bin/lunova" --version | tail -n +2 | sed 's/(C)/©/')
  local command options option
  for command in "" day month cal export find dates; do
    help_options $command
    for option in $options; do
      grep -qF -- "$option" <<<"$text" || fail "the page does not mention $option of 'lunova $command'"
    done
  done
  # The synopsis breaks its lines between words alone, at any width: no option
  # name is hyphenated or parted from its bracket, and each one it shows is
  # one that lunova takes.
  local known width synopsis broken
  known=" $(for command in "" day month cal export find anniversary dates upcoming tray; do
    help_options $command; echo "$options"; done | sort -u | paste -sd ' ' -) "
  for width in 40 60 80 100; do
    synopsis=$(LC_ALL=C.UTF-8 MANWIDTH=$width man -l "$page" 2>/dev/null | sed -n '/^SYNOPSIS$/,/^DESCRIPTION$/p')
    broken=$(grep -E -- '(-|‐|\[)$' <<<"$synopsis") && fail "at $width columns the synopsis breaks a word: $broken"
    for option in $(grep -oE -- '--[a-z]+(-[a-z]+)*' <<<"$synopsis" | sort -u); do
      [[ $known == *" $option "* ]] || fail "at $width columns the synopsis shows $option, which lunova does not take"
    done
  done

  local words word
  words=$(everyday_words)
  [[ -n $words ]] || fail "lunova find --help lists no everyday words"
  for word in $words; do
    grep -qF -- "$word" <<<"$text" || fail "the page does not mention the everyday word $word"
  done
}

# The completions bash offers as the user's line ends in the given words,
# and "(no space after)" when it is told to add no blank after the word. The
# words may begin with the locale's variables (LANG=zh_TW.UTF-8), which are
# else unset; bash's warning of a locale the system lacks is not shown.
complete_line() {
  env -u LC_ALL -u LC_MESSAGES -u LANG bash -c 'source "$1"; shift
    while [[ $1 == [A-Z]*=* ]]; do export "$1" 2>/dev/null; shift; done
    function=$(complete -p lunova | sed -n "s/.*-F \([^ ]*\) lunova$/\1/p")
    nospace=""
    compopt() { [[ " $* " == *" nospace "* ]] && nospace=" (no space after)"; return 0; }
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    "$function" lunova "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s%s\n" "$(printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd " " -)" "$nospace"' \
    - "$root/share/bash-completion/completions/lunova" "$@"
}

# Whether find takes each of the words offered after the first argument, a
# NAME=value for the environment or nothing.
find_takes() {
  local environment=$1 word status
  shift
  for word; do
    status=0
    env ${environment:+"$environment"} "$root/bin/lunova" find --from 2013-01-01 --to 2013-01-31 --yi "$word" \
      >/dev/null 2>&1 || status=$?
    ((status != 2)) || fail "find refuses the offered word $word${environment:+ under $environment}"
  done
}

completion() {
  local script=$root/share/bash-completion/completions/lunova
  bash -n "$script" || fail "the completion is not valid bash"
  # The words of the line, the last one being completed | what bash offers.
  local cases=(
    "lunova mo|month"
    "lunova |anniversary cal dates day export find holidays month tray upcoming"
    "lunova -|--help --region --script --version -h"
    "lunova day -|--format --help --region --script -h"
    "lunova day --script |hans hant hk tw"
    "lunova day --region |cn hk tw"
    "lunova anniversary -|--format --from --help --leap --name --region --script --to -h"
    "lunova anniversary 8-15 --from |"
    "lunova day 2013-01-05 --format |ics json jsonl text"
    "lunova month 2013 10 --format |ics json jsonl tsv"
    "lunova month 2013 10 --format = j|json jsonl"
    "lunova export --f|--format --from"
    "lunova export --from |"
    "lunova export --only |festivals holidays terms"
    "lunova export --only terms,h|terms,holidays (no space after)"
    "lunova export --only = holidays,f|holidays,festivals (no space after)"
    # After a comma, the kinds not given yet, and no blank, for another comma.
    "lunova export --only terms,|terms,festivals terms,holidays (no space after)"
    "lunova export --only terms,holidays,|terms,holidays,festivals (no space after)"
    "lunova export --only h|holidays"
    # An option shortened as lunova takes it.
    "lunova day --form |ics json jsonl text"
    "lunova find --av |兔 牛 狗 猪 猴 羊 虎 蛇 马 鸡 鼠 龙"
    "lunova export --f |"
    # The options every command that writes takes, before the command as after it.
    "lunova --script |hans hant hk tw"
    "lunova --script tw |anniversary cal dates day export find month upcoming"
    "lunova --script = tw d|dates day"
    "lunova --script=hk d|dates day"
    "lunova --script tw day -|--format --help --region --script -h"
    "lunova --script tw day 2013-01-05 --format |ics json jsonl text"
    # Names in the script lunova writes: its --script, else the locale's.
    "lunova --script tw find --avoid-clash |兔 牛 狗 猴 羊 虎 蛇 豬 雞 馬 鼠 龍"
    "LANG=zh_TW.UTF-8 lunova find --avoid-clash |兔 牛 狗 猴 羊 虎 蛇 豬 雞 馬 鼠 龍"
    "LANG=zh_TW.UTF-8 lunova find --yi 搬|搬家"
    "LANG=zh_TW.UTF-8 lunova month 2013 10 --ji 開光 --yi 會|會親友"
    "LC_ALL=zh_HK.UTF-8 LANG=zh_CN.UTF-8 lunova find --yi 結|結婚 結網"
    "LC_MESSAGES=zh_TW.UTF-8 lunova find --yi 動|動土"
    "LANG=zh_TW.UTF-8 lunova find --script hans --yi 动|动土"
    "LANG=zh_TW.UTF-8 lunova find --yi 嫁 --script=hans --yi 纳|纳婿 纳畜 纳财 纳采"
    "LANG=zh_CN.UTF-8 lunova find --yi 动|动土"
    "lunova month 2013 10 --yi 嫁|嫁娶"
    "lunova month 2013 10 --ji = 安|安床 安机械 安碓磑 安葬 安门 安香"
    "lunova month 2013 10 --yi 纳|纳婿 纳畜 纳财 纳采"
    "lunova find --yi 动|动土"
    "lunova find --yi 移|移徙 移柩"
    "lunova month 2013 |"
    "lunova find --avoid-clash |兔 牛 狗 猪 猴 羊 虎 蛇 马 鸡 鼠 龙"
    "lunova find --yi 嫁娶 --avoid-clash = 虎|虎"
    "lunova find --yi 嫁|嫁娶"
    "lunova find --yi 搬|搬家"
    "lunova month 2013 10 --yi 搬|搬家"
    "lunova find --born |"
    "lunova find --no|--no-ji"
    "lunova find --format |ics json jsonl tsv"
    "lunova dates |add list remove"
    "lunova dates l|list"
    "lunova dates -|--born --format --help --region --remind --script --solar -h"
    "lunova dates list --format |json tsv"
    "lunova dates add |"
    "lunova dates add 妈妈生日 --born |"
    "lunova dates --solar |add list remove"
    "lunova cal -|--format --help --output --region --script --sunday -h"
    "lunova cal 2024 --format |pdf text"
    "lunova upcoming -|--days --format --help --region --script -h"
    "lunova upcoming --format |ics json tsv"
    "lunova upcoming --days |"
    "lunova tray -|--help -h"
    "lunova holidays -|--add --help --notice --year -h"
    "lunova holidays --notice $here/expected_f|$here/expected_files.txt"
    "lunova cal --output $here/expected_f|$here/expected_files.txt"
  )
  local case words expected got
  for case in "${cases[@]}"; do
    IFS=' ' read -r -a words <<<"${case%%|*}"
    [[ ${case%%|*} == *" " ]] && words+=("")
    expected=${case#*|}
    got=$(complete_line "${words[@]}")
    [[ $got == "$expected" ]] || fail "completing '${case%%|*}' gives '$got', not '$expected'"
  done

  # Every option that a command's help lists is offered for it. (The
  # overview's help lists the commands' options too.)
  local command options option offered
  for command in day month cal export find dates; do
    offered=" $(complete_line lunova $command -) "
    help_options $command
    for option in $options; do
      [[ $offered == *" $option "* ]] || fail "'lunova $command -' does not offer $option"
    done
  done

  # Every activity offered for --yi is a name of the almanac's 宜 or 忌 or an
  # everyday word for some, and one that find takes: no stock phrase of the
  # lists. And every name the almanac has is offered, but for those stock phrases.
  local names everyday offered_activities activity status
  names=" $("$root/bin/lunova" export | tail -n +2 | cut -f5,6 | tr '\t' ' ' | tr ' ' '\n' | LC_ALL=C sort -u |
    paste -sd ' ' -) "
  everyday=" $(everyday_words | paste -sd ' ' -) "
  offered_activities=" $(complete_line lunova month 2013 10 --yi "") "
  for activity in $names; do
    [[ $activity == 诸事不宜 || $activity == 馀事勿取 || $offered_activities == *" $activity "* ]] ||
      fail "'lunova month 2013 10 --yi' does not offer $activity"
  done
  for activity in $offered_activities; do
    [[ $names == *" $activity "* || $everyday == *" $activity "* ]] ||
      fail "the offered activity $activity is not in the almanac"
  done
  find_takes "" $offered_activities

  # In the locale's script, every name lunova writes is offered, and find
  # takes every one it offers.
  local written offered_written
  written=" $(LANG=zh_TW.UTF-8 "$root/bin/lunova" export --from 2013-01-01 --to 2016-12-31 | tail -n +2 | cut -f5,6 |
    tr '\t' ' ' | tr ' ' '\n' | LC_ALL=C sort -u | paste -sd ' ' -) "
  offered_written=" $(complete_line LANG=zh_TW.UTF-8 lunova find --yi "") "
  for activity in $written; do
    [[ $activity == 諸事不宜 || $activity == 餘事勿取 || $offered_written == *" $activity "* ]] ||
      fail "'lunova find --yi' under zh_TW does not offer $activity, which lunova writes"
  done
  find_takes LANG=zh_TW.UTF-8 $offered_written

  # find offers every everyday word its help lists, and takes every word it offers.
  local offered_to_find word
  offered_to_find=" $(complete_line lunova find --yi "") "
  for word in $(everyday_words); do
    [[ $offered_to_find == *" $word "* ]] || fail "'lunova find --yi' does not offer $word"
  done
  find_takes "" $offered_to_find
}

version() {
  local version=$1 day
  day=${version##*.}
  day="${day:0:4}-${day:4:2}-${day:6:2}"
  [[ $("$root/bin/lunova" --version | head -n 1) == "lunova $version" ]] ||
    fail "lunova --version does not begin with lunova $version"
  grep -qF "<release version=\"$version\" date=\"$day\"" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's release is not $version of $day"
  grep -qxF ".TH LUNOVA 1 $day \"Lunova $version\" \"User Commands\"" "$root/share/man/man1/lunova.1" ||
    fail "the manual page's heading is not of $version of $day"
}

# The Debian package, made as the README makes it: it holds the installed
# tree under /usr with the manual page gzipped, and the copyright file, the
# changelog and lintian's overrides; it recommends qt6-wayland; lintian finds
# nothing to say of it, pedantic hints included.
# Without lintian that last check is skipped (status 77).
package() {
  local build=$1 folder=$2 deb made
  rm -rf "$folder"
  mkdir -p "$folder"
  if ! made=$(cd "$folder" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$folder" 2>&1); then
    fail "cpack cannot make the package:"
    printf '%s\n' "$made" >&2
    return
  fi
  deb=$(compgen -G "$folder/lunova_*.deb") || { fail "cpack wrote no lunova_*.deb"; return; }
  diff -u <({ sed 's|^share/man/man1/lunova\.1$|&.gz|' "$here/expected_files.txt"
              printf '%s\n' share/doc/lunova/changelog.gz share/doc/lunova/copyright share/lintian/overrides/lunova; } |
            sed 's|^|usr/|' | LC_ALL=C sort) \
    <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the package's files differ from expected_files.txt under /usr"
  # A session with Wayland alone needs Qt's Wayland plugin, which Qt's other platform plugins leave out.
  [[ ", $(dpkg-deb -f "$deb" Recommends), " == *", qt6-wayland, "* ]] ||
    fail "the package does not recommend qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"
  if ! command -v lintian >/dev/null; then
    echo "lintian is not installed (tools/setup.sh installs it): the package is not linted"
    skipped=1
    return
  fi
  # As root, as CI runs it, lintian says so on standard error: nothing of the package.
  local out status=0
  out=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" 2>&1) || status=$?
  out=$(grep -vxF 'running with root privileges is not recommended!' <<<"$out") || true
  if ((status != 0)) || [[ -n $out ]]; then
    fail "lintian (exit status $status):"
    printf '%s\n' "$out" >&2
  fi
}

skipped=0
check=$1
shift
case $check in
  install) root=$2; install_tree "$1" ;;
  version) root=$1; version "$2" ;;
  files | desktop | metainfo | manual | completion) root=$1; "$check" ;;
  package) package "$1" "$2" ;;
  *) echo "unknown check: $check" >&2; exit 2 ;;
esac
((failed == 0 && skipped == 1)) && exit 77
exit $failed
