"""`cmake --install` into a fresh prefix: the files land where the desktop
looks for them, and the game run from there, from a player's home folder,
finds its data beside its binary and keeps the settings in the player's own
folder.

Usage: install_test.py BUILD_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

EXPECTED = [
    "bin/tumbix", "bin/tumbix-stage", "bin/tumbix-sim", "bin/tumbix-solve",
    "share/tumbix/SYS/tit", "share/tumbix/SYS/tha", "share/tumbix/SE/goal",
    "share/applications/org.tumbix.Tumbix.desktop", "share/metainfo/org.tumbix.Tumbix.metainfo.xml",
    "share/icons/hicolor/16x16/apps/tumbix.png", "share/icons/hicolor/256x256/apps/tumbix.png",
    "share/man/man6/tumbix.6.gz", "share/man/man1/tumbix-stage.1.gz", "share/man/man1/tumbix-sim.1.gz",
    "share/man/man1/tumbix-solve.1.gz",
]


def main(build):
    top = tempfile.mkdtemp(prefix="tumbix-install-")
    try:
        # An unusual prefix: nothing may depend on /usr.
        prefix = os.path.join(top, "opt", "games")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        missing = [path for path in EXPECTED if not os.path.exists(os.path.join(prefix, path))]
        if missing:
            raise AssertionError(f"not installed: {missing}")
        stages = [name for _, _, names in os.walk(os.path.join(prefix, "share/tumbix/STAGE"))
                  for name in names if name.endswith(".dat")]
        if not stages:
            raise AssertionError("no stage installed")

        home = os.path.join(top, "home")
        os.makedirs(home)
        here = os.path.dirname(os.path.abspath(__file__))
        player = ["env", "-u", "XDG_DATA_HOME", f"HOME={home}", "SDL_AUDIODRIVER=dummy", "sh", "-c",
                  f"cd {home} && exec {prefix}/bin/tumbix"]
        subprocess.run([sys.executable, os.path.join(here, "installed_game.py"), home, "--", *player], check=True)
        if os.path.exists(os.path.join(prefix, "share/tumbix/SYS/sys")):
            raise AssertionError("the game wrote its settings into the shared data folder")
        print("the installed game found its data and kept its settings in the player's folder")
    finally:
        shutil.rmtree(top)


if __name__ == "__main__":
    main(sys.argv[1])
