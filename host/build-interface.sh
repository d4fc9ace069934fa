#!/usr/bin/env bash
# Builds the interface for packaging: the package's own "build" script (the same steps as
# `npm run build`), with its output in OUT_DIR instead of build/web so that packaging never
# disturbs build/web, nor waits for Vite's lock, which guards build/web.
# Usage: host/build-interface.sh OUT_DIR (from the repository root)
set -euo pipefail
out=$1
[[ $out != *[[:space:]\'\"\\\$\`]* ]] || { echo "build-interface: unusual characters in $out" >&2; exit 2; }
steps=$(node -p "require('./package.json').scripts.build")
[[ $steps == "vite build"* ]] || { echo "build-interface: the build script no longer starts with vite build: $steps" >&2; exit 1; }
steps="vite build --outDir $out --emptyOutDir --bypass-lock --logLevel warn${steps#vite build}"
steps=${steps//build\/web/$out}
PATH=$PWD/node_modules/.bin:$PATH bash -euo pipefail -c "$steps"
