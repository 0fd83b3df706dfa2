#!/usr/bin/env bash
# Starts the program on a fresh library under Xvfb and works it from the keyboard alone: logs
# in as the first administrator, opens and closes a menu, locks and unlocks, cancels Library
# Setup with Enter on Cancel, lends a book by its typed number, returns the second of two due
# loans by the arrows, cancels the return editor with Enter on Cancel and then takes the book
# back, serves a borrower at the circulation desk (a fine below 1 refused), reserves a book that
# is out there, keeps its returned copy for the reader and lends it to her, starts a stocktake
# and counts a scanned book in it, imports a catalogue with values for every row typed in the
# mapping step, saves book labels and scans them back,
# exits with Ctrl+E,
# and checks the rows the run left;
# then fails a log-in four times and checks that the program ends by itself. With
# SHELVANE_TEST_PG_STATE set (tests/support/pg-cluster), the library is a database of its own
# on that cluster, named in the settings file, instead of the file beside the program.
set -euo pipefail
# A virtual X server of our own: xvfb-run finds a free display and stops the server after;
# -noreset keeps it up between the two runs of the program, when no client is connected.
if [ -z "${E2E_INSIDE_XVFB:-}" ]; then
  E2E_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1366x768x24 -nolisten tcp -noreset" bash "$0" "$@"
fi
program=$1
newdb=$2
settings=$3

work=$(mktemp -d)
# The screens remember where they stood in the user's own settings: kept in the run's folder.
export XDG_CONFIG_HOME="$work/config"
app_pid=""
server_db=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$server_db" ] && psql -XqAt "$admin_url" -c "DROP DATABASE IF EXISTS $server_db WITH (FORCE)" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/app.log" ] && cat "$work/app.log" >&2; exit 1; }

# The program opens MasterFile.mdb beside itself, or the server its settings file names, so
# it runs from a folder of its own.
cp "$program" "$settings" "$work/"
if [ -n "${SHELVANE_TEST_PG_STATE:-}" ]; then
  cluster() { sed -n "s/^$1=//p" "$SHELVANE_TEST_PG_STATE"; }
  admin_url=$(cluster url)
  export PGPASSWORD
  PGPASSWORD=$(cluster password)
  server_db="e2e_$$"
  psql -XqAt "$admin_url" -c "CREATE DATABASE $server_db" >/dev/null || fail "no database on the cluster"
  url="${admin_url%/*}/$server_db"
  printf '[database]\nurl=%s\npassword=%s\n' "$url" "$PGPASSWORD" >"$work/ostrel-shelvane.ini"
  OSTREL_DB_PASSWORD=$PGPASSWORD "$newdb" --database "$url" >/dev/null 2>&1 || fail "newdb on the server"
  query() { psql -XqAt "$url" -c "$1"; }
else
  "$newdb" --database "$work/MasterFile.mdb" >/dev/null 2>&1 || fail "newdb"
  password=$(sed -n 's/^password=//p' "$work/ostrel-shelvane.ini")
  query() {
    printf "PRAGMA key = '%s';\n%s\n" "$password" "$1" | sqlcipher "$work/MasterFile.mdb"
  }
fi
# One book with two copies and one student: the pickers open on them. Another student holds
# the one copy of a second book, due today: Due Books lists it below the loan the run makes.
today=$(date +%F)
week_ago=$(date -d '7 days ago' +%F)
query "INSERT INTO tblCategory (CategoryName) VALUES ('Fiction');
       INSERT INTO tblCourse (CourseName) VALUES ('BSIT');
       INSERT INTO tblLevel (LevelName) VALUES ('First Year');
       INSERT INTO tblBooks (BookNo, BookTitle, Category, Qty, Price) VALUES ('E2E-1', 'Keyboard Book', 1, 2, 10);
       INSERT INTO tblStudent (StudentID, StudentName, Course, Level) VALUES ('S-77', 'Kim Keys', 1, 1);
       INSERT INTO tblBooks (BookNo, BookTitle, Category, Qty, Price, Barrowed) VALUES ('E2E-2', 'Arrow Book', 1, 1, 10, 1);
       INSERT INTO tblStudent (StudentID, StudentName, Course, Level) VALUES ('S-88', 'Lee Lines', 1, 1);
       INSERT INTO tblBarrowed (BookNo, StudentID, DateBarrowed, DateDue) VALUES ('E2E-2', 'S-88', '$week_ago', '$today');" >/dev/null
institution=$(query "SELECT InstitutionName FROM tblLibrarySetup;")
[ -n "$institution" ] || fail "no institution name to keep"
rows_before=$(query "SELECT count(*) FROM tblUsersLog;")

xdpyinfo >/dev/null 2>&1 || fail "no X server"
unset QT_QPA_PLATFORM

# Waits for a window whose name matches, gives it the keyboard and prints its id.
window() {
  local id=""
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window named '$1'"
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.3
  echo "$id"
}

# Waits until the window with this id is no longer shown.
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "window $1 did not close"
}

# Answers the next message box (titled with the program's name alone) with a key.
answer() {
  local box
  box=$(window '^Ostrel Shelvane$')
  xdotool key "$1"
  gone "$box"
}

# Retries a check for a few seconds: the program writes when it gets to the key.
until_true() {
  for _ in $(seq 50); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

# Whether a message box (titled with the program's name alone) is shown.
message_shown() { xdotool search --onlyvisible --name '^Ostrel Shelvane$' >/dev/null 2>&1; }

# Waits until the window with this id closes, failing as soon as a message box shows on the
# way or just after: a Cancel that saves says so.
closes_quietly() {
  local shown=1
  for _ in $(seq 100); do
    message_shown && fail "$2 showed a message"
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1" || { shown=0; break; }
    sleep 0.1
  done
  [ "$shown" = 0 ] || fail "$2 did not close"
  for _ in 1 2 3 4 5; do
    sleep 0.1
    message_shown && fail "$2 showed a message"
  done
  return 0
}

"$work/ostrel-shelvane" >"$work/app.log" 2>&1 &
app_pid=$!

window '^Login$' >/dev/null
xdotool type --delay 20 pexil
xdotool key Tab
xdotool type --delay 20 pexil
xdotool key Return

window '^Ostrel Shelvane - ' >/dev/null
xdotool key alt+f
sleep 0.5
xdotool key Escape
sleep 0.3

xdotool key ctrl+l
lock=$(window '^Locked$')
xdotool type --delay 20 pexil
xdotool key Return
gone "$lock"

# Library Setup opens in the name box; Shift+Tab wraps back to Cancel, and Enter there cancels
# what was typed: no "saved" message, the name as it was.
window '^Ostrel Shelvane - ' >/dev/null
xdotool key ctrl+s
setup=$(window '^Library Setup$')
xdotool type --delay 15 'Typed Then Cancelled'
xdotool key shift+Tab
xdotool key Return                      # Cancel
closes_quietly "$setup" "Enter on Library Setup's Cancel"
[ "$(query "SELECT InstitutionName FROM tblLibrarySetup;")" = "$institution" ] ||
  fail "Enter on Library Setup's Cancel saved the name"

# On a server: it restarts under the logged-in program. The next list that reads it says so
# once, in plain words; the program connects again, reads the list, and the session goes on
# to its log-out row below.
if [ -n "$server_db" ]; then
  bash "$(dirname "$0")/../support/pg-cluster" restart "$SHELVANE_TEST_PG_STATE" ||
    fail "the cluster did not restart"
  window '^Ostrel Shelvane - ' >/dev/null
  xdotool key ctrl+d
  box=$(window '^Ostrel Shelvane$')
  xdotool key Return                    # "The connection to the library's server was lost..."
  gone "$box"
  message_shown && fail "the lost connection was reported more than once"
  window '^Ostrel Shelvane - ' >/dev/null
  xdotool key Return                    # Return: the list was read again, so a loan is there
  editor=$(window '^Return$')
  xdotool key Escape
  gone "$editor"
  window '^Ostrel Shelvane - ' >/dev/null
  xdotool key ctrl+F4                   # the run opens Due Books later anew
  sleep 0.5
fi

# Lend as a scanner does: Book Records is open and Ctrl+W still opens Borrowed Books; Enter
# for Add New; the book's number and Enter, Tab, the student's ID and Enter; Enter saves.
window '^Ostrel Shelvane - ' >/dev/null
xdotool key ctrl+r
sleep 1
xdotool key ctrl+w
sleep 1
xdotool key Return
window '^Add New$' >/dev/null
xdotool type --delay 15 E2E-1
xdotool key Return
xdotool key Tab
xdotool type --delay 15 S-77
xdotool key Return
sleep 0.5
xdotool key Return                      # Update
answer Return                           # "New record has been successfully added."
answer Escape                           # No to another
until_true "[ \"\$(query \"SELECT BookNo || '/' || StudentID || '/' || Returned FROM tblBarrowed WHERE BookNo = 'E2E-1';\")\" = E2E-1/S-77/0 ]" || fail "no loan written"
[ "$(query "SELECT Barrowed FROM tblBooks WHERE BookNo = 'E2E-1';")" = "1" ] || fail "copies out not raised"

# Both loans are due today, so Due Books lists them, the newest first; it opens with the focus
# in its list, so Down moves to the second row (the earlier loan) and Enter there is Return.
window '^Ostrel Shelvane - ' >/dev/null  # a window manager would give the focus back
xdotool key ctrl+d
sleep 1
xdotool key Down
xdotool key Return
window '^Return$' >/dev/null
xdotool key Return                      # Update
answer Return                           # "Book has been successfully returned."
until_true "[ \"\$(query \"SELECT Returned FROM tblBarrowed WHERE BookNo = 'E2E-2';\")\" = 1 ]" ||
  fail "Down then Enter in Due Books did not return the second row's loan"
[ "$(query "SELECT Returned FROM tblBarrowed WHERE BookNo = 'E2E-1';")" = "0" ] ||
  fail "Down then Enter in Due Books returned the first row's loan"
[ "$(query "SELECT Barrowed FROM tblBooks WHERE BookNo = 'E2E-2';")" = "0" ] || fail "copies out of the second row's book not lowered"

# The list is left with the run's loan. The return editor opens in Fines; four Tabs (the
# calculator, Notes, Update) reach Cancel, and Enter there leaves the loan out.
window '^Ostrel Shelvane - ' >/dev/null
xdotool key Return
editor=$(window '^Return$')
xdotool key Tab Tab Tab Tab
xdotool key Return                      # Cancel
closes_quietly "$editor" "Enter on the return editor's Cancel"
[ "$(query "SELECT Returned FROM tblBarrowed WHERE BookNo = 'E2E-1';")" = "0" ] ||
  fail "Enter on the return editor's Cancel returned the book"
[ "$(query "SELECT Barrowed FROM tblBooks WHERE BookNo = 'E2E-1';")" = "1" ] ||
  fail "Enter on the return editor's Cancel put the copy back"

# Take it back after all.
window '^Ostrel Shelvane - ' >/dev/null
xdotool key Return
window '^Return$' >/dev/null
[ -n "${SCREENSHOTS:-}" ] && import -window root "$SCREENSHOTS/return.png"
xdotool key Return                      # Update
answer Return                           # "Book has been successfully returned."
until_true "[ \"\$(query \"SELECT Returned || '/' || DelayedDays FROM tblBarrowed WHERE BookNo = 'E2E-1';\")\" = 1/0 ]" || fail "loan not returned"
[ "$(query "SELECT Barrowed FROM tblBooks WHERE BookNo = 'E2E-1';")" = "0" ] || fail "copies out not lowered"

# The circulation desk, by keys alone: F8, the student's card, the book (lent), the same book
# again (the borrower brings it back): a fine of 0.50 is refused with a warning and nothing
# written, a fine of 0 returns it; Esc ends the turn.
window '^Ostrel Shelvane - ' >/dev/null
xdotool key F8
sleep 1
xdotool type --delay 15 S-77
xdotool key Return
xdotool type --delay 15 E2E-1
xdotool key Return
until_true "[ \"\$(query \"SELECT count(*) FROM tblBarrowed WHERE Returned = 0;\")\" = 1 ]" || fail "the desk lent nothing"
[ "$(query "SELECT Barrowed FROM tblBooks WHERE BookNo = 'E2E-1';")" = "1" ] || fail "the desk's loan did not count the copy"
xdotool type --delay 15 E2E-1
xdotool key Return
sleep 0.3
xdotool type --delay 15 0.50            # replaces the suggested fine, all selected
xdotool key Return
until_true message_shown || fail "the desk took a fine of 0.50 without a warning"
answer Return                           # "A fine below 1 cannot be entered."
[ "$(query "SELECT count(*) FROM tblBarrowed WHERE Returned = 0;")" = 1 ] || fail "the desk returned the book with a fine below 1"
window '^Ostrel Shelvane - ' >/dev/null
xdotool type --delay 15 0               # the fine box has the focus again, all selected
xdotool key Return
until_true "[ \"\$(query \"SELECT count(*) FROM tblBarrowed WHERE Returned = 1;\")\" = 3 ]" || fail "the desk took nothing back"
[ "$(query "SELECT count(*) FROM tblBarrowed WHERE Sort = (SELECT max(Sort) FROM tblBarrowed) AND Returned = 1 AND Fines = 0;")" = 1 ] ||
  fail "the desk's return did not write a fine of 0"
[ "$(query "SELECT Barrowed FROM tblBooks WHERE BookNo = 'E2E-1';")" = "0" ] || fail "the desk's return did not count the copy"

# A reservation at the desk: the only copy of E2E-3 is out to Lee. In Kim's turn the book asks
# to be reserved (Enter is Yes); Lee's return keeps the copy for Kim (Enter confirms); Lee is
# refused it (Esc declines a reservation of his own); Kim borrows it.
query "INSERT INTO tblBooks (BookNo, BookTitle, Category, Qty, Price, Barrowed) VALUES ('E2E-3', 'Waited Book', 1, 1, 10, 1);
       INSERT INTO tblBarrowed (BookNo, StudentID, DateBarrowed, DateDue) VALUES ('E2E-3', 'S-88', '$week_ago', '$today');" >/dev/null
window '^Ostrel Shelvane - ' >/dev/null
xdotool type --delay 15 E2E-3
xdotool key Return
answer Return                           # "All copies of 'Waited Book' are out. Reserve it for Kim Keys?"
until_true "[ \"\$(query \"SELECT StudentID || '/' || State FROM tblReservation WHERE BookNo = 'E2E-3';\")\" = S-77/waiting ]" ||
  fail "the desk reserved nothing"
window '^Ostrel Shelvane - ' >/dev/null
xdotool key Escape                      # Kim's turn ends
xdotool type --delay 15 E2E-3
xdotool key Return
sleep 0.3
xdotool key Return                      # the suggested fine
answer Return                           # "Keep this copy for Kim Keys (S-77) ..."
until_true "[ \"\$(query \"SELECT State || '/' || (SELECT Held FROM tblBooks WHERE BookNo = 'E2E-3') FROM tblReservation WHERE BookNo = 'E2E-3';\")\" = ready/1 ]" ||
  fail "the return kept no copy for the reader"
window '^Ostrel Shelvane - ' >/dev/null
xdotool type --delay 15 S-88
xdotool key Return
xdotool type --delay 15 E2E-3
xdotool key Return
answer Escape                           # "... Reserve it for Lee Lines?"
[ "$(query "SELECT count(*) FROM tblBarrowed WHERE BookNo = 'E2E-3' AND Returned = 0;")" = 0 ] ||
  fail "the desk lent a kept copy to another reader"
window '^Ostrel Shelvane - ' >/dev/null
xdotool key Escape
xdotool type --delay 15 S-77
xdotool key Return
xdotool type --delay 15 E2E-3
xdotool key Return
until_true "[ \"\$(query \"SELECT StudentID || '/' || (SELECT State FROM tblReservation WHERE BookNo = 'E2E-3') FROM tblBarrowed WHERE BookNo = 'E2E-3' AND Returned = 0;\")\" = S-77/done ]" ||
  fail "the reader did not get the copy kept for her"
xdotool key Escape                      # the turn ends

# The stocktake, by keys alone: Ctrl+T opens it in the name box (the first administrator may
# start one), Enter starts it over all books, and a book number scanned with Enter counts a
# copy at this desk.
window '^Ostrel Shelvane - ' >/dev/null
xdotool key ctrl+t
sleep 1
xdotool type --delay 15 'E2E count'
xdotool key Return
until_true "[ \"\$(query \"SELECT count(*) FROM tblStocktake WHERE Name = 'E2E count' AND State = 'open';\")\" = 1 ]" ||
  fail "Ctrl+T started no stocktake"
xdotool type --delay 15 E2E-1
xdotool key Return
until_true "[ \"\$(query \"SELECT count(*) FROM tblStocktakeScan WHERE Code = 'E2E-1';\")\" = 1 ]" ||
  fail "the stocktake counted no scan"

# File > Import... by keys: the file's name and Enter; in the mapping step, Tab from the list
# past the two columns to the values for every row, and Enter from the last box imports.
printf 'BookNo,Title\nE2E-9,Typed In\n' >"$work/catalogue.csv"
window '^Ostrel Shelvane - ' >/dev/null
xdotool key alt+f
sleep 0.3
xdotool key i
chooser=$(window '^Import$')
xdotool type --delay 10 "$work/catalogue.csv"
xdotool key Return
gone "$chooser"
window '^Import$' >/dev/null
xdotool key Tab Tab Tab Tab Tab        # the two columns' fields, ISBN, Author: to Category
xdotool type --delay 15 Fiction
xdotool key Tab
xdotool type --delay 15 2024.0          # Year Published, as a spreadsheet writes it
xdotool key Tab Tab                     # past Date Arrived
xdotool type --delay 15 '$12.50'        # Price
xdotool key Tab
xdotool type --delay 15 3               # Qty
xdotool key Return
answer Return                           # "Books imported: 1 added, 0 updated, 0 unchanged."
[ "$(query "SELECT BookTitle || '/' || YearPublished || '/' || CAST(Price * 100 AS INTEGER) || '/' || Qty FROM tblBooks WHERE BookNo = 'E2E-9';")" = "Typed In/2024/1250/3" ] ||
  fail "the import by keys did not add the book with its values for every row"

# Records > Books > Print Labels... by keys: the dialog opens on the current book of Book
# Records; Down chooses the books the list shows, all three, and Enter previews them; Ctrl+S
# saves them as a PDF, whose barcodes read back as the books' numbers.
window '^Ostrel Shelvane - ' >/dev/null
xdotool key alt+r
sleep 0.3
xdotool key o
sleep 0.3
xdotool key l
labels=$(window '^Print Labels$')
xdotool key Down                        # the books now shown in the list
xdotool key Return                      # Preview
preview=$(window '^Book labels$')
xdotool key ctrl+s
window '^Save as PDF$' >/dev/null
xdotool key ctrl+a
xdotool type --delay 10 "$work/labels.pdf"
xdotool key Return
until_true "[ -s \"$work/labels.pdf\" ]" || fail "the labels were not saved"
window '^Book labels$' >/dev/null
xdotool key Escape
gone "$preview"
window '^Print Labels$' >/dev/null
xdotool key Escape
gone "$labels"
pdftoppm -r 300 -png "$work/labels.pdf" "$work/label" || fail "the labels' PDF does not render"
scanned=$(zbarimg --raw -q "$work"/label*.png | sort | tr '\n' ' ')
[ "$scanned" = "E2E-1 E2E-2 E2E-3 E2E-9 " ] || fail "the labels scan as '$scanned'"

window '^Ostrel Shelvane - ' >/dev/null
xdotool key ctrl+e
window '^Log-out Time: ' >/dev/null
xdotool key Return

for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
wait "$app_pid" || fail "the program ended with an error"
app_pid=""

rows_after=$(query "SELECT count(*) FROM tblUsersLog;")
[ "$rows_after" -eq $((rows_before + 1)) ] || fail "expected one new log-in row ($rows_before -> $rows_after)"
newest=$(query "SELECT l.UserName, CASE WHEN u.\"Log-out\" >= u.\"Log-in\" THEN 1 ELSE 0 END
                FROM tblUsersLog u JOIN tblLibrarian l ON l.LibrarianID = u.LibrarianID
                ORDER BY u.Sort DESC LIMIT 1;")
[ "$newest" = "pexil|1" ] || fail "log-in row is '$newest'"
# Four wrong passwords end the program by itself: nothing here ever activates its window.
"$work/ostrel-shelvane" >"$work/app.log" 2>&1 &
app_pid=$!
window '^Login$' >/dev/null
xdotool type --delay 20 pexil
xdotool key Tab
xdotool type --delay 20 wrong
for _ in 1 2 3 4; do
  window '^Login$' >/dev/null
  xdotool key Return                    # OK with the same wrong password
  answer Return                         # the warning, then the end message
done
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "a failed log-in left the program running"
wait "$app_pid" || fail "the program ended with an error after a failed log-in"
app_pid=""
[ "$(query "SELECT count(*) FROM tblUsersLog;")" -eq "$rows_after" ] || fail "a failed log-in wrote a log-in row"

echo "e2e${server_db:+ on the server}: logged in, locked, cancelled Library Setup,${server_db:+ went on after a server restart,} lent a book, returned the second due loan by the arrows, cancelled and then made a return, served a borrower at the desk and refused a fine below 1, reserved a book that was out and lent the copy kept for its reader, counted a scanned book in a stocktake, imported a catalogue by keys, saved labels that scan back, logged out, a failed log-in ended the program; 1 passed, 0 failed"
