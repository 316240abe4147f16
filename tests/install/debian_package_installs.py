#!/usr/bin/env python3
"""The Debian package holds the whole game, passes lintian, and the game it unpacks starts.

    debian_package_installs.py --cpack CPACK --build BUILD --id ID [--program NAME]...

Makes the package of BUILD with `cpack -G DEB` in a temporary folder and checks its control
fields: the section, the version of the changelog it carries, the libraries dpkg-shlibdeps found
and the run-time packages that are not libraries. lintian, where it is installed, must report no
error; its other findings are printed.

Then it unpacks the package with `dpkg -x` into a fresh root and checks what the plain install
checks (installed_game_starts.py), laid out the Debian way: the game and the other programs
(--program) in usr/games, the data in usr/share/tessarine, the menu entry, icons and
software-centre description, and besides a manual page in section 6 for every program, the
copyright file and the changelog. The menu entry must start /usr/games/tessarine. The unpacked
skin checker must pass the unpacked default skin and the unpacked engines must answer ABOUT.

Last, the unpacked game, started on a private Xvfb display, must open with the unpacked skins,
place a mark where clicked, sound through the unpacked sound archive and end with 0 on F10.
Exits with 77 (skipped) without dpkg-deb, and without Xvfb or xdotool after the other checks.
"""
import argparse
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "program"))
import children  # noqa: E402
from installed_game_starts import check_entry, check_files, fail, first_run, validate  # noqa: E402
from time_scale import scaled  # noqa: E402
from x_session import Display, start_xvfb  # noqa: E402

GAMES_DIR = "usr/games"
MAN_DIR = "usr/share/man/man6"
DOC_DIR = "usr/share/doc/tessarine"
# Packages the game needs at run time that no library of it names: Qt's X11 platform plugin,
# loaded by name, and the font the windows are laid out with.
RUN_TIME_PACKAGES = ("qt6-qpa-plugins", "fonts-dejavu-core")
# Libraries each program links, which only dpkg-shlibdeps puts into Depends.
LINKED_LIBRARIES = ("libc6", "libstdc++6", "libqt6widgets6", "libqt6network6", "libzip4",
                    "libsdl2-2.0-0")


def run(command, what, timeout=120, **kwargs):
    done = subprocess.run(command, capture_output=True, text=True, timeout=scaled(timeout),
                          **kwargs)
    if done.returncode != 0:
        fail(f"{what} ended with {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return done.stdout


def make_package(cpack, build, folder):
    run([cpack, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", folder],
        "cpack -G DEB", timeout=240)
    made = [f for f in os.listdir(folder) if f.endswith(".deb")]
    if len(made) != 1:
        fail(f"cpack made {made}, not one package")
    return os.path.join(folder, made[0])


def dependencies(field):
    """The package names a Depends field requires, each alternative of a choice included."""
    names = set()
    for relation in field.split(","):
        for alternative in relation.split("|"):
            names.add(re.sub(r"[\s:(].*$", "", alternative.strip()))
    return names


def check_control(package):
    fields = {}
    for key in ("Package", "Version", "Section", "Priority", "Maintainer", "Depends",
                "Description"):
        fields[key] = run(["dpkg-deb", "--field", package, key], "dpkg-deb --field").strip()
    print("\n".join(f"{key}: {value}" for key, value in fields.items()))
    if fields["Package"] != "tessarine" or fields["Section"] != "games" or \
            fields["Priority"] != "optional":
        fail(f"the package is {fields['Package']!r} in section {fields['Section']!r} with "
             f"priority {fields['Priority']!r}, not tessarine in games, optional")
    required = dependencies(fields["Depends"])
    # A Debian release may add a suffix to a library's package (libqt6widgets6t64).
    missing = [name for name in RUN_TIME_PACKAGES + LINKED_LIBRARIES
               if not any(dependency.startswith(name) for dependency in required)]
    if missing:
        fail(f"Depends leaves out {missing}: {fields['Depends']}")
    return fields["Version"]


def check_changelog(root, version):
    """The packaged changelog's latest entry is for the package's version."""
    with gzip.open(os.path.join(root, DOC_DIR, "changelog.Debian.gz"), "rt") as f:
        latest = f.readline()
    if not latest.startswith(f"tessarine ({version}) "):
        fail(f"the package's version is {version}; its changelog begins with {latest!r}")


def run_lintian(package):
    if shutil.which("lintian") is None:
        print("note: lintian is not installed; not run")
        return
    done = subprocess.run(["lintian", "--fail-on", "error", "--display-info", package],
                          capture_output=True, text=True, timeout=scaled(300))
    print(f"lintian:\n{done.stdout}{done.stderr}" if done.stdout or done.stderr
          else "lintian: nothing to report")
    if done.returncode != 0:
        fail(f"lintian ended with {done.returncode}")


def check_manual_pages(root):
    """Every program in the package has a page in the games' section, and nothing else is a
    program."""
    strays = [name for name in ("bin", "sbin", "usr/bin", "usr/sbin", "usr/local")
              if os.path.exists(os.path.join(root, name))]
    if strays:
        fail(f"the package has programs outside {GAMES_DIR}: {strays}")
    missing = []
    for program in os.listdir(os.path.join(root, GAMES_DIR)):
        page = os.path.join(root, MAN_DIR, f"{program}.6.gz")
        if not os.path.isfile(page):  # follows the link of a page that describes two
            missing.append(os.path.relpath(page, root))
    if missing:
        fail("no manual page: " + ", ".join(missing))


def check_unpacked_tools(root, programs):
    """The unpacked programs work from the unpacked tree."""
    if "tessarine-skin-check" in programs:
        out = run([os.path.join(root, GAMES_DIR, "tessarine-skin-check"), "--dir",
                   os.path.join(root, "usr/share/tessarine"), "MainSkin"],
                  "the unpacked tessarine-skin-check on the unpacked MainSkin", timeout=60)
        if not out.rstrip().endswith("\nloadable"):
            fail(f"the unpacked skin checker did not pass the unpacked MainSkin:\n{out}")
    for engine in (name for name in programs if name.startswith("pbrain-")):
        out = run([os.path.join(root, GAMES_DIR, engine)], f"the unpacked {engine}",
                  input="ABOUT\nEND\n", timeout=60)
        if not out.startswith("name="):
            fail(f"the unpacked {engine} answered ABOUT with {out!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--id", required=True)
    parser.add_argument("--program", action="append", default=["tessarine"])
    args = parser.parse_args()
    children.end_in_time()
    if shutil.which("dpkg-deb") is None:
        print("SKIP: dpkg-deb is not installed")
        return 77

    work = tempfile.mkdtemp(prefix="tessarine-deb-")
    root = os.path.join(work, "root")
    home = os.path.join(work, "home")
    os.mkdir(home)
    try:
        package = make_package(args.cpack, args.build, os.path.join(work, "package"))
        version = check_control(package)
        run_lintian(package)
        run(["dpkg-deb", "--extract", package, root], "dpkg-deb --extract")
        print(run(["dpkg-deb", "--contents", package], "dpkg-deb --contents"))
        entry, metainfo = check_files(root, args.build, args.id,
                                      [os.path.join(GAMES_DIR, p) for p in args.program],
                                      "usr/share")
        for name in ("copyright", "changelog.Debian.gz"):
            if not os.path.isfile(os.path.join(root, DOC_DIR, name)):
                fail(f"no {DOC_DIR}/{name}")
        check_changelog(root, version)
        check_manual_pages(root)
        validate(entry, metainfo, root)
        wm_class = check_entry(entry, args.id, f"/{GAMES_DIR}/tessarine")
        check_unpacked_tools(root, args.program)
        for tool in ("Xvfb", "xdotool"):
            if shutil.which(tool) is None:
                print(f"SKIP: {tool} is not installed; the package is complete")
                return 77
        xvfb, name = start_xvfb()
        try:
            first_run(os.path.join(root, GAMES_DIR, "tessarine"), Display(name), home, wm_class)
        finally:
            xvfb.terminate()
            xvfb.wait()
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
