#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quintrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the print queue test program against a print server of its own: a scheduler started here
# in a temporary folder, listening only on a socket there, with a PDF printer as its default queue
# and a second, slow one that gives a test time to stop a job while it prints. It is stopped at
# the end. The test finds the script that adds the two queues in QUINTREL_ADD_QUEUES, and the
# scheduler's process in QUINTREL_PRINT_SERVER_PID. The PDF printer's backend reads its settings from one fixed system path; a private
# mount of our own file over it, seen only by this scheduler, keeps its output and logs here too.
#   tests/display/print_queue.sh TEST_PROGRAM [ARGS...]
# Exits 77 (a skip) when a tool is missing, except under CI=true, where that is a failure.
set -euo pipefail

program=${1:?usage: print_queue.sh TEST_PROGRAM [ARGS...]}
shift

unavailable() {
    echo "$* (bash scripts/dev.sh test installs the print packages)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
}
for tool in /usr/sbin/cupsd lpadmin lpstat unshare gs pdftoppm pdftotext; do
    command -v "$tool" >/dev/null || unavailable "$tool is missing"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$backend" ] && [ -f "$ppd" ] && [ -f /etc/cups/cups-pdf.conf ] ||
    unavailable "the PDF printer (printer-driver-cups-pdf) is missing"
# The scheduler runs that backend only as the superuser, and only the superuser mounts.
if [ "$(id -u)" -ne 0 ]; then
    if sudo -n true 2>/dev/null; then
        exec sudo -n --preserve-env=CI,QT_QPA_PLATFORM,QUINTREL_DATA_DIR,QUINTREL_BIN_DIR \
            bash "$0" "$program" "$@"
    fi
    unavailable "the print queue test needs root or sudo without a password"
fi

# The backend copies its folder settings into short buffers: keep the paths short.
work=$(mktemp -d /tmp/qprint.XXXXXX)
server_pid=
stop_server() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop_server EXIT

# Filters run as the scheduler's own user, which must reach the spool below.
chmod 755 "$work"
mkdir -p "$work"/{etc,spool,cache,state,log,out,pdf-spool,home,client,backend-etc}
mkdir -m 1777 "$work/tmp"

cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
FileDevice No
CONF
cat >"$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
ErrorPolicy abort-job
JobRetryLimit 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF

# The PDF printer's settings, one file per queue; the slow queue's converter waits first.
pdf_conf() {
    cat <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/pdf-spool
Log $work/log
Grp lp
GSTmp $work/tmp
LogType 1
CONF
}
pdf_conf >"$work/backend-etc/cups-pdf.conf"
cat >"$work/slow-gs" <<SCRIPT
#!/bin/sh
sleep 4
exec gs "\$@"
SCRIPT
chmod 755 "$work/slow-gs"
{
    pdf_conf
    echo "GhostScript $work/slow-gs"
} >"$work/backend-etc/cups-pdf-slow.conf"

export CUPS_SERVER=$work/cups.sock
unshare --mount --propagation private sh -c \
    'mount --bind "$1" /etc/cups && exec /usr/sbin/cupsd -f -c "$2/cupsd.conf" -s "$2/cups-files.conf"' \
    sh "$work/backend-etc" "$work/etc" &
server_pid=$!
running() { lpstat -r 2>/dev/null | grep -q 'is running'; }
for _ in $(seq 100); do
    running && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
if ! running; then
    echo "the print server did not start" >&2
    cat "$work/log/error_log" >&2 2>/dev/null || true
    exit 1
fi

# The queues, in a script of their own: a test that takes them away puts them back with it.
cat >"$work/add-queues" <<SCRIPT
#!/usr/bin/env bash
set -euo pipefail
export CUPS_SERVER=$work/cups.sock
# lpadmin warns that drivers are deprecated; the PDF printer has nothing else yet.
lpadmin -p QuintrelPDF -E -v cups-pdf:/ -P "$ppd" 2> >(grep -v deprecated >&2)
lpadmin -p QuintrelSlow -E -v cups-pdf:/slow -P "$ppd" 2> >(grep -v deprecated >&2)
lpadmin -d QuintrelPDF
# The default PostScript conversion through ghostscript keeps the glyphs but not which letters
# they are, so the printed page could not be read back as text.
for queue in QuintrelPDF QuintrelSlow; do
    lpadmin -p "\$queue" -o pdftops-renderer-default=pdftocairo
done
SCRIPT
chmod 755 "$work/add-queues"
"$work/add-queues"

# A fresh home and an empty client folder: no saved default printer of the caller's leaks in.
status=0
HOME=$work/home CUPS_SERVERROOT=$work/client QUINTREL_PRINT_OUT=$work/out \
    QUINTREL_SLOW_QUEUE=QuintrelSlow QUINTREL_ADD_QUEUES=$work/add-queues \
    QUINTREL_PRINT_SERVER_PID=$server_pid "$program" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- print server log ---" >&2
    grep -v '^D' "$work/log/error_log" >&2 || true
    cat "$work"/log/cups-pdf-*_log >&2 2>/dev/null || true
fi
exit "$status"
