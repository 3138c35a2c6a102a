# The libraries LEMO for Windows links, built for x86_64-w64-mingw32 from Debian's own source
# packages. Sourced by scripts/build-windows. Each recipe is one function; a library's cache key
# is the hash of its function, the toolchain file, its Debian source version and the keys of
# what it links, so a changed recipe rebuilds that library and everything built on it.

# name:debian-source-package:libraries-it-links
windows_dependencies=(
  "qtbase:qt6-base:"
  "zlib:zlib:"
  "libjpeg:libjpeg-turbo:"
  "qpdf:qpdf:zlib libjpeg"
  "libsodium:libsodium:"
)

# $1 source folder, $2 build folder, $3 install prefix, $4 prefix path of what it links
recipe_qtbase() {
  cmake -S "$1" -B "$2" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$3" -DCMAKE_BUILD_TYPE=Release \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=ON \
    -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_schannel=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_png=ON -DFEATURE_jpeg=ON \
    -DFEATURE_gif=ON -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_pkg_config=OFF
  cmake --build "$2" --parallel "$(nproc)"
  cmake --install "$2"
}

# Static only (qpdf carries it inside its DLL); Debian's source has no Windows resource files,
# so only the static library is built and installed by hand.
recipe_zlib() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DCMAKE_INSTALL_PREFIX="$3" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$2" --parallel "$(nproc)" --target zlibstatic
  mkdir -p "$3/include" "$3/lib"
  cp "$1/zlib.h" "$2/zconf.h" "$3/include/"
  cp "$2/libzlibstatic.a" "$3/lib/libz.a"
}

recipe_libjpeg() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DCMAKE_INSTALL_PREFIX="$3" -DCMAKE_BUILD_TYPE=Release \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON
  cmake --build "$2" --parallel "$(nproc)"
  cmake --install "$2"
}

recipe_qpdf() {
  cmake -S "$1" -B "$2" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DCMAKE_INSTALL_PREFIX="$3" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$4" \
    -DZLIB_ROOT="${4%%;*}" -DZLIB_USE_STATIC_LIBS=ON \
    `# qpdf 11.3's rijndael.h uses uint32_t without <cstdint>, which GCC 12 no longer brings in` \
    -DCMAKE_CXX_FLAGS="-include cstdint" \
    -DREQUIRE_CRYPTO_NATIVE=ON -DUSE_IMPLICIT_CRYPTO=OFF \
    -DBUILD_SHARED_LIBS=ON -DBUILD_STATIC_LIBS=OFF -DBUILD_DOC=OFF -DINSTALL_EXAMPLES=OFF \
    -DINSTALL_MANUAL=OFF -DINSTALL_PKGCONFIG=ON -DINSTALL_CMAKE_PACKAGE=ON
  # The library alone: the command-line tools' DLL-copying step does not work when cross-building.
  cmake --build "$2" --parallel "$(nproc)" --target libqpdf
  # The library's folder installs first; the tools after it are not built and may fail.
  cmake --install "$2" || true
  test -f "$3/bin/qpdf29.dll" && test -f "$3/lib/cmake/qpdf/qpdfConfig.cmake"
}

recipe_libsodium() {
  # Debian's source carries no generated configure script.
  (cd "$1" && autoreconf -fi)
  (cd "$2" && "$1/configure" --host=x86_64-w64-mingw32 --prefix="$3" \
     CC=x86_64-w64-mingw32-gcc-posix --enable-shared --disable-static --quiet &&
   make -j "$(nproc)" && make install)
}
