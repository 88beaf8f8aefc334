#!/usr/bin/env bash
# A real print job: a private CUPS server (its own folder and socket) with a PDF printer
# of cups-pdf, a person list printed through the printout window, and the PDF CUPS wrote
# checked against the pages the print sent and the pages its preview shows. Skips (77)
# where cupsd cannot run here.
set -u
program=$1
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; [ -f "$tmp/error_log" ] && grep -v "^D" "$tmp/error_log" | tail -20; exit 1; }

command -v cupsd >/dev/null && command -v lpadmin >/dev/null || skip "cupsd is not installed"
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -e "$backend" ] && [ -e "$ppd" ] || skip "printer-driver-cups-pdf is not installed"
command -v pdfinfo >/dev/null || skip "pdfinfo (poppler-utils) is not installed"
# cups-pdf reads its settings from /etc/cups only, by printer name.
[ -w /etc/cups ] || skip "/etc/cups is not writable: cups-pdf cannot be pointed at a private folder"

tmp=$(mktemp -d /tmp/kinvela-cups.XXXXXX)
chmod 755 "$tmp"  # the filters run as the lp user
name=kinvela-test-$$
pdfconf=/etc/cups/cups-pdf-$name.conf
cupsd_pid=
cleanup() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -f "$pdfconf"
  [ -n "${KINVELA_KEEP_CUPS:-}" ] || rm -rf "$tmp"
}
trap cleanup EXIT

mkdir -p "$tmp/root/ppd" "$tmp/spool" "$tmp/cache" "$tmp/state" "$tmp/out"
cat > "$tmp/root/cupsd.conf" <<CONF
Listen $tmp/cups.sock
LogLevel warn
WebInterface No
Browsing Off
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat > "$tmp/root/cups-files.conf" <<CONF
ServerRoot $tmp/root
RequestRoot $tmp/spool
CacheDir $tmp/cache
StateDir $tmp/state
TempDir $tmp/spool
ErrorLog $tmp/error_log
AccessLog $tmp/access_log
PageLog $tmp/page_log
SystemGroup root
CONF
printf 'Out %s\nAnonDirName %s\nLabel 0\n' "$tmp/out" "$tmp/out" > "$pdfconf"

# Ends by itself should this script be killed before its clean-up.
timeout 280 cupsd -f -c "$tmp/root/cupsd.conf" -s "$tmp/root/cups-files.conf" &
cupsd_pid=$!
timeout 15 bash -c "until [ -S '$tmp/cups.sock' ]; do sleep 0.2; done" || skip "cupsd did not start"
export CUPS_SERVER=$tmp/cups.sock

timeout 30 lpadmin -p "$name" -E -v "cups-pdf:/$name" -P "$ppd" 2>/dev/null || fail "lpadmin could not add the printer"
timeout 30 lpadmin -d "$name" || fail "lpadmin could not make the printer the default"

output=$(QT_QPA_PLATFORM=offscreen timeout 120 "$program") || fail "the print program failed: $output"
echo "$output"
expected=$(echo "$output" | awk '/^printed-pages/ {print $2}')
preview=$(echo "$output" | awk '/^preview-pages/ {print $2}')
echo "$output" | grep -q "^printer $name\$" || fail "the program did not print on $name"

# The job goes through the filters and ghostscript before cups-pdf writes the file.
timeout 120 bash -c "until [ -z \"\$(lpstat -o 2>/dev/null)\" ] && ls '$tmp/out'/*.pdf >/dev/null 2>&1; do sleep 0.5; done" ||
  fail "CUPS wrote no PDF"
pdf=$(ls "$tmp/out"/*.pdf | head -1)
actual=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
echo "CUPS wrote $(basename "$pdf") with $actual page(s); the print sent $expected, the preview shows $preview"
[ -n "$expected" ] && [ "$actual" = "$expected" ] || fail "the PDF's pages differ from the pages the print sent"
[ -n "$preview" ] && [ "$actual" = "$preview" ] || fail "the PDF's pages differ from the preview's"
echo "PASS"
