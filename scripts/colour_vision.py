#!/usr/bin/env python3
"""Simulates red-blind (protanopia) or green-blind (deuteranopia) vision on a
picture with the usual full-severity 3x3 colour matrices, applied to the
picture's RGB as they stand.

Usage: colour_vision.py protan|deutan IN.png OUT.png
"""

import sys

from PIL import Image

# Rows give the output's red, green and blue from the input's.
MATRICES = {
    "protan": ((0.152286, 1.052583, -0.204868),
               (0.114503, 0.786281, 0.099216),
               (-0.003882, -0.048116, 1.051998)),
    "deutan": ((0.367322, 0.860646, -0.227968),
               (0.280085, 0.672501, 0.047413),
               (-0.011820, 0.042940, 0.968881)),
}


def simulate(picture, matrix):
    # PIL applies a 12-entry matrix (with offsets) to RGB.
    flat = tuple(value for row in matrix for value in (*row, 0.0))
    return picture.convert("RGB").convert("RGB", flat)


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in MATRICES:
        sys.exit(__doc__)
    simulate(Image.open(sys.argv[2]), MATRICES[sys.argv[1]]).save(sys.argv[3])
