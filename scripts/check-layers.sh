#!/usr/bin/env bash
# Reads every #include line under src/ and names each one that runs against the layers: a layer may
# use the layers below it and never one above it. Bottom up:
#   model <- store <- draw <- adjudication <- results <- publish <- registration <- tabroom <- serve
# and no layer uses Qt, ui/ or app/. Exit status 1 when anything is named, 0 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(model store draw adjudication results publish registration tabroom serve)
declare -A rank
for i in "${!layers[@]}"; do
    rank[${layers[$i]}]=$i
done
order=$(printf ' <- %s' "${layers[@]}")
order=${order# <- }

problems=0
declare -A uses
complain() {
    echo "$1"
    problems=$((problems + 1))
}

while IFS= read -r found; do
    file=${found%%:*}
    rest=${found#*:}
    line=${rest%%:*}
    text=${rest#*:}
    layer=$(cut -d/ -f2 <<<"$file")
    [[ -n ${rank[$layer]+set} ]] || continue
    header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*)[">].*/\1/' <<<"$text")
    used=${header%%/*}
    where="$file:$line includes $header"
    if [[ $header == Q* || $used == ui || $used == app ]]; then
        complain "$where: the core under src/ never uses Qt or the windows; only ui/ and app/ may."
    elif [[ $used == .. ]]; then
        complain "$where: a path out of the folder hides which layer it uses; write it as LAYER/file.h."
    elif [[ $header == */* && -n ${rank[$used]+set} && $used != "$layer" ]]; then
        uses[$layer,$used]=1
        if ((rank[$used] > rank[$layer])); then
            complain "$where: $layer sits below $used and may not use it. Move what it needs down to $layer or lower, or let $used hand it in."
        fi
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' src --include='*.cpp' --include='*.h' | sort -t: -k1,1 -k2,2n)

for a in "${layers[@]}"; do
    for b in "${layers[@]}"; do
        if ((rank[$a] < rank[$b])) && [[ -n ${uses[$a,$b]+set} && -n ${uses[$b,$a]+set} ]]; then
            complain "$a and $b use each other, a circle: neither can be built, tested or understood without the other."
        fi
    done
done

if ((problems > 0)); then
    echo "check-layers: $problems include(s) run against the layers ($order)."
    exit 1
fi
echo "check-layers: every include under src/ runs downward ($order)."
