# Sourced by the tools and tests that show Sorvex at a scale other than 100 %:
#
#     scaled_prefix PREFIX PERCENT
#
# prints the path of a copy of the Wine prefix PREFIX (made once, beside it) in which
# Wine draws at PERCENT of 96 dots per inch: 150 gives 144, 200 gives 192.
scaled_prefix() {
  local prefix=$1 percent=$2 copy dpi
  copy=$prefix-$percent
  dpi=$((96 * percent / 100))
  if [ ! -f "$copy/system.reg" ]; then
    WINEPREFIX=$prefix wineserver -w 2>/dev/null || true  # its registry written out
    rm -rf "$copy"
    cp -a "$prefix" "$copy"
    # Wine reads the scale from these three places, depending on its version.
    local key
    for key in 'HKCU\Control Panel\Desktop' 'HKCU\Software\Wine\Fonts' \
               'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
      WINEPREFIX=$copy wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    done
    WINEPREFIX=$copy wineserver -w
  fi
  echo "$copy"
}
