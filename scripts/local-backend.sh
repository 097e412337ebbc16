# Shares one poker-services between the games that scripts/run starts on this machine: the first starts it and the
# last stops it. One that was already there, from scripts/serve, is used and left running. Sourced, not run.

SERVICES_DIR=${POKER_SERVICES_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/poker-services}
SERVICES_PORT=${POKER_SERVICES_PORT:-8470}
RUN_STATE=$SERVICES_DIR/run-$SERVICES_PORT

# Sets POKER_HOSTING_TOKEN, unless it is set, to this machine's own: made once, and readable by its owner alone.
use_local_hosting_token() {
  [[ -z ${POKER_HOSTING_TOKEN:-} ]] || return 0
  local file=$SERVICES_DIR/hosting-token draft
  if [[ ! -f $file ]]; then
    mkdir -p -m 700 "$SERVICES_DIR"
    draft=$(mktemp "$file.XXXXXX")
    cat /proc/sys/kernel/random/uuid >"$draft"
    # A link is never made over a file, so games that start together agree on one token.
    ln "$draft" "$file" 2>/dev/null || true
    rm "$draft"
  fi
  POKER_HOSTING_TOKEN=$(<"$file")
  export POKER_HOSTING_TOKEN
}

# services_answer URL
services_answer() {
  local address=${1#http://} answer
  answer=$(timeout 2 bash -c 'exec 3<>"/dev/tcp/$0/$1" && printf "GET / HTTP/1.0\r\n\r\n" >&3 && cat <&3' \
    "${address%:*}" "${address##*:}" 2>/dev/null) || return 1
  [[ $answer == *'"poker-services"'* ]]
}

# The address that the running service announced, or else the one where a service would be.
services_url() {
  local port
  port=$(sed -n 's/^Listening on .*://p' "$RUN_STATE/log" 2>/dev/null) || true
  echo "http://127.0.0.1:${port:-$SERVICES_PORT}"
}

# start_services PROGRAM
start_services() {
  # In a session of its own, so that Ctrl-C in this terminal does not end it for the other players.
  setsid "$1" </dev/null >"$RUN_STATE/log" 2>&1 {turn}>&- {playing}>&- &
  local pid=$! attempt
  echo "$pid" >"$RUN_STATE/pid"
  for ((attempt = 0; attempt < 200; attempt++)); do
    kill -0 "$pid" 2>/dev/null || break
    grep -qs '^Listening' "$RUN_STATE/log" && services_answer "$(services_url)" && return 0
    sleep 0.05
  done
  cat "$RUN_STATE/log" >&2
  echo "The local services did not start. POKER_SERVICES_PORT chooses another port." >&2
  return 1
}

leave_local_backend() {
  flock "$turn"
  flock --unlock "$playing"
  flock --nonblock "$playing" && [[ -f $RUN_STATE/pid ]] || return 0

  local pid
  pid=$(<"$RUN_STATE/pid")
  if [[ $(cat "/proc/$pid/comm" 2>/dev/null) == poker-services ]]; then
    kill "$pid"
    # Its port is free when this returns, for a game that is started right away.
    timeout 10 tail --pid="$pid" --sleep-interval=0.05 -f /dev/null || true
  fi
  rm -f "$RUN_STATE/pid"
}

# join_local_backend PROGRAM: sets POKER_BACKEND_URL and the token, and leaves again when this shell exits.
# Every game holds the lock `playing` shared; `turn` lets one at a time start or stop the service.
join_local_backend() {
  mkdir -p -m 700 "$SERVICES_DIR" "$RUN_STATE"
  use_local_hosting_token
  exec {turn}>"$RUN_STATE/turn.lock" {playing}>"$RUN_STATE/playing.lock"
  flock "$turn"
  flock --shared "$playing"
  trap leave_local_backend EXIT
  services_answer "$(services_url)" || start_services "$1"
  POKER_BACKEND_URL=$(services_url)
  export POKER_BACKEND_URL
  flock --unlock "$turn"
}

# play BUILD: plays the game of that build folder, on the local backend unless POKER_BACKEND_URL names another. A game
# that fails ends the shell with its status; either way the shell, on its way out, stops a backend that no other game
# uses.
play() {
  [[ -n ${POKER_BACKEND_URL:-} ]] || join_local_backend "$1/poker-services"
  "$1/poker"
}
