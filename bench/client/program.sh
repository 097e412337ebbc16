#!/usr/bin/env bash
# Measures the game itself on a virtual X display, signed in to a poker-services of its own: how long it takes to
# start, its memory at the menu and at an offline table, and its processor time at that table, in real time. Prints one
# `name value` line for each figure.
#   POKER_BENCH_TABLE_SECONDS   how long the player stays at the table: 600 unless set, at least 120, and rounded up
#                               to 30 s
#   POKER_BENCH_PICTURE         a PNG file to keep the last picture of the table in, to see what was measured
source "$(dirname "$0")/../../scripts/common.sh"

# The waits that the game makes on purpose: the boot screen's 700 ms, then either the cover's fade from black or, when
# the sign-in ends after it, the 100 ms between the sign-in and the configuration.
readonly kBootMs=700 kCoverFadeMs=1000 kConfigurationDelayMs=100
readonly kStarts=5
readonly kAdvertSeconds=15 kSettleSeconds=5
readonly kFirstMinute=60
# Memory that was let go of returns to the system within 30 s, so the least reading of a window of 30 s is what is kept.
readonly kWindowSeconds=30
# The processor time of a minute in play, and of a wait for the player's turn to run out, which takes 32 s.
readonly kPlayingSeconds=60 kWaitingSeconds=20
readonly kSignedInLine='The signed-in menu is drawn in this frame' kSettledLine='The settled menu is on screen'
# Where the game's buttons lie in its 450 x 800 window, and a point of the sky in the picture of the test advert.
readonly kAllowAdverts='327 740' kCloseAdvert='120 627' kPlayOffline='330 480' kPlay='225 513' kCheckOrCall='225 752'
readonly kAdvertSky='240 232'

seconds_at_table=${POKER_BENCH_TABLE_SECONDS:-600}
((seconds_at_table >= kFirstMinute + kPlayingSeconds)) || {
  echo "POKER_BENCH_TABLE_SECONDS must be at least $((kFirstMinute + kPlayingSeconds))" >&2
  exit 2
}
build=$ROOT/build/release
work=$(mktemp -d)
started=()

# Ends what this script started, by its id, the last first.
finish() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" 2>/dev/null && timeout 10 tail --pid="${started[i]}" -f /dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

# wait_for_line FILE PATTERN: prints the first line of FILE that holds PATTERN, within 20 s.
wait_for_line() {
  local attempt
  for ((attempt = 0; attempt < 400; attempt++)); do
    grep -a -m1 -F -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "Waited in vain for '$2' in $1:" >&2
  cat "$1" >&2
  return 1
}

start_display() {
  Xvfb -displayfd 3 -screen 0 450x800x24 -nolisten tcp 3>"$work/display" 2>"$work/display.log" &
  started+=($!)
  local attempt
  for ((attempt = 0; attempt < 200; attempt++)); do
    [[ -s $work/display ]] && break
    sleep 0.05
  done
  DISPLAY=:$(head -1 "$work/display")
  export DISPLAY
}

start_services() {
  POKER_HOSTING_TOKEN=$(cat /proc/sys/kernel/random/uuid)
  export POKER_HOSTING_TOKEN
  POKER_SERVICES_HOST=127.0.0.1 POKER_SERVICES_PORT=0 POKER_SERVICES_DIR=$work/services \
    "$build/poker-services" >"$work/services.log" 2>&1 &
  started+=($!)
  local line
  line=$(wait_for_line "$work/services.log" 'Listening on http://')
  POKER_BACKEND_URL=${line#*Listening on }
  export POKER_BACKEND_URL
}

# start_game: sets `game` and `game_started_ms`. The dummy sound card lets the music play.
start_game() {
  : >"$work/game.log"
  game_started_ms=$(date +%s%3N)
  SDL_AUDIODRIVER=dummy POKER_LOG=1 POKER_DATA_DIR=$work/player "$build/poker" 2>"$work/game.log" &
  game=$!
  started+=("$game")
}

stop_game() {
  kill "$game"
  wait "$game" || true
  unset 'started[-1]'
}

# log_ms PATTERN: the time of the game's first log line that holds PATTERN, in milliseconds since the epoch.
log_ms() {
  local line stamp
  line=$(wait_for_line "$work/game.log" "$1")
  stamp=${line#[}
  date -d "${stamp%%]*}" +%s%3N
}

# Prints the milliseconds from the game's start to the first frame on screen with the menu signed in, configured and
# out from under its cover, and the same less the waits on its way that the game makes on purpose.
menu_ms() {
  local settled signed_in prescribed=$kBootMs
  settled=$(log_ms "$kSettledLine")
  signed_in=$(log_ms "$kSignedInLine")
  # The two come in one frame when the sign-in is the later.
  if ((signed_in < settled)); then ((prescribed += kCoverFadeMs)); else ((prescribed += kConfigurationDelayMs)); fi
  echo "$((settled - game_started_ms)) $((settled - game_started_ms - prescribed))"
}

# megabytes FIELD...: the sum of those fields of the game's memory.
megabytes() {
  local fields=" $* "
  awk -v fields="$fields" 'index(fields, " " substr($1, 1, length($1) - 1) " ") { kb += $2 } END { printf "%.1f", kb / 1024 }' \
    "/proc/$game/smaps_rollup"
}
private_mb() { megabytes Private_Clean Private_Dirty; }

# The game's processor time so far, in the kernel too, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# cpu_percent TICKS MS: the share of one core that the game has used since it had used TICKS, at MS since the epoch.
cpu_percent() {
  awk -v used=$(($(cpu_ticks) - $1)) -v hz="$(getconf CLK_TCK)" -v ms=$(($(date +%s%3N) - $2)) \
    'BEGIN { printf "%.1f", 100 * used / hz / (ms / 1000) }'
}

tap() { xdotool mousemove $1 click 1; }

# colour_at 'X Y': sets `red`, `green` and `blue` to those of that pixel of the screen.
colour_at() {
  local colour
  colour=$(import -window root -crop "1x1+${1/ /+}" -depth 8 txt:- | tail -1)
  red=0 green=0 blue=0
  [[ $colour =~ \(([0-9]+),([0-9]+),([0-9]+) ]] || return 0
  red=${BASH_REMATCH[1]} green=${BASH_REMATCH[2]} blue=${BASH_REMATCH[3]}
}

# Closes the advert that some launches show soon after the menu.
close_advert() {
  local end=$(($(date +%s) + kAdvertSeconds))
  while (($(date +%s) < end)); do
    colour_at "$kAdvertSky"
    if ((blue > 220 && red < 140)); then
      sleep 1  # It slides in.
      tap "$kCloseAdvert"
      return
    fi
    sleep 0.5
  done
}

is_players_turn() {
  colour_at "$kCheckOrCall"
  ((green >= 120 && red <= 120))
}

# Taps check or call whenever the player's turn shows them (the button is green), until that many seconds are over.
play_until() {
  local end=$(($(date +%s) + $1))
  while (($(date +%s) < end)); do
    ! is_players_turn || tap "$kCheckOrCall"
    sleep 1
  done
}

# least A B: the lesser of two sizes, where A may be empty.
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }'; }

# Plays for a window, and prints the least of the private sizes read meanwhile, once a second, and the least of the
# anonymous ones.
least_while_playing() {
  local private='' anonymous='' end=$(($(date +%s) + kWindowSeconds))
  while (($(date +%s) < end)); do
    ! is_players_turn || tap "$kCheckOrCall"
    private=$(least "$private" "$(private_mb)")
    anonymous=$(least "$anonymous" "$(megabytes Anonymous)")
    sleep 1
  done
  echo "$private $anonymous"
}

# growth FIRST LAST FIELD: how much that field of two windows' readings grew.
growth() { awk -v a="$1" -v b="$2" -v field="$3" 'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.1f", y[field] - x[field] }'; }

# Waits for the player's turn, lets it run out and prints the share of a core that the game used meanwhile. It comes
# before the minutes of play, as a player who loses his stack in them gets no more turns.
waiting_cpu_percent() {
  local attempt ticks since
  for ((attempt = 0; attempt < 240; attempt++)); do
    ! is_players_turn || break
    sleep 0.5
  done
  ((attempt < 240)) || {
    echo "The player's turn did not come" >&2
    return 1
  }
  ticks=$(cpu_ticks) since=$(date +%s%3N)
  sleep "$kWaitingSeconds"
  cpu_percent "$ticks" "$since"
}

median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

install_packages
start_display
start_services

# The first start answers the consent form, which is then on record.
start_game
menu_ms >/dev/null
sleep 2
tap "$kAllowAdverts"
sleep 1
stop_game

for ((i = 0; i < kStarts; i++)); do
  start_game
  menu_ms
  stop_game
done >"$work/starts"
echo "start_to_menu_ms $(cut -d' ' -f2 "$work/starts" | median)"
echo "start_to_menu_whole_ms $(cut -d' ' -f1 "$work/starts" | median)"

start_game
menu_ms >/dev/null
close_advert
sleep "$kSettleSeconds"
echo "client_pss_mb $(megabytes Pss)"
echo "client_private_mb $(private_mb)"
echo "client_anonymous_mb $(megabytes Anonymous)"

tap "$kPlayOffline"
sleep 2
tap "$kPlay"
waiting=$(waiting_cpu_percent)
echo "waiting_table_cpu_percent $waiting"
play_until $((kFirstMinute - kWindowSeconds))
first=$(least_while_playing)
echo "table_private_mb ${first% *}"
ticks=$(cpu_ticks) since=$(date +%s%3N)
for ((elapsed = kFirstMinute; elapsed < seconds_at_table; elapsed += kWindowSeconds)); do
  last=$(least_while_playing)
  echo "$((elapsed + kWindowSeconds)) s at the table, the least in the last $kWindowSeconds s:" \
    "${last% *} MB private, ${last#* } MB anonymous" >&2
  ((elapsed + kWindowSeconds != kFirstMinute + kPlayingSeconds)) ||
    echo "table_cpu_percent $(cpu_percent "$ticks" "$since")"
done
echo "client_table_growth_mb $(growth "$first" "$last" 1)"
echo "client_table_anonymous_growth_mb $(growth "$first" "$last" 2)"
[[ -z ${POKER_BENCH_PICTURE:-} ]] || import -window root "$POKER_BENCH_PICTURE"
