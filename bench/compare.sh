#!/usr/bin/env bash
# Side-by-side timing of stillweave-cli and its peers (ffmpeg; for Motion JPEG
# also OpenCV's VideoWriter through its FFmpeg and its own MJPEG back end)
# making the same movie from the same bitmaps, with the I/O floor (cat of the
# inputs into one new file, flushed to the disk as Stillweave flushes every
# movie before it takes its name; ffmpeg and OpenCV do not flush).
#
# usage: bench/compare.sh [STILLWEAVE-CLI]
#   STILLWEAVE-CLI  defaults to build/src/cli/stillweave-cli beside this folder
#   RUNS=n          timed runs of each tool per case after one warm-up (5)
#   SIZES="..."     which input sets to use: 480 and/or 1080 (both), stills (100 camera-sized
#                   6000x4000 JPEGs, only for the fit1080 case; not run unless asked)
#   CASES="..."     which cases (startup rgb24 websafe mjpeg mjpeg-defaults rle8 zmbv optimal
#                   optimal-fs mp4 gif; startup is --version against ffmpeg -version; fit1080
#                   with SIZES=stills; deflicker, not run unless asked: --deflicker against
#                   ffmpeg's deflicker filter, both with a window of 15 frames; stamp, not run
#                   unless asked: --stamp frame against ffmpeg's drawtext with the same font,
#                   height (5% of the frame), outline and corner)
#   OPENCV=0        leave OpenCV out (it needs Debian's python3-opencv)
#   MAGICK=1        ImageMagick's convert -layers optimize as a peer for gif (sets Debian's
#                   ImageMagick policy can hold: not the 300-frame one)
#   BEFORE=path     another stillweave-cli (an older build) as one more peer
#
# Prints one Markdown table. Inputs and outputs live in a temporary folder
# under $TMPDIR (or /tmp) that is removed at the end.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/src/cli/stillweave-cli}
runs=${RUNS:-5}
sizes=${SIZES:-"480 1080"}
cases=${CASES:-"startup rgb24 websafe mjpeg mjpeg-defaults rle8 zmbv optimal optimal-fs mp4 gif"}
opencv=${OPENCV:-1}
magick=${MAGICK:-0}
before=${BEFORE:-}
[[ -x $cli ]] || { echo "compare.sh: no stillweave-cli at $cli" >&2; exit 2; }
[[ -z $before || -x $before ]] || { echo "compare.sh: no stillweave-cli at $before" >&2; exit 2; }
for tool in ffmpeg ffprobe /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "compare.sh: $tool is missing" >&2; exit 2; }
done
if ((opencv)) && ! /usr/bin/python3 -c 'import cv2' 2>/dev/null; then
    echo "compare.sh: OpenCV is missing (python3-opencv); OPENCV=0 leaves it out" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/stillweave-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT

# --- inputs ------------------------------------------------------------------

# 300 frames of 640x480 from testsrc2, 100 frames of 1920x1080 from mandelbrot.
make_inputs() {
    local size=$1 dir=$work/in$1
    mkdir -p "$dir"
    case $size in
        480) ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=640x480:rate=25 \
                 -frames:v 300 -pix_fmt bgr24 "$dir/f%04d.bmp" ;;
        1080) ffmpeg -v error -nostdin -f lavfi -i mandelbrot=size=1920x1080:rate=25 \
                 -frames:v 100 -pix_fmt bgr24 "$dir/f%04d.bmp" ;;
        stills) ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=6000x4000:rate=25 \
                 -frames:v 100 -q:v 3 "$dir/f%04d.jpg" ;;
        *) echo "compare.sh: unknown size $size" >&2; exit 2 ;;
    esac
    # The first 60 frames again, to show that memory does not grow with the count.
    mkdir -p "$work/few$size"
    local n
    local ext
    ext=$(input_ext "$size")
    for n in $(seq -f %04g 1 60); do ln -s "$dir/f$n.$ext" "$work/few$size/f$n.$ext"; done
}

# The websafe palette as Stillweave writes it, as a 16x16 image for paletteuse.
make_palette_image() {
    mkdir -p "$work/one"
    ln -s "$work/in$1/f0001.bmp" "$work/one/f0001.bmp"
    "$cli" --dir "$work/one" --bpp 8 --palette websafe --codec "DIB " "$work/one.avi"
    "$here/compare/palette-png.sh" "$work/one.avi" "$work/websafe.png"
}

# --- commands per case ---------------------------------------------------------

sw_args() {  # case -> stillweave-cli options
    case $1 in
        rgb24) echo "--bpp 24 --codec DIB" ;;
        websafe) echo "--bpp 8 --palette websafe --codec DIB" ;;
        mjpeg | mjpeg-defaults) echo "--bpp 24 --codec MJPG" ;;
        rle8) echo "--bpp 8 --palette websafe --codec MRLE" ;;
        zmbv) echo "--bpp 8 --palette websafe --codec ZMBV" ;;
        optimal) echo "--bpp 8 --palette optimal --dither none --codec DIB" ;;
        optimal-fs) echo "--bpp 8 --palette optimal --dither fs --codec DIB" ;;
        fit1080) echo "--bpp 24 --size 1080p --fit stretch --codec DIB" ;;
        # The output's extension picks the container: H.264 at CRF 23 (preset
        # medium); GIF with the optimal palette, no dithering.
        mp4) echo "--codec h264" ;;
        gif) echo "--palette optimal --dither none" ;;
        deflicker) echo "--bpp 24 --deflicker --codec DIB" ;;
        stamp) echo "--bpp 24 --stamp frame --codec DIB" ;;
    esac
}

# The movie's extension for a case.
out_ext() { case $1 in mp4) echo mp4 ;; gif) echo gif ;; *) echo avi ;; esac; }

# Camera stills are JPEGs; the other sets bitmaps.
input_ext() { case $1 in stills) echo jpg ;; *) echo bmp ;; esac; }

# The peers a case is compared with, one row each.
peers() {  # case
    if [[ -n $before ]]; then echo before; fi
    case $1 in
        rgb24 | websafe | mjpeg | optimal* | fit1080 | mp4 | deflicker | stamp) echo ffmpeg ;;
        # ImageMagick holds every frame at 16 bits a channel: Debian's policy
        # limits (256 MiB memory, 1 GiB disk) hold about 240 frames of 640x480,
        # so MAGICK=1 fails on the 300-frame set ("cache resources exhausted");
        # the README's ImageMagick figures come from its first 60 frames.
        gif) echo ffmpeg; if ((magick)); then echo magick; fi ;;
        mjpeg-defaults)
            echo ffmpeg
            if ((opencv)); then echo opencv-ffmpeg opencv-mjpeg; fi ;;
    esac
}

run_tool() {  # tool case input-dir output
    local tool=$1
    shift
    case $tool in
        stillweave) run_stillweave "$cli" "$@" ;;
        before) run_stillweave "$before" "$@" ;;
        ffmpeg) run_ffmpeg "$@" ;;
        magick) run_magick "$@" ;;
        opencv-*) "${measured[@]}" "$here/compare/opencv-mjpeg.py" "${tool#opencv-}" "$2" "$3" ;;
    esac
}

run_stillweave() {  # program case input-dir output
    local -a args
    read -ra args <<<"$(sw_args "$2")"
    # "DIB " has a trailing blank that word splitting loses.
    [[ ${args[-1]} == DIB ]] && args[-1]="DIB "
    "${measured[@]}" "$1" --dir "$3" --ms 40 "${args[@]}" "$4"
}

# Stillweave's 4:2:0 frames: BT.709 from 720 rows on (the 1080 sets), BT.601
# below, limited range, each chroma sample the mean of its 2x2 block (libswscale's
# area filter with exact rounding: the same bytes), tagged so, square pixels.
# ffmpeg's default would be BT.601 with bicubic chroma, untagged.
yuv_as_stillweave() {  # input-dir
    local matrix=bt601 tag=smpte170m
    [[ $1 == *1080 ]] && matrix=bt709 tag=bt709
    echo "-vf scale=out_color_matrix=$matrix:out_range=tv:flags=area+accurate_rnd,setsar=1" \
         "-pix_fmt yuv420p -color_primaries $tag -color_trc $tag -colorspace $tag -color_range tv"
}

run_ffmpeg() {  # case input-dir output
    local ext=bmp
    [[ $1 == fit1080 ]] && ext=jpg
    local -a head=("${measured[@]}" ffmpeg -v error -nostdin -framerate 25 -i "$2/f%04d.$ext")
    case $1 in
        rgb24) "${head[@]}" -c:v rawvideo -pix_fmt bgr24 "$3" ;;
        # Its arithmetic mean over 15 frames, as Stillweave's window.
        deflicker) "${head[@]}" -vf deflicker=size=15:mode=am -c:v rawvideo -pix_fmt bgr24 "$3" ;;
        fit1080) "${head[@]}" -vf scale=1920:1080:flags=lanczos -c:v rawvideo -pix_fmt bgr24 "$3" ;;
        # The frame's number in white, a black outline, bottom right at a margin of 2%.
        stamp) "${head[@]}" -vf "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf:\
text=%{frame_num}:start_number=1:fontsize=h*0.05:fontcolor=white:borderw=4:bordercolor=black:\
x=w-tw-h*0.02:y=h-th-h*0.02" -c:v rawvideo -pix_fmt bgr24 "$3" ;;
        websafe) "${head[@]}" -i "$work/websafe.png" -lavfi paletteuse=dither=none \
                     -c:v rawvideo -pix_fmt pal8 "$3" ;;
        # Stillweave's Motion JPEG default: a fixed quantiser of 3, 4:2:0.
        mjpeg) "${head[@]}" -c:v mjpeg -q:v 3 -pix_fmt yuvj420p "$3" ;;
        # ffmpeg's own defaults: its rate control and 4:4:4 from BGR input.
        mjpeg-defaults) "${head[@]}" -c:v mjpeg "$3" ;;
        optimal) run_ffmpeg_two_passes "$2" "$3" none ;;
        optimal-fs) run_ffmpeg_two_passes "$2" "$3" floyd_steinberg ;;
        # The same frames as Stillweave's (yuv_as_stillweave), so both encoders do the same work.
        mp4) local -a yuv
             read -ra yuv <<<"$(yuv_as_stillweave "$2")"
             "${head[@]}" "${yuv[@]}" -c:v libx264 -preset medium -crf 23 -profile:v high \
                 -movflags +faststart "$3" ;;
        gif) "${measured[@]}" bash -c 'ffmpeg -v error -nostdin -y -framerate 25 -i "$1/f%04d.bmp" \
                     -vf palettegen=max_colors=256 "$3" &&
                 ffmpeg -v error -nostdin -framerate 25 -i "$1/f%04d.bmp" -i "$3" \
                     -lavfi paletteuse=dither=none "$2"' _ "$2" "$3" "$work/gif-palette.png" ;;
    esac
}

# ImageMagick's frame-difference GIF: every picture read, then optimised.
run_magick() {  # case input-dir output
    "${measured[@]}" convert -delay 4 -loop 0 "$2"/f*.bmp -layers optimize "$3"
}

# ffmpeg's optimal palette: palettegen (256 colours) over every frame, then
# paletteuse with the same dithering as Stillweave's case; both passes timed.
run_ffmpeg_two_passes() {  # input-dir output dither
    "${measured[@]}" bash -c 'ffmpeg -v error -nostdin -y -framerate 25 -i "$1/f%04d.bmp" \
            -vf palettegen=max_colors=256 "$3" &&
        ffmpeg -v error -nostdin -framerate 25 -i "$1/f%04d.bmp" -i "$3" \
            -lavfi "paletteuse=dither=$4" -c:v rawvideo -pix_fmt pal8 "$2"' \
        _ "$1" "$2" "$work/optimal-palette.png" "$3"
}

run_floor() {  # input-dir output
    "${measured[@]}" sh -c 'cat "$1"/f* >"$2" && sync "$2"' floor "$1" "$2"
}

# --- measuring -----------------------------------------------------------------

# The run_ functions put this before the program they time: it records the
# peak resident memory in kilobytes.
measured=(/usr/bin/time -f %M -o "$work/peak")

# Runs one command with a fresh output; appends "milliseconds kilobytes" to
# the tally file. Deleting the old output happens before the clock starts.
timed() {  # tally output command...
    local tally=$1 output=$2
    shift 2
    rm -f "$output"
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $(tail -n 1 "$work/peak")" >>"$tally"
}

median() {  # column file
    sort -n -k "$1" "$2" | awk -v c="$1" '{ v[NR] = $c }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

maximum() { sort -n -k "$1" "$2" | tail -n 1 | awk -v c="$1" '{ print $c }'; }

psnr() {  # movie input-dir -> average PSNR in dB over RGB ("–" for resized frames)
    [[ -f $2/f0001.bmp ]] || { echo "–"; return; }
    ffmpeg -nostdin -i "$1" -framerate 25 -i "$2/f%04d.bmp" \
        -lavfi '[0:v]format=rgb24[a];[1:v]format=rgb24[b];[a][b]psnr' -f null - 2>&1 |
        sed -n 's/.*PSNR.* average:\([0-9.inf]*\).*/\1/p' | tail -n 1 |
        awk '{ if ($1 == "inf") print "lossless"; else printf "%.2f", $1 }'
}

mib() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }
div() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
fps() { awk -v n="$1" -v ms="$2" 'BEGIN { printf "%.0f", n * 1000 / ms }'; }
seconds() { awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }'; }
peak() { div "$(maximum 2 "$1")" 1024; }  # tally -> MiB

# One case at one size: a warm-up round, then RUNS rounds of Stillweave, each
# peer and the floor in turn; then every tool once more on the first 60
# frames. Prints one row per peer (one row without a peer when it has none).
measure() {  # case size
    local kase=$1 size=$2 in=$work/in$2 out=$work/out ext
    ext=$(out_ext "$1")
    local frames tool round
    frames=$(find "$in" -name 'f*' | wc -l)
    local -a tools
    read -ra tools <<<"stillweave $(peers "$kase" | tr '\n' ' ')"
    for tool in "${tools[@]}" floor; do : >"$work/t.$tool"; done
    for ((round = 0; round <= runs; round++)); do
        for tool in "${tools[@]}"; do
            timed "$work/t.$tool" "$out.$tool.$ext" run_tool "$tool" "$kase" "$in" "$out.$tool.$ext"
        done
        timed "$work/t.floor" "$out.floor" run_floor "$in" "$out.floor"
        if ((round == 0)); then  # warm-up
            for tool in "${tools[@]}" floor; do : >"$work/t.$tool"; done
        fi
    done
    for tool in "${tools[@]}"; do
        : >"$work/few.$tool"
        timed "$work/few.$tool" "$out.few.$ext" run_tool "$tool" "$kase" "$work/few$size" "$out.few.$ext"
    done

    local swt flt swpsnr
    swt=$(median 1 "$work/t.stillweave")
    flt=$(median 1 "$work/t.floor")
    swpsnr=$(psnr "$out.stillweave.$ext" "$in")
    local head="| $kase | ${frames}×$(frame_size "$size") | $(seconds "$swt") | $(fps "$frames" "$swt")"
    local tail="| $(seconds "$flt") | $(div "$swt" "$flt") | $(mib "$(stat -c %s "$out.stillweave.$ext")")"
    local swmem
    swmem="$(peak "$work/t.stillweave") ($(peak "$work/few.stillweave"))"
    if ((${#tools[@]} == 1)); then
        echo "$head | – | – | – | – | $swmem | – $tail | – | $swpsnr / – |"
    fi
    for tool in "${tools[@]:1}"; do
        local pt
        pt=$(median 1 "$work/t.$tool")
        echo "$head | $tool | $(seconds "$pt") | $(fps "$frames" "$pt") | $(div "$pt" "$swt")" \
             "| $swmem | $(peak "$work/t.$tool") ($(peak "$work/few.$tool")) $tail" \
             "| $(mib "$(stat -c %s "$out.$tool.$ext")") | $swpsnr / $(psnr "$out.$tool.$ext" "$in") |"
    done
    rm -f "$out".*
}

# Start-up alone: `--version` against `ffmpeg -version`, 50 starts a round in
# one shell, so that the CPU time (user + system of the children, which
# /usr/bin/time counts in hundredths) is fine enough; per start.
startup_round() {  # tally program args...
    local tally=$1 start end
    shift
    start=$(date +%s%N)
    /usr/bin/time -f "%U %S" -o "$work/cpu" \
        bash -c 'for ((i = 0; i < 50; i++)); do "$@" >/dev/null; done' _ "$@"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) '{ printf "%.2f %.2f\n", ns / 50e6, ($1 + $2) * 1000 / 50 }' \
        "$work/cpu" >>"$tally"
}

measure_startup() {
    local round
    for ((round = 0; round <= runs; round++)); do
        ((round == 1)) && : >"$work/s.stillweave" && : >"$work/s.ffmpeg"  # after the warm-up
        startup_round "$work/s.stillweave" "$cli" --version
        startup_round "$work/s.ffmpeg" ffmpeg -version
    done
    local swcpu swwall ffcpu ffwall
    swcpu=$(median 2 "$work/s.stillweave")
    swwall=$(median 1 "$work/s.stillweave")
    ffcpu=$(median 2 "$work/s.ffmpeg")
    ffwall=$(median 1 "$work/s.ffmpeg")
    echo "| case | Stillweave CPU ms | wall ms | peer | CPU ms | wall ms | speed-up CPU | speed-up wall |"
    echo "|---|---|---|---|---|---|---|---|"
    echo "| start-up | $swcpu | $swwall | ffmpeg | $ffcpu | $ffwall | $(div "$ffcpu" "$swcpu")" \
         "| $(div "$ffwall" "$swwall") |"
    echo
}

frame_size() { case $1 in 480) echo 640×480 ;; 1080) echo 1920×1080 ;; stills) echo "6000×4000 JPEG" ;; esac; }

# --- the run -------------------------------------------------------------------

echo "Stillweave vs ffmpeg $(ffmpeg -version | head -n 1 | cut -d' ' -f3)" \
     "$( ((opencv)) && echo "and OpenCV $(/usr/bin/python3 -c 'import cv2; print(cv2.__version__)')")," \
     "$runs runs each after a warm-up; $(nproc) cores; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
if [[ " $cases " == *" startup "* ]]; then measure_startup; fi
echo "| case | frames | Stillweave s | fps | peer | peer s | fps | speed-up (peer s ÷ Stillweave s) | Stillweave peak MiB (60 frames) | peer peak MiB (60 frames) | I/O floor s | Stillweave ÷ floor | Stillweave MiB | peer MiB | PSNR dB Stillweave / peer |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
for size in $sizes; do
    make_inputs "$size"
    [[ $size == stills || -f $work/websafe.png ]] || make_palette_image "$size"
    for kase in $cases; do
        [[ $kase == startup ]] && continue
        # The stills go with the one case that resizes, and only they.
        if [[ $size == stills ]]; then [[ $kase == fit1080 ]] || continue
        elif [[ $kase == fit1080 ]]; then continue; fi
        measure "$kase" "$size"
    done
    rm -rf "$work/in$size" "$work/few$size"
done
echo
echo "Times are medians of wall time in seconds; load after: $(cut -d' ' -f1-3 /proc/loadavg)"
