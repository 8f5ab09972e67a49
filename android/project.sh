# What scripts/build-apk writes into the app and scripts/check-apk expects of it, in one place:
# the SDK levels, the project's values from a build folder's CMakeCache.txt, and the version code.
# Both scripts source this file.
min_sdk=24
target_sdk=34

# A value of the CMakeCache.txt in the folder $build.
cache_value() {
  sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}

# 1.2.3 is version code 10203: every later version has a larger one, as Android requires, while
# minor and patch stay below 100.
version_code_of() {
  local major minor patch
  IFS=. read -r major minor patch <<<"$1"
  echo $((major * 10000 + minor * 100 + ${patch:-0}))
}
