#!/usr/bin/python3
"""Writes every .bmp of a folder, in name order, as a Motion JPEG AVI with
OpenCV's VideoWriter, through one of its back ends, at its default quality.

usage: opencv-mjpeg.py ffmpeg|mjpeg INPUT-DIR OUTPUT.avi
"""
import glob
import os
import sys

import cv2

BACK_ENDS = {"ffmpeg": cv2.CAP_FFMPEG, "mjpeg": cv2.CAP_OPENCV_MJPEG}


def main():
    back_end, folder, output = sys.argv[1:4]
    files = sorted(glob.glob(os.path.join(folder, "*.bmp")))
    first = cv2.imread(files[0], cv2.IMREAD_COLOR)
    height, width = first.shape[:2]
    writer = cv2.VideoWriter(output, BACK_ENDS[back_end], cv2.VideoWriter_fourcc(*"MJPG"),
                             25.0, (width, height))
    if not writer.isOpened():
        sys.exit(f"opencv-mjpeg.py: the {back_end} back end cannot write {output}")
    writer.write(first)
    for path in files[1:]:
        writer.write(cv2.imread(path, cv2.IMREAD_COLOR))
    writer.release()


if __name__ == "__main__":
    main()
