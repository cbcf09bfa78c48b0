#!/usr/bin/env python3
"""Writes the app's and the design system's images as SVG files.

Pictograms come from Material Design Icons (npm package @mdi/svg, Apache 2.0), flags from
flag-icons (npm package flag-icons, MIT); logos, backgrounds and illustrations are drawn
here. Run by hand when the artwork changes; the output is committed:
  import-images.py <mdi package dir> <flag-icons package dir> <repo>/resources
"""
import pathlib
import re
import sys

NAVY = "#0A1B3D"
BLUE = "#1553D6"
GREEN = "#18C46C"
GREY = "#8A94A6"
ORANGE = "#FF7A00"
RED = "#E02B3C"
GOLD = "#D4A017"

# The ink of dark pages: pictograms drawn in NAVY on the page get a "<name>~dark" variant in it.
DARK_INK = "#FFFFFF"
DARK_VARIANTS = {"Deruv/MyCart/myselectionsBinIcon", "Sports/Filter/filterIcon"}

# image name -> (mdi icon, fill colour)
ICONS = {
    "bellOff": ("bell-off-outline", NAVY), "bellOn": ("bell-ring", BLUE),
    "favoriteButton": ("star-outline", NAVY), "favoriteButtonMatchEmpty": ("star-outline", GREY),
    "favoriteButtonMatchFull": ("star", GOLD), "liveTracking": ("chart-timeline-variant", NAVY),
    "ticketQR": ("qrcode", NAVY), "update": ("update", BLUE),
    "BetShare/shareIcon": ("share-variant", "#FFFFFF"),
    "CombiBoost/Picto": ("rocket-launch", ORANGE),
    "Common/Icons/helpOrange": ("help-circle", ORANGE),
    "Deruv/closeBarIcon": ("chevron-down", "#FFFFFF"), "Deruv/dropdownIcon": ("menu-down", NAVY),
    "Deruv/floatingButtonIcon": ("ticket-outline", "#FFFFFF"),
    "Deruv/MyBets/EventPictoCanceled": ("cancel", GREY), "Deruv/MyBets/EventPictoClock": ("clock-outline", GREY),
    "Deruv/MyBets/EventPictoDown": ("arrow-down-bold", RED), "Deruv/MyBets/EventPictoFinished": ("flag-checkered", NAVY),
    "Deruv/MyBets/EventPictoLive": ("broadcast", RED), "Deruv/MyBets/EventPictoUp": ("arrow-up-bold", GREEN),
    "Deruv/MyBets/PictoCanceled": ("close-circle", GREY), "Deruv/MyBets/PictoClock": ("clock-outline", BLUE),
    "Deruv/MyBets/PictoDown": ("trending-down", RED), "Deruv/MyBets/PictoUp": ("trending-up", GREEN),
    "Deruv/MyBets/betsEmpty": ("ticket-confirmation-outline", GREY),
    "Deruv/MyCart/myselectionsBinIcon": ("delete-outline", NAVY), "Deruv/MyCart/betBinIcon": ("delete-outline", GREY),
    "Deruv/MyCart/deletePicto": ("backspace-outline", NAVY), "Deruv/MyCart/emptyCart": ("cart-outline", GREY),
    "Deruv/MyQRCodes/actionButton": ("dots-horizontal-circle-outline", BLUE),
    "Deruv/MyQRCodes/qrcodeError": ("qrcode-remove", RED),
    "Events/lessEvents": ("chevron-up-circle-outline", BLUE), "Events/moreEvents": ("chevron-down-circle-outline", BLUE),
    "Help/howtobet_match1": ("soccer-field", GREEN), "Help/howtobet_match2": ("whistle-outline", NAVY),
    "Help/howtobet_match3": ("trophy-outline", GOLD), "Help/tombrasports_bets": ("view-grid-outline", BLUE),
    "Home/Adverts/boostedOddArrow": ("arrow-top-right-thick", GREEN), "Home/Adverts/placeholder": ("image-outline", GREY),
    "Match/classement": ("format-list-numbered", NAVY), "Match/compo": ("account-group-outline", NAVY),
    "Match/forum": ("forum-outline", NAVY), "Match/infos": ("information-outline", NAVY),
    "Match/paris": ("cash-multiple", NAVY), "Match/stats": ("chart-bar", NAVY), "Match/tooltip": ("information", BLUE),
    "Navigation/burgerMenu": ("menu", "#FFFFFF"), "Navigation/closeMenu": ("close", NAVY),
    "Navigation/Contact/aide": ("help-circle-outline", BLUE), "Navigation/Contact/mail": ("email-outline", BLUE),
    "Navigation/Contact/phone": ("phone-outline", BLUE), "Navigation/horizontalChevron": ("chevron-right", GREY),
    "Navigation/chevronUp": ("chevron-up", BLUE),
    "Navigation/Section/forum": ("forum-outline", BLUE), "Navigation/Section/help": ("lifebuoy", BLUE),
    "Navigation/Section/kow": ("crown-outline", BLUE), "Navigation/Section/legalAndRules": ("scale-balance", BLUE),
    "Navigation/Section/map": ("map-marker-outline", BLUE), "Navigation/Section/promos": ("tag-outline", BLUE),
    "Navigation/Section/scan": ("barcode-scan", BLUE), "Navigation/Section/settings": ("cog-outline", BLUE),
    "Navigation/MenuAction/contact": ("message-text-outline", BLUE), "Navigation/MenuAction/facebook": ("facebook", BLUE),
    "Navigation/MenuAction/twitter": ("twitter", BLUE),
    "Onboarding/home": ("home-outline", "#FFFFFF"), "Onboarding/livescorels": ("scoreboard-outline", "#FFFFFF"),
    "Onboarding/livescorepac": ("timer-outline", "#FFFFFF"), "Onboarding/qrcode": ("qrcode-scan", "#FFFFFF"),
    "Onboarding/tombrasport": ("view-grid-plus-outline", "#FFFFFF"),
    "PointOfSale/pin_selected": ("map-marker", GREEN), "PointOfSale/pin_unselected": ("map-marker", BLUE),
    "PointOfSale/Details/close": ("close", NAVY), "PointOfSale/Details/itineraire": ("directions", BLUE),
    "PointOfSale/geoloc": ("crosshairs-gps", BLUE), "PointOfSale/reload": ("refresh", BLUE),
    "Promos/errorPlaceholder": ("image-broken-variant", GREY), "Promos/filter_all": ("view-grid-outline", NAVY),
    "Promos/filter_news": ("newspaper-variant-outline", NAVY), "Promos/filter_offers": ("gift-outline", NAVY),
    "Promos/filter_partners": ("handshake-outline", NAVY), "Promos/filter_products": ("shopping-outline", NAVY),
    "Scan/PictoCanceled": ("close-octagon-outline", RED), "Scan/cameraIcon": ("camera-outline", BLUE),
    "Scan/targetShape": ("scan-helper", "#FFFFFF"),
    "Sports/Filter/filterIcon": ("filter-variant", NAVY), "Sports/Filter/radioNormal": ("radiobox-blank", GREY),
    "Sports/Filter/radioSelected": ("radiobox-marked", BLUE),
    "TabBarIcons/BoostedOdds/default": ("lightning-bolt-outline", GREY), "TabBarIcons/BoostedOdds/selected": ("lightning-bolt", GREEN),
    "TabBarIcons/Home/default": ("home-outline", GREY), "TabBarIcons/Home/selected": ("home", GREEN),
    "TabBarIcons/OpenBets/default": ("ticket-outline", GREY), "TabBarIcons/OpenBets/selected": ("ticket", GREEN),
    "TabBarIcons/Sports/default": ("soccer", GREY), "TabBarIcons/Sports/selected": ("soccer", GREEN),
    "TabBarIcons/TombraSports/default": ("view-grid-outline", GREY), "TabBarIcons/TombraSports/selected": ("view-grid", GREEN),
    "TombraSports/filters/calendarSelected": ("calendar", BLUE), "TombraSports/filters/calendarUnselected": ("calendar-outline", GREY),
    "TombraSports/filters/checkboxOff": ("checkbox-blank-outline", GREY), "TombraSports/filters/checkboxOn": ("checkbox-marked", BLUE),
    "TombraSports/filters/cupSelected": ("trophy", BLUE), "TombraSports/filters/cupUnselected": ("trophy-outline", GREY),
    "TombraSports/filters/starSelected": ("star", BLUE), "TombraSports/filters/starUnselected": ("star-outline", GREY),
    "TombraSports/filters/calendarLeftButton": ("chevron-left", BLUE), "TombraSports/filters/delete": ("close-circle-outline", GREY),
    "TombraSports/grid/duplicate": ("content-copy", BLUE), "TombraSports/grid/gambling": ("dice-multiple-outline", BLUE),
    "TombraSports/grid/help": ("help-circle-outline", BLUE), "TombraSports/grid/remove": ("eraser", BLUE),
    "TombraSports/grid/secured": ("shield-check-outline", BLUE), "TombraSports/grid/selectedOutcome": ("check-circle", GREEN),
    "TombraSports/grid/weighted": ("scale-balance", BLUE), "TombraSports/grid/more": ("plus-circle-outline", BLUE),
    "TombraSports/grid/refresh": ("refresh", BLUE), "TombraSports/grid/stats": ("chart-box-outline", BLUE),
    "TombraSports/search": ("magnify", GREY), "TombraSports/sports/tombra_3": ("soccer", NAVY),
    "favoriteEmptyLogo": ("star-circle-outline", GREY),
}

# Drawn artwork: name -> svg text
def gradient(name, top, bottom, w=375, h=200):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#g)"/></svg>')


def banner(text, fill, color="#FFFFFF", w=240, h=48, family="Velmora"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'<path d="M12 0H{w}L{w - 12} {h}H0Z" fill="{fill}"/>'
            f'<text x="{w / 2}" y="{h * 0.68}" text-anchor="middle" font-family="{family}" font-weight="900" '
            f'font-style="italic" font-size="{h * 0.5}" fill="{color}">{text}</text></svg>')


def logo(lines, color, w=200, h=80):
    size = h * (0.42 if len(lines) == 1 else 0.36)
    rows = "".join(f'<text x="{w / 2}" y="{h * (0.62 if len(lines) == 1 else 0.45 + 0.42 * i)}" '
                   f'text-anchor="middle" font-family="Velmora" font-weight="900" font-style="italic" '
                   f'font-size="{size}" fill="{color}">{line}</text>' for i, line in enumerate(lines))
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">{rows}</svg>'


def paper_side(mirrored):
    # A perforated edge that repeats down the ticket, every 10 points.
    d = "M0 0H12L16 5L12 10L16 15L12 20H0Z" if mirrored else "M16 0V20H4L0 15L4 10L0 5L4 0Z"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 20" width="16" height="20">'
            f'<path d="{d}" fill="{PAPER}"/></svg>')


def paper_grain(size=32):
    # A seamless tile: the paper's colour with a few faint fibres.
    fibres = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="1" fill="#0A1B3D" fill-opacity="0.04"/>'
                     for x, y, w in ((3, 5, 7), (18, 11, 9), (8, 20, 6), (22, 27, 8), (1, 29, 4)))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size} {size}" width="{size}" height="{size}">'
            f'<rect width="{size}" height="{size}" fill="{PAPER}"/>{fibres}</svg>')


def code_picture(modules=18, seed=2718):
    # A code picture of our own in the ticket scan's symbology: the solid left and bottom edges,
    # the dotted top and right ones, and seeded modules inside, with a quiet zone around.
    state = seed
    rows = []
    for y in range(modules):
        for x in range(modules):
            if x == 0 or y == modules - 1:
                dark = True
            elif y == 0:
                dark = x % 2 == 0
            elif x == modules - 1:
                dark = y % 2 == 1
            else:
                state = (state * 1103515245 + 12345) % 2147483648
                dark = (state >> 16) % 2 == 0
            if dark:
                rows.append(f'<rect x="{x + 1}" y="{y + 1}" width="1" height="1"/>')
    side = modules + 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {side} {side}" width="{side * 4}" height="{side * 4}" '
            f'shape-rendering="crispEdges"><rect width="{side}" height="{side}" fill="#FFFFFF"/>'
            f'<g fill="#0A1B3D">{"".join(rows)}</g></svg>')


PAPER = "#FAF7F0"

DRAWN = {
    "BetShare/backgroundInProgress": gradient("", "#1553D6", "#0A1B3D"),
    "BetShare/backgroundLost": gradient("", "#4B5A7A", "#0A1B3D"),
    "BetShare/backgroundWinHigh": gradient("", "#F7D774", "#C9971C"),
    "BetShare/backgroundWinLow": gradient("", "#21D07A", "#0FA85C"),
    "BetShare/backgroundWinMedium": gradient("", "#21D07A", "#1553D6"),
    "BetShare/paper": paper_grain(),
    "BetShare/paperLeftSide": paper_side(False),
    "BetShare/paperRightSide": paper_side(True),
    "BetShare/qrCode": code_picture(),
    "BetShare/titleInProgress": banner("EN COURS", BLUE),
    "BetShare/titleLost": banner("PERDU", "#4B5A7A"),
    "BetShare/titleWin": banner("GAGNÉ !", GREEN, NAVY),
    "BetShare/titleWinHigh": banner("GROS GAIN !", GOLD, NAVY),
    "CombiBoost/Logo": banner("COMBI BOOST", ORANGE, w=200, h=36),
    "CombiBoost/cartLogo": banner("COMBI BOOST", ORANGE, w=140, h=28),
    "BoostedOdds/logoBrandCoteboosteeLight": banner("COTE BOOSTÉE", GREEN, NAVY, w=200, h=36),
    "Common/Icons/age": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" width="24" height="24">'
                         '<circle cx="12" cy="12" r="11" fill="none" stroke="#E02B3C" stroke-width="2"/>'
                         '<text x="12" y="16" text-anchor="middle" font-family="Montserrat" font-weight="700" '
                         'font-size="9" fill="#E02B3C">18+</text></svg>'),
    "Deruv/MyQRCodes/cardPath": ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 200" width="320" height="200">'
                                 '<path d="M12 0H308A12 12 0 0 1 320 12V88A12 12 0 0 0 320 112V188A12 12 0 0 1 308 200H12'
                                 'A12 12 0 0 1 0 188V112A12 12 0 0 0 0 88V12A12 12 0 0 1 12 0Z" fill="#FFFFFF"/></svg>'),
    "Logos/qsznta": logo(["QUORVA SPORT"], "#FFFFFF"),
    "Logos/qsznta2lines": logo(["QUORVA", "SPORT"], "#FFFFFF"),
    "Logos/qszntaBlue": logo(["QUORVA SPORT"], BLUE),
    "TombraSports/tombrasportslogo": logo(["TOMBRA", "SPORTS"], GREEN),
    "background": gradient("", "#0A2A6B", "#041233"),
}

SPORTS = {
    "allfilter": "trophy-outline", "100": "soccer", "600": "tennis", "700": "baseball",
    "1100": "basketball", "1200": "rugby", "1250": "rugby", "1900": "handball",
    "2100": "hockey-puck", "5000": "volleyball", "364700": "table-tennis",
    "433100": "badminton", "601600": "football", "964500": "boxing-glove",
}

FLAGS = {"france": "fr", "fr": "fr", "gb": "gb", "en": "gb-eng", "es": "es", "de": "de", "it": "it",
         "pt": "pt", "be": "be", "nl": "nl", "ch": "ch", "us": "us", "br": "br", "ar": "ar",
         "europe": "eu", "eu": "eu", "ma": "ma", "dz": "dz", "tn": "tn", "sn": "sn", "ci": "ci",
         "jp": "jp", "world": "un"}


def icon(mdi_dir, name, fill, size=24):
    text = (mdi_dir / "svg" / f"{name}.svg").read_text()
    path = re.search(r'<path d="([^"]+)"', text).group(1)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" width="{size}" height="{size}">'
            f'<path fill="{fill}" d="{path}"/></svg>')


def write(root, name, svg):
    target = root / f"{name}.svg"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(svg + "\n")


def main():
    mdi, flags, resources = (pathlib.Path(a) for a in sys.argv[1:4])
    images = resources / "Images"
    for name, (mdi_name, fill) in ICONS.items():
        write(images, name, icon(mdi, mdi_name, fill))
        if name in DARK_VARIANTS:
            write(images, f"{name}~dark", icon(mdi, mdi_name, DARK_INK))
    for name, svg in DRAWN.items():
        write(images, name, svg)
    ds = resources / "designsystem" / "Images"
    for sport, mdi_name in SPORTS.items():
        write(ds, f"Sport/ico_{sport}_128", icon(mdi, mdi_name, NAVY, 128))
        write(ds, f"Sport/ico_{sport}_128~dark", icon(mdi, mdi_name, DARK_INK, 128))
    for code, file in FLAGS.items():
        write(ds, f"Flag/{code}", (flags / "flags" / "4x3" / f"{file}.svg").read_text().strip())


if __name__ == "__main__":
    main()
