#!/usr/bin/env bash
# The manual pages list exactly the options each program's --help lists,
# short and long, so that a new option cannot ship without its entry; and
# man reads them without a warning.
#   manual_page_test.sh PAGE PROGRAM [PAGE PROGRAM ...]
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

# An option is any word of --help that starts with a dash: the option
# column, the usage line and the text alike.
help_options() {
  "$1" --help 2>&1 | grep -oE "(^|[][ ,(\"'])--?[a-zA-Z][a-zA-Z0-9-]*" | sed "s/^[][ ,(\"']//" | sort -u
}
# In the page, the options are the .TP entries of its OPTIONS section.
page_options() {
  awk '/^\.SH /{on = ($2 == "OPTIONS")} on && prev == ".TP" {print} {prev = $1}' "$1" |
    sed 's/\\-/-/g' | grep -oE '(^|[ ",])--?[a-zA-Z][a-zA-Z0-9-]*' | tr -d ' ,"' | sort -u
}

while [ $# -ge 2 ]; do
  page=$1 program=$2
  shift 2
  [ -f "$page" ] || fail "no page $page"
  from_help=$(help_options "$program")
  [ -n "$from_help" ] || fail "$(basename "$program") --help lists no option"
  from_page=$(page_options "$page")
  missing=$(comm -23 <(echo "$from_help") <(echo "$from_page"))
  [ -z "$missing" ] || fail "$(basename "$page") lacks $(echo $missing) of $(basename "$program") --help"
  # --help itself may go unsaid in the text it prints.
  extra=$(comm -13 <(echo "$from_help") <(echo "$from_page") | grep -vxE -e '-h|--help' || true)
  [ -z "$extra" ] || fail "$(basename "$page") lists $(echo $extra), which $(basename "$program") --help does not"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns on $(basename "$page"): $warnings"
  echo "$(basename "$page"): $(echo $from_help)"
done
