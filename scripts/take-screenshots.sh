#!/usr/bin/env bash
# Pictures of a console window at the screen sizes furnace PCs have, in both languages, on the
# simulated furnace: scripts/take-screenshots.sh OUT-DIR WINDOW [console options...]
# WINDOW is TFormWelcome, TForm1, TQForm, TAddMass, TfSelPort, TFormTuneProg or TFormSetTelemetry; the
# options are passed on (e.g. --screenshot-open FILE --screenshot-select 0,0,Edit5).
# KRN_CONSOLE (default build/ci/src/app/krn-console) chooses the executable, KRN_SIZES the sizes,
# KRN_SCALE a desktop scale factor such as 1.5, KRN_SEED a folder whose files each data folder
# starts with.
set -euo pipefail
out=$1
window=$2
shift 2
console=${KRN_CONSOLE:-build/ci/src/app/krn-console}
sizes=${KRN_SIZES:-"1024x600 1280x800 1366x768 1920x1080"}
mkdir -p "$out"
for size in $sizes; do
    for language in ru en; do
        data=$(mktemp -d)
        if [ -n "${KRN_SEED:-}" ]; then
            cp -r "$KRN_SEED"/. "$data"/
        fi
        if [ "$language" = en ]; then
            printf '[KRN LAST USER]\r\nLastLanguage=1\r\n' >>"$data/console_parameters.ini"
        fi
        picture="$out/$window-$size-$language.png"
        QT_SCALE_FACTOR=${KRN_SCALE:-1} xvfb-run -a -s "-screen 0 ${size}x24" \
            "$console" --data-dir "$data" --simulate --screenshot "$picture" \
            --screenshot-window "$window" "$@" >/dev/null 2>&1 ||
            echo "no picture at $size ($language)" >&2
        rm -rf "$data"
        [ -f "$picture" ] && echo "$picture"
    done
done
