# Shared by ./run, ./test and tools/lint, which source it from the project's root.

GAME_PACKAGES=(
    clang-19 lld-19 cmake ninja-build ccache pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
    libgles-dev libegl1 libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
    libbullet-dev libicu-dev libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev
    fonts-mplus fonts-inter fonts-noto-color-emoji fonts-noto-core fonts-noto-cjk
)
TEST_PACKAGES=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 xvfb xauth xdotool x11-utils openbox jq python3)

JOBS=${JOBS:-$(nproc)}

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Going on as if the likes of these were installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2 || echo "Going on with the package lists as they are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >&2
    cmake --build "$2" --parallel "$JOBS" --target "${3:-all}" >&2
}

sources() { find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0; }
