#!/usr/bin/env bash
# The cost of playing media, in two measures.
#
# CPU time (user + system, of the process and its children) of playing a 640x480 MPEG-1 clip of
# about 10 s at 25 fps with MP2 sound to its end:
#   - gst-launch-1.0 playbin: the floor, demuxing and decoding, the pictures converted to BGRx
#     (the 32-bit format a Qt painter draws) by "videoconvert ! video/x-raw,format=BGRx" in a bin
#     in front of the video sink, both sinks fakesink sync=true, so it runs at the clip's pace;
#   - orvessa --offscreen: a page holding a 640x480 video object that starts with its page and
#     whose finish script quits the player.
# Latency from a play command to the sound's start script: the page's show script plays a short
# WAV with 10("name","").54. The script language has no millisecond clock, so the two moments are
# the modification times of two files, written by the show script just before the command and by
# the start script (command 41); the file system stamps them with the kernel's coarse clock, in
# steps of one timer tick (4 ms on Debian).
#
# Usage: bench/media_bench.sh [BUILD_DIR] [RUNS]   (default build/dev, 5 runs)
set -euo pipefail
build=${1:-build/dev}
runs=${2:-5}
orvessa=$build/src/app/orvessa
pack=$build/tools/pack/orvessa-pack
for file in "$orvessa" "$pack"; do
  [[ -x $file ]] || { echo "missing $file: build the targets orvessa and orvessa-pack" >&2; exit 1; }
done
command -v gst-launch-1.0 >/dev/null || { echo "gst-launch-1.0 is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The player's drive C: and data folder live in the scratch folder, so the runs leave nothing.
export XDG_DATA_HOME=$work/data ORVESSA_DRIVE_C=$work/c QT_QPA_PLATFORM=offscreen

# The clip. gst-libav's MPEG-1 encoder refuses every frame rate in GStreamer 1.22, so the video
# is mjpegtools' (mpeg2enc format=0: MPEG-1).
echo "encoding the clip..." >&2
gst-launch-1.0 -q -e \
  videotestsrc num-buffers=250 pattern=smpte horizontal-speed=4 \
  ! video/x-raw,width=640,height=480,framerate=25/1 ! videoconvert ! mpeg2enc format=0 \
  ! mpegvideoparse ! mpegpsmux name=mux ! filesink location="$work/clip.mpg" \
  audiotestsrc num-buffers=430 samplesperbuffer=1024 ! audio/x-raw,rate=44100,channels=2 \
  ! audioconvert ! avenc_mp2 ! mpegaudioparse ! mux. >/dev/null
# A sound of 0.3 s for the latency.
gst-launch-1.0 -q audiotestsrc num-buffers=3 samplesperbuffer=800 \
  ! audio/x-raw,format=S16LE,rate=8000,channels=1 ! wavenc \
  ! filesink location="$work/chime.wav" >/dev/null

# A presentation of one 640x480 page, described as orvessa-pack's JSON: the page's show script,
# then its objects. Written and packed beside the media, which it names on drive D: (the
# presentation's folder).
pack_presentation() {
  local name=$1 show_script=$2 objects=$3
  cat > "$work/$name.json" <<EOF
{
  "application": {
    "title": "Media bench", "hint_pause": 500, "display_mode_switches": [0, 0],
    "display_mode": "",
    "options": {
      "cursor_shadow_off": false, "screen_saver_off": false, "swap_mouse_buttons": false,
      "menu_fade_off": false, "extract_all": false, "hints_follow_mouse": false,
      "hint_color": "FFFFE1", "hint_text_color": "000000", "run_without_flash": true,
      "hint_hide_pause": 2500
    }
  },
  "pages": [{
    "name": "Main", "caption": "Main", "client_width": 640, "client_height": 480,
    "opacity": 255, "background_lightness": 0, "background_gaussian_blur": 0,
    "background_contrast": 0, "background_saturation": 0, "background_sharpening": 0,
    "background_sponge": 0, "cursor": 0,
    "window": {
      "right_to_left": false, "position": 0, "system_menu": true, "minimize_box": true,
      "maximize_box": false, "help_box": false, "sizeable": false, "stay_on_top": false,
      "border_line": false, "no_snap": false, "frame": 0, "horizontal_scroll_bar": false,
      "vertical_scroll_bar": false, "opacity_on": false, "smooth_stretch": false,
      "gray_scale": false, "flip_horizontal": false, "emboss": false, "invert": false,
      "flip_vertical": false, "background_transparent": false, "background_style": 0,
      "background_transparent_color": "000000", "color_keying": false, "key_color": "000000",
      "double_buffered": true, "starts_hidden": false, "transition": 0, "transition_duration": 0,
      "page_color": "000000"
    },
    "transition_options": {"direction": 0, "first_option": false, "second_option": false},
    "transition_style": 0, "transition_sub_style": 0, "transition_block_width": 0,
    "transition_block_height": 0, "transition_mask": "",
    "ShowScript": [$show_script],
    "objects": [$objects]
  }],
  "appended_payload": "0"
}
EOF
  "$pack" "$work/$name.json" -o "$work/$name.exe" >/dev/null
}

pack_presentation video '' '{
  "kind": "video", "name": "clip",
  "switches": {"visible": true, "Loop": false, "PlayWithPageStart": true, "Volume": 0},
  "properties": {
    "left": 0, "top": 0, "width": 640, "height": 480, "DelayBetweenLoops": 0, "Speed": 100,
    "Path": "D:\\clip.mpg", "evntStart": [], "evntFinish": ["#finished=1", "9"]
  }}'
# The player's own start and end, to tell them from the playing.
pack_presentation empty '"9"' ''
chime='{
  "kind": "sound", "name": "chime",
  "switches": {"Loop": false, "PlayWithPageStart": false, "volume": 9999},
  "properties": {
    "DelayBetweenLoops": 0, "NumberOfLoops": 0, "FileName": "D:\\chime.wav",
    "evntStart": ["41(\"D:\\started.txt\",\"1\")"], "evntFinish": ["9"]
  }}'
play='"41(\"D:\\played.txt\",\"1\")", "10(\"chime\",\"\").54"'
# The first play, from the show script: it also pays for loading the media back end.
pack_presentation latency "$play" "$chime"
# A play once the player has settled, from a timer a second after the show.
pack_presentation latency_later '' "$chime"', {
  "kind": "timer", "name": "later", "switches": {"enabled": true},
  "properties": {"interval": 1000, "NumberOfLoops": 0,
                 "evntTimer": ['"$play"', "10(\"later\",\"\").3(0)"]}}'

# Runs the command, its output into $work/out, and prints its CPU seconds (user + system of
# the command and its children, from the shell's `times`). A failing command ends the bench.
cpu_seconds() {
  ( "$@" > "$work/out" 2>&1 || { echo "failed: $*" >&2; cat "$work/out" >&2; exit 1; }; times ) |
    awk 'END { split($1, u, /[ms]/); split($2, s, /[ms]/)
               printf "%.3f\n", u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}

# "MEDIAN MIN MAX" of the numbers on stdin.
stats() {
  sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f %.3f %.3f\n", m, v[1], v[NR] }'
}

player_run() {
  timeout 60 "$orvessa" --offscreen --quit-after 30000 --print-vars "$@"
}

for run in $(seq "$runs"); do
  echo "run $run of $runs..." >&2
  cpu_seconds gst-launch-1.0 playbin uri="file://$work/clip.mpg" \
    audio-sink="fakesink sync=true" \
    video-sink="videoconvert ! video/x-raw,format=BGRx ! fakesink sync=true" >> "$work/gst"
  grep -q "Got EOS" "$work/out" || { echo "gst-launch-1.0 did not reach the end" >&2; exit 1; }

  cpu_seconds player_run "$work/video.exe" >> "$work/player"
  grep -q "^#finished=1" "$work/out" || {
    echo "the player's video did not finish:" >&2; cat "$work/out" >&2; exit 1; }

  cpu_seconds player_run "$work/empty.exe" >> "$work/empty"

  for kind in latency latency_later; do
    rm -f "$work/played.txt" "$work/started.txt"
    player_run "$work/$kind.exe" > "$work/out" 2>&1
    [[ -e $work/started.txt ]] || {
      echo "the sound's start script did not run:" >&2; cat "$work/out" >&2; exit 1; }
    stat -c %.9Y "$work/played.txt" "$work/started.txt" |
      awk 'NR == 1 { played = $1 } NR == 2 { printf "%.1f\n", ($1 - played) * 1000 }' \
      >> "$work/$kind"
  done
done

read -r gst_median gst_min gst_max < <(stats < "$work/gst")
read -r player_median player_min player_max < <(stats < "$work/player")
read -r empty_median empty_min empty_max < <(stats < "$work/empty")
read -r latency_median latency_min latency_max < <(stats < "$work/latency")
read -r later_median later_min later_max < <(stats < "$work/latency_later")
echo "CPU seconds to play a 640x480 MPEG-1 clip of 10 s, median of $runs runs (min - max):"
echo "  gst-launch-1.0 playbin to BGRx: $gst_median ($gst_min - $gst_max)"
echo "  orvessa video object:           $player_median ($player_min - $player_max)"
awk -v p="$player_median" -v g="$gst_median" 'BEGIN { printf "  player / gst-launch:            %.2f\n", p / g }'
echo "  orvessa start and end alone:    $empty_median ($empty_min - $empty_max)"
awk -v p="$player_median" -v e="$empty_median" -v g="$gst_median" \
  'BEGIN { printf "  playing alone / gst-launch:     %.2f\n", (p - e) / g }'
echo "play command to start script, median of $runs runs (min - max):"
printf "  first play, in the show script: %.1f ms (%.1f - %.1f)\n" \
  "$latency_median" "$latency_min" "$latency_max"
printf "  a play a second later:          %.1f ms (%.1f - %.1f)\n" \
  "$later_median" "$later_min" "$later_max"
