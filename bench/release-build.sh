# Sourced by the bench scripts: configures (once) and builds the optimised program into
# $build (LEMO_BENCH_BUILD_DIR, default build-bench/) and sets $lemo to it. Needs $root.
build="${LEMO_BENCH_BUILD_DIR:-$root/build-bench}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEMO_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --target lemo >/dev/null
lemo="$build/lemo/lemo"
