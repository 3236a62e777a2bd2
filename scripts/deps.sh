# Installs the Debian packages the build and the tests need, when missing.
# Sourced by run.sh and test.sh.
QV_PACKAGES="cmake ninja-build g++ lld pkg-config qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc unixodbc-dev \
libsqlite3-dev libgtest-dev ccache poppler-utils fonts-noto-core python3"

qv_install_dependencies() {
    local missing=()
    local pkg
    for pkg in $QV_PACKAGES; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
