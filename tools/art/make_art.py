#!/usr/bin/env python3
"""Writes the game's SVG art under resources/ (python3 tools/art/make_art.py). The files it writes are the art
the game loads; an artist may edit or replace any of them, after which this generator should not be run over them.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import house_art  # noqa: E402
import merge_art  # noqa: E402
import item_art  # noqa: E402
import road_art  # noqa: E402
import ui_art  # noqa: E402
import frame_art  # noqa: E402
import coin_burst_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")

if __name__ == "__main__":
    for group in (merge_art, road_art, item_art, ui_art, frame_art, coin_burst_art, house_art):
        group.build(ROOT)
