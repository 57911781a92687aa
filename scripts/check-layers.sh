#!/usr/bin/env bash
# Fails on an include that runs against the layers: engine < sdk < game < content < app, with
# game/core below every other game folder, the SDK sandboxes kept out of the game and the content
# (the runner's sdk commands excepted), and SDL or OpenGL only in app/.
# Usage: check-layers.sh [ROOT]   (ROOT defaults to this repository)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

folders=()
for l in engine sdk game content app; do [ -d "$l" ] && folders+=("$l"); done
[ ${#folders[@]} -gt 0 ] || {
    echo "check-layers: no layer folder under $(pwd)" >&2
    exit 2
}
list=$(mktemp)
trap 'rm -f "$list"' EXIT
find "${folders[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) | sort >"$list"

# Every include line as file:line:text, then one pass that knows every file of the tree.
xargs -a "$list" -d '\n' grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' /dev/null |
    awk -v list="$list" '
function layer(p,   parts) {
    if (p ~ /^game\/core\//) return "game/core"
    if (p ~ /^game\/[^\/]+\//) { split(p, parts, "/"); return "game/" parts[2] }
    if (p ~ /^(engine|sdk|game|content|app)\//) { split(p, parts, "/"); return parts[1] }
    return ""
}
# dir/name with "." and ".." folded away.
function join(dir, name,   parts, n, i, out, k, stack) {
    n = split(dir "/" name, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (k > 0) k--; else return ""; continue }
        stack[++k] = parts[i]
    }
    out = ""
    for (i = 1; i <= k; i++) out = out (i > 1 ? "/" : "") stack[i]
    return out
}
function platform(name) {
    return name ~ /^(SDL[^\/]*|SDL2\/.*|GL\/.*|GLES[^\/]*\/.*|EGL\/.*|KHR\/.*|glad\/.*|GLFW\/.*|epoxy\/.*)$/
}
function refusal(file, from, to,   target) {
    target = layer(to)
    if (target == "") return ""
    if ((to ~ /^sdk\/.*Sandbox\.h$/ || to ~ /^sdk\/sandbox\//) && (from ~ /^game/ || from == "content") &&
        file != "content/SdkCommands.cpp")
        return from " reaches an SDK through its door, not its sandbox"
    if (from == "engine" && target != "engine") return "engine may not include " target
    if (from == "sdk" && target != "engine" && target != "sdk") return "sdk may not include " target
    if (from == "game/core" && target != "engine" && target != "sdk" && target != "game/core")
        return "game/core may not include " target
    if (from ~ /^game\// && target !~ /^(engine|sdk|game\/.*)$/) return from " may not include " target
    if (from == "content" && target == "app") return "content may not include app"
    return ""
}
BEGIN { while ((getline f < list) > 0) known[f] = 1 }
{
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    name = text
    sub(/^[^<"]*[<"]/, "", name); sub(/[>"].*$/, "", name)
    from = layer(file)
    if (from != "app" && platform(name)) {
        bad[++nbad] = file ":" line ": includes " name " (SDL and OpenGL belong to app/)"
        next
    }
    to = name
    if (layer(name) == "") {
        dir = file; sub(/\/[^\/]*$/, "", dir)
        to = join(dir, name)
        if (!(to in known)) next
    }
    why = refusal(file, from, to)
    if (why != "") bad[++nbad] = file ":" line ": includes " to " (" why ")"
}
END {
    if (nbad > 0) {
        print "Includes against the layers:" > "/dev/stderr"
        for (i = 1; i <= nbad; i++) print "  " bad[i] > "/dev/stderr"
        exit 1
    }
    print "Layers: " length(known) " files clean."
}'
