#!/usr/bin/env python3
"""Builds the design system's font files from the open Montserrat, Oswald and Barlow
Condensed faces (SIL OFL 1.1, npm packages @expo-google-fonts/{montserrat,oswald,
barlow-condensed}): subsets them to the Latin characters the app shows and renames the
stand-ins of the display faces so they register under the app's PostScript names.

Run by hand when the faces change (needs fonttools); the output is committed:
  prepare-fonts.py <unpacked-packages-dir> <resources/designsystem/Fonts>
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# PostScript name -> (package, file, family, subfamily, weight class, file extension)
FACES = {
    "Velmora-BlackItalic": ("montserrat", "900Black_Italic/Montserrat_900Black_Italic.ttf",
                            "Velmora", "Black Italic", 900, "otf"),
    "VelmoraCompact-BlackItalic": ("barlow-condensed",
                                   "900Black_Italic/BarlowCondensed_900Black_Italic.ttf",
                                   "Velmora Compact", "Black Italic", 900, "otf"),
    "VelmoraCotes-HeavyItalic": ("montserrat", "800ExtraBold_Italic/Montserrat_800ExtraBold_Italic.ttf",
                                 "Velmora Cotes", "Heavy Italic", 800, "otf"),
    "VelmoraExtended-BlackItalic": ("montserrat", "900Black_Italic/Montserrat_900Black_Italic.ttf",
                                    "Velmora Extended", "Black Italic", 900, "otf"),
    "Montserrat-Bold": ("montserrat", "700Bold/Montserrat_700Bold.ttf", None, None, None, "otf"),
    "Montserrat-ExtraBold": ("montserrat", "800ExtraBold/Montserrat_800ExtraBold.ttf", None, None, None, "otf"),
    "Montserrat-Medium": ("montserrat", "500Medium/Montserrat_500Medium.ttf", None, None, None, "otf"),
    "Montserrat-Regular": ("montserrat", "400Regular/Montserrat_400Regular.ttf", None, None, None, "ttf"),
    "Montserrat-SemiBold": ("montserrat", "600SemiBold/Montserrat_600SemiBold.ttf", None, None, None, "otf"),
    "Montserrat-SemiBoldItalic": ("montserrat", "600SemiBold_Italic/Montserrat_600SemiBold_Italic.ttf",
                                  None, None, None, "otf"),
    "Oswald-Regular": ("oswald", "400Regular/Oswald_400Regular.ttf", None, None, None, "ttf"),
}

# Basic Latin, Latin-1, Latin Extended-A, general punctuation (narrow and thin spaces,
# quotes, ellipsis), the euro sign and a few symbols.
UNICODES = "U+0020-007E,U+00A0-017F,U+0192,U+02C6-02DC,U+2000-206F,U+20AC,U+2122,U+2190-2193,U+2212"


def rename(font, postscript, family, subfamily, weight):
    full = f"{family} {subfamily}"
    names = font["name"]
    for rec in list(names.names):
        if rec.nameID in (1, 2, 3, 4, 6, 16, 17, 21, 22):
            names.removeNames(nameID=rec.nameID)
    for nid, value in ((1, full if subfamily not in ("Regular", "Italic") else family),
                       (2, "Italic"), (3, f"{postscript};subset"), (4, full), (6, postscript),
                       (16, family), (17, subfamily)):
        names.setName(value, nid, 3, 1, 0x409)
        names.setName(value, nid, 1, 0, 0)
    font["OS/2"].usWeightClass = weight


def main():
    src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for postscript, (package, path, family, subfamily, weight, ext) in FACES.items():
        font = TTFont(src / package / path)
        options = subset.Options()
        options.hinting = False
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
        subsetter.subset(font)
        if family:
            rename(font, postscript, family, subfamily, weight)
        font.save(out / f"{postscript}.{ext}")


if __name__ == "__main__":
    main()
