#!/usr/bin/env bash
# The local-network messaging, in two measures.
#
# File transfer: a 1 GiB file sent by one player (command 114) to another on the loopback
# address, from the sender's start until the receiver's file script has run, side by side with
# socat moving the same bytes into a file in the same run (its listener started first, the time
# taken from the sender's start until both have ended). Wall time, best of RUNS.
# Round trip: a driver sends a text line to a player whose message script sends it back
# (command 113) to the driver's own listener; 300 round trips, median and 99th percentile.
#
# Usage: bench/lan_bench.sh [BUILD_DIR] [RUNS]   (default build/dev, 3 runs; needs socat)
set -euo pipefail
build=${1:-build/dev}
runs=${2:-3}
orvessa=$build/src/app/orvessa
pack=$build/tools/pack/orvessa-pack
for file in "$orvessa" "$pack"; do
  [[ -x $file ]] || { echo "missing $file: build the targets orvessa and orvessa-pack" >&2; exit 1; }
done
command -v socat >/dev/null || { echo "socat is not installed" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME=$work/data ORVESSA_DRIVE_C=$work/c QT_QPA_PLATFORM=offscreen
mkdir -p "$work/c"

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
now() { date +%s.%N; }

# project NAME MESSAGE_SCRIPT FILE_SCRIPT: the demo's first page alone, without objects or
# embedded files, and these receive scripts.
"$orvessa" --dump "$build/examples/demo/demo.exe" >"$work/demo.json"
project() {
  python3 - "$work/demo.json" "$work/$1.json" "$2" "$3" <<'PY'
import json, sys
source, path, message, received = sys.argv[1:]
project = json.load(open(source))
page = project["pages"][0]
page["objects"] = []
for script in ("ShowScript", "CloseScript"):
    page[script] = []
project["pages"] = [page]
project["markers"] = []
project["resources"] = []
project.pop("appended_payload", None)
project["application"]["LanMessageScript"] = message.split("\n")
project["application"]["LanFileScript"] = received.split("\n")
json.dump(project, open(path, "w"))
PY
  "$pack" "$work/$1.json" -o "$work/$1.exe" >/dev/null
}

wait_for() { for _ in $(seq 1 3000); do [[ -e $1 ]] && return 0; sleep 0.01; done; echo "timed out: $1" >&2; exit 1; }

echo "writing 1 GiB..." >&2
head -c $((1 << 30)) /dev/urandom >"$work/c/big.bin"

project receiver '' '41("C:\\done.txt","1")'
project sender '' ''

best_player=999999
best_socat=999999
for run in $(seq 1 "$runs"); do
  port=$(free_port)
  rm -f "$work/c/done.txt" "$work/c/ready.txt"
  "$orvessa" --offscreen --exec "110($port)
111(\"\")
41(\"C:\\ready.txt\",\"1\")" "$work/receiver.exe" &
  pids+=($!)
  receiver=$!
  wait_for "$work/c/ready.txt"
  start=$(now)
  "$orvessa" --offscreen --quit-after 120000 --exec "109(\"127.0.0.1\")
110($port)
114(\"C:\\big.bin\")" "$work/sender.exe" &
  sender=$!
  pids+=($sender)
  wait_for "$work/c/done.txt"
  took=$(echo "$(now) - $start" | bc)
  kill "$sender" "$receiver" 2>/dev/null || true
  wait "$sender" "$receiver" 2>/dev/null || true

  port=$(free_port)
  socat -u "TCP-LISTEN:$port,reuseaddr" "OPEN:$work/socat.out,creat,trunc" &
  listener=$!
  pids+=($listener)
  sleep 0.2
  start=$(now)
  socat -u "FILE:$work/c/big.bin" "TCP:127.0.0.1:$port"
  wait "$listener"
  socat_took=$(echo "$(now) - $start" | bc)
  rm -f "$work/socat.out"
  echo "run $run: players ${took} s, socat ${socat_took} s" >&2
  best_player=$(echo "if ($took < $best_player) $took else $best_player" | bc)
  best_socat=$(echo "if ($socat_took < $best_socat) $socat_took else $best_socat" | bc)
done
echo "1 GiB over loopback, best of $runs: players $best_player s, socat $best_socat s," \
  "players at $(echo "scale=2; $best_socat / $best_player" | bc)x socat's speed"
rm -f "$work/c/big.bin"

# The round trip: the player listens on one port and sends every line back to the driver's.
port=$(free_port)
back=$(free_port)
project echo '113($_str)' ''
"$orvessa" --offscreen --exec "109(\"127.0.0.1\")
110($port)
111(\"\")
110($back)
41(\"C:\\echo.txt\",\"1\")" "$work/echo.exe" &
pids+=($!)
wait_for "$work/c/echo.txt"
python3 - "$port" "$back" <<'PY'
import socket, statistics, sys, time
port, back = int(sys.argv[1]), int(sys.argv[2])
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", back))
listener.listen(16)
samples = []
for k in range(330):
    start = time.perf_counter()
    with socket.create_connection(("127.0.0.1", port)) as out:
        out.sendall(b"ping %d\r\n" % k)
    connection, _ = listener.accept()
    with connection:
        data = b""
        while not data.endswith(b"\n"):
            chunk = connection.recv(4096)
            if not chunk:
                break
            data += chunk
    took = (time.perf_counter() - start) * 1000
    if k >= 30:
        samples.append(took)
samples.sort()
print("text round trip driver -> player -> driver, %d trips: median %.2f ms, p99 %.2f ms"
      % (len(samples), statistics.median(samples), samples[int(0.99 * (len(samples) - 1))]))
PY
