# Makes a portable program folder out of a cross-built one: lemo.exe and its console companion
# lemo.com, the data files, every DLL they need (found by reading the import tables, not by a list kept by hand) and the Qt
# plugins a desktop program loads at run time. Sourced by build-lemo.sh.

windows_dll_folders() {
  echo "$qt_prefix/bin"
  echo "${dependency_prefix[qpdf]}/bin"
  echo "${dependency_prefix[libsodium]}/bin"
  dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)"
  echo /usr/x86_64-w64-mingw32/lib
}

# The DLLs a binary imports that are ours to ship (Windows' own are in none of our folders).
imported_dlls() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -nE 's/^\s*DLL Name: (.*)$/\1/p'
}

find_dll() {
  local folder
  while read -r folder; do
    if [ -f "$folder/$1" ]; then echo "$folder/$1"; return; fi
  done < <(windows_dll_folders)
}

copy_dll_closure() {
  local target=$1 binary=$2 dll path
  for dll in $(imported_dlls "$binary"); do
    [ -e "$target/$dll" ] && continue
    path=$(find_dll "$dll")
    [ -n "$path" ] || continue
    cp "$path" "$target/$dll"
    copy_dll_closure "$target" "$target/$dll"
  done
}

# The plugins a desktop program loads: the window system, the native look, the picture formats
# of the logo and the contact background, and Windows' own TLS for the update; "offscreen" lets
# `lemo print` paint the contract without a window, as on Linux.
windows_qt_plugins=(
  platforms/qwindows.dll platforms/qoffscreen.dll
  styles/qwindowsvistastyle.dll
  imageformats/qjpeg.dll imageformats/qgif.dll imageformats/qico.dll
  tls/qschannelbackend.dll
)

deploy_program_folder() {
  local built=$1 target=$2 plugin
  rm -rf "$target"
  mkdir -p "$target"
  cp -r "$built/." "$target/"
  copy_dll_closure "$target" "$target/lemo.exe"
  copy_dll_closure "$target" "$target/lemo.com"
  for plugin in "${windows_qt_plugins[@]}"; do
    mkdir -p "$target/$(dirname "$plugin")"
    cp "$qt_prefix/plugins/$plugin" "$target/$plugin"
    copy_dll_closure "$target" "$target/$plugin"
  done
  x86_64-w64-mingw32-strip --strip-unneeded "$target"/*.dll "$target"/lemo.exe "$target"/lemo.com "$target"/*/*.dll
}
