"""Regenerate every picture of the game into content/data (and the menu icons
into desktop/icons)."""
import os
import shutil
import sys
import time

from . import shapes as S

FONT_SOURCE = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf"


def install_font():
    os.makedirs(os.path.dirname(S.FONT), exist_ok=True)
    if os.path.exists(FONT_SOURCE):
        shutil.copyfile(FONT_SOURCE, S.FONT)
    elif not os.path.exists(S.FONT):
        sys.exit("the game font is missing: install fonts-dosis")


def main(argv):
    from . import tiles, actors, ui, screens, words, desktop
    groups = {"tiles": tiles, "actors": actors, "ui": ui, "screens": screens, "words": words,
              "desktop": desktop}
    wanted = argv or list(groups)
    install_font()
    for name in wanted:
        t = time.time()
        groups[name].build(S.save)
        print("%-8s %5.1f s" % (name, time.time() - t))
    print("%d pictures written" % len(S.WRITTEN))


if __name__ == "__main__":
    main(sys.argv[1:])
