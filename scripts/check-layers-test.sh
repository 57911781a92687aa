#!/usr/bin/env bash
# The layer check passes on this tree, and on a copy of it fails on each include that runs the
# wrong way while letting the allowed ones through.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
check="$here/check-layers.sh"
failures=0

if ! out=$(bash "$check" "$repo" 2>&1); then
    echo "FAIL: the tree itself does not pass the layer check:"
    echo "$out"
    failures=$((failures + 1))
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file | include line | expected: the refusal it must print, or "ok"
cases=(
    'engine/core/Probe.cpp|#include "game/core/GameManager.h"|engine may not include game/core'
    'engine/core/Probe.cpp|#include <SDL2/SDL.h>|SDL and OpenGL belong to app/'
    'engine/core/Probe.cpp|#include "SDL.h"|SDL and OpenGL belong to app/'
    'engine/core/Probe.cpp|#include "../../sdk/Probe.h"|engine may not include sdk'
    'sdk/Probe.cpp|#include "game/core/GameManager.h"|sdk may not include game/core'
    'sdk/Probe.cpp|#include "content/Boot.h"|sdk may not include content'
    'game/core/Probe.cpp|#include "game/hud/Probe.h"|game/core may not include game/hud'
    'game/core/Probe.cpp|#include "game/services/Probe.h"|game/core may not include game/services'
    'game/core/Probe.cpp|#include "game/hub/Probe.h"|game/core may not include game/hub'
    'game/core/Probe.cpp|#include "game/combat/Probe.h"|game/core may not include game/combat'
    'game/core/Probe.cpp|#include "game/modes/Probe.h"|game/core may not include game/modes'
    'game/core/scene/Probe.cpp|#  include "../../hub/Probe.h"|game/core may not include game/hub'
    'game/hub/Probe.cpp|#include "content/Boot.h"|game/hub may not include content'
    'game/modes/Probe.cpp|#include "app/Probe.h"|game/modes may not include app'
    'game/combat/Probe.cpp|#include <GL/gl.h>|SDL and OpenGL belong to app/'
    'game/services/Probe.cpp|#include "sdk/Probe/ProbeSandbox.h"|reaches an SDK through its door'
    'content/Probe.cpp|#include "sdk/Probe/ProbeSandbox.h"|reaches an SDK through its door'
    'content/Probe.cpp|#include "app/Probe.h"|content may not include app'
    'game/hud/Probe.cpp|#include "game/core/Probe.h"|ok'
    'game/combat/Probe.cpp|#include "game/hub/Probe.h"|ok'
    'game/core/Probe.cpp|#include "sdk/Probe.h"|ok'
    'content/Probe.cpp|#include "game/modes/Probe.h"|ok'
    'content/SdkCommands.cpp|#include "sdk/Probe/ProbeSandbox.h"|ok'
    'app/Probe.cpp|#include <SDL2/SDL.h>|ok'
    'game/core/Probe.cpp|#include "Probe.h"|ok'
)

for c in "${cases[@]}"; do
    IFS='|' read -r file include expected <<<"$c"
    tree="$work/tree"
    rm -rf "$tree"
    mkdir -p "$tree"
    # Every file that a case names exists, so relative includes resolve to something of the tree.
    for p in engine/core sdk/Probe game/core/scene game/core game/hud game/services game/hub \
        game/combat game/modes content app; do
        mkdir -p "$tree/$p"
        echo '#pragma once' >"$tree/$p/Probe.h"
    done
    echo '#pragma once' >"$tree/sdk/Probe.h"
    echo '#pragma once' >"$tree/sdk/Probe/ProbeSandbox.h"
    echo '#pragma once' >"$tree/app/Probe.h"
    mkdir -p "$tree/$(dirname "$file")"
    printf '%s\n\nint Probe();\n' "$include" >"$tree/$file"
    out=$(bash "$check" "$tree" 2>&1)
    status=$?
    if [ "$expected" = ok ]; then
        if [ $status -ne 0 ]; then
            echo "FAIL: $file with '$include' was refused:"
            echo "$out"
            failures=$((failures + 1))
        fi
    elif [ $status -eq 0 ]; then
        echo "FAIL: $file with '$include' passed the check"
        failures=$((failures + 1))
    elif ! grep -qF -- "$file:1: " <<<"$out" || ! grep -qF -- "$expected" <<<"$out"; then
        echo "FAIL: $file with '$include' was refused without naming the line and '$expected':"
        echo "$out"
        failures=$((failures + 1))
    fi
done

if [ $failures -gt 0 ]; then
    echo "$failures layer check case(s) failed"
    exit 1
fi
echo "Layer check: the tree passes and ${#cases[@]} cases behave."
