# Helpers of the start-up benchmarks, sourced by them.

# Runs the command until it reports its first paint, then stops it; prints the milliseconds.
# A program that never reports one is stopped after 30 s.
first_paint_ms() {
  local start line
  start=$(date +%s%N)
  coproc RUN { exec timeout 30 "$@" 2>&1 >/dev/null; }
  local pid=$RUN_PID
  while IFS= read -r line <&"${RUN[0]}"; do
    if [[ $line == *"first paint"* ]]; then
      local end
      end=$(date +%s%N)
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      awk -v ns=$((end - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
      return 0
    fi
  done
  wait "$pid" 2>/dev/null || true
  echo "$1 ended without reporting a first paint" >&2
  return 1
}

# "MEDIAN MIN MAX" of the numbers on stdin.
stats() {
  sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}
