# LEMO itself for Windows, sourced by scripts/build-windows after the libraries are in the cache
# (dependency_prefix[...] set). Writes build-windows/{host,lemo,LEMO-<version>-win64.zip,
# LEMO-<version>-setup.exe}.

lemo_version=$(sed -nE 's/^project\(lemo VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
host_build="$out/host"
cross_build="$out/lemo"
qt_prefix="${dependency_prefix[qtbase]}"
windows_prefixes="$qt_prefix;${dependency_prefix[qpdf]};${dependency_prefix[libsodium]}"
mkdir -p "$out"
# Where this build's libraries lie, for scripts/test-windows (the cache may hold older ones too).
printf 'windows_library_folders=(%q %q %q)\n' "$qt_prefix" "${dependency_prefix[qpdf]}" \
  "${dependency_prefix[libsodium]}" >"$out/libraries.sh"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# The generators run at build time, so they come from a native build of the same source.
started=$(date +%s)
if [ ! -f "$host_build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$host_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEMO_BUILD_TESTS=OFF \
    "${launcher[@]}" >/dev/null
fi
cmake --build "$host_build" --parallel "$(nproc)" --target plzgen gfxgen formgen updpack lemo

# Configured at every run: LEMO_WINDOWS_TESTS=ON (scripts/test-windows) adds the test programs.
PKG_CONFIG_LIBDIR="${dependency_prefix[libsodium]}/lib/pkgconfig" PKG_CONFIG_PATH="" \
  cmake -S "$root" -B "$cross_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$windows_prefixes" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DLEMO_HOST_BUILD="$host_build" -DLEMO_BUILD_TESTS="${LEMO_WINDOWS_TESTS:-OFF}" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/packaging/windows/wine-run" \
    "${launcher[@]}" >/dev/null
PKG_CONFIG_LIBDIR="${dependency_prefix[libsodium]}/lib/pkgconfig" PKG_CONFIG_PATH="" \
  cmake --build "$cross_build" --parallel "$(nproc)"
echo "LEMO built in $(( $(date +%s) - started )) s"

# shellcheck source=packaging/windows/deploy.sh
source "$root/packaging/windows/deploy.sh"
portable="$out/LEMO-$lemo_version-win64"
deploy_program_folder "$cross_build/lemo" "$portable"
rm -f "$portable.zip"
(cd "$out" && zip -qr9 "LEMO-$lemo_version-win64.zip" "LEMO-$lemo_version-win64")
echo "$portable.zip: $(du -k "$portable.zip" | cut -f1) KiB"

# The uninstaller removes exactly what the setup installs: the list comes from the folder it packs.
"$root/packaging/windows/installed-files.sh" "$portable" "$out/installed-files.nsh"
# LEMO's icon on the setup's welcome and finish pages (164 x 314, as the pages want it).
convert -size 164x314 xc:white \( "$cross_build/packaging/windows/icons/128x128/apps/lemo.png" \) \
  -gravity north -geometry +0+48 -composite -type TrueColor BMP3:"$out/setup-welcome.bmp"
# The publisher is the chamber that distributes this installation (Kammer= in its lemo.ini).
publisher=$(iconv -f WINDOWS-1252 -t UTF-8 "$portable/lemo.ini" |
  sed -nE 's/^[[:space:]]*[Kk][Aa][Mm][Mm][Ee][Rr][[:space:]]*=[[:space:]]*"?([^"\r]*)"?[[:space:]\r]*$/\1/p' | head -n 1)
publisher=${publisher:-LEMO}
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$lemo_version" -DSOURCE="$portable" \
  -DOUTFILE="$out/LEMO-$lemo_version-setup.exe" -DICON="$cross_build/packaging/windows/lemo.ico" \
  -DFILES="$out/installed-files.nsh" -DBITMAP="$out/setup-welcome.bmp" -DPUBLISHER="${publisher//\$/\$\$}" \
  "$root/packaging/windows/lemo.nsi"
echo "$out/LEMO-$lemo_version-setup.exe: $(du -k "$out/LEMO-$lemo_version-setup.exe" | cut -f1) KiB"
