#!/usr/bin/python3
"""Composite a few screens from the assets, placed as the screens place them, for review.

    /usr/bin/python3 tools/assetgen/preview.py [--assets DIR] [--out DIR]

Writes build/preview_<screen>.png. Positions are design units (y up), sprites centred unless an
anchor is given.
"""
import argparse
import os

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

SPA = [("makeover_BG.png", 384, 512), ("Character_Body.png", 384, 512),
       ("makeup_Towel.png", 384, 512), ("Character_Lips.png", 384, 512), ("Eye.png", 384, 512),
       ("Eye_ball.png", 384, 512), ("Character_Eye_Bro.png", 384, 512)]
SPA += [("Pimpal.png", x, y) for x, y in ((325, 632), (355, 500), (248, 470), (278, 390), (465, 462), (359, 347))]
HAIRS = [(216, 600), (221, 603), (223, 604), (227, 605), (231, 606), (235, 608), (243, 610), (247, 611),
         (255, 615), (260, 618), (267, 616), (275, 615), (282, 614), (295, 610), (304, 601)]
HAIRS_R = [(389, 595), (399, 604), (408, 607), (413, 607), (422, 611), (429, 616), (441, 616), (450, 617),
           (453, 614), (461, 612), (470, 610), (478, 608), (481, 604), (486, 596), (492, 593)]
SPA += [("Hair.png", x, y) for x, y in HAIRS] + [("Hair.png", x, y, -1, 1) for x, y in HAIRS_R]
SPA += [("Blackhead.png", 358, 456), ("makeover_Panel.png", 384, 81), ("Next_Button.png", 737, 230),
        ("Shoap.png", 181, 90), ("Towell_Button.png", 405.99, 84.72), ("Shower_Button.png", 635.6, 86.7),
        ("level_btn_final.png", 708, 854), ("more_one_More.png", 60, 854, 1.1, 1.1)]

SPA_TOOLS = SPA[:7] + [("Eye_Close.png", 385, 515), ("Dirty_Mask.png", 358, 515),
                       ("Blackhead_Bandage_Use.png", 353, 460),
                       ("Sretch_Mask.png", 357, 550, 1, 1, 0.5), ("Green_Mask.png", 354, 506, 1, 1, 0.4)]
SPA_TOOLS += [("bubble.png", x, y, 0.9, 0.9) for x, y in ((417, 711), (357, 698), (389, 652), (451, 656),
              (319, 647), (254, 631), (354, 586), (356, 510), (352, 440), (354, 359))]
SPA_TOOLS += [("Water_Drop.png", x, y) for x, y in ((360, 633), (452, 475), (434, 397), (355, 350), (261, 429))]
SPA_TOOLS += [("Shower_Use.png", 500, 500, 1, 1, 1, (0.2, 0.8)), ("Blackhead_Bandage_Button.png", 420, 580, 1, 1, 0.35),
              ("Pimpal_Remover_Use.png", 405, 302), ("Pimpal.png", 325, 372, 1, 1, 0.6),
              ("Hair_Remover_Use_01.png", 300, 250), ("Sponge.png", 640, 700), ("Towell_Use.png", 640, 860),
              ("makeover_Panel.png", 384, 81), ("Steem_Button.png", 228, 82, 0.8, 0.8),
              ("Blackhead_Bandage_Button.png", 518, 106), ("Back_Button.png", 37, 225)]

MAKEUP = [("makeover_BG.png", 384, 512), ("Character_Body.png", 384, 512), ("makeup_hair.png", 384, 512),
          ("Eye_Brow_Use_(3).png", 355.093292, 593.911377), ("Lips_Use (2).png", 355, 393),
          ("Eye_Shadow_Use (6).png", 357.146484, 544.986511), ("Eye.png", 384, 512),
          ("Eye_Lance_Use (2).png", 357, 536), ("Eye_Lash_Use (5).png", 360.064148, 552.847595),
          ("Blush_Use (3).png", 358.119049, 440), ("coman_next_Button.png", 708, 880),
          ("level_btn_final.png", 60, 880), ("Lips_Button_use (2).png", 590, 417),
          ("makeover_Panel.png", 384, 81), ("Next_Button.png", 721.425049, 80.830727),
          ("Down_Button.png", 720, 219), ("comman_Panel.png", 712, 494.061615, 1.1, 1),
          ("Eye_Lance_Button.png", 188, 95), ("Eye_Lash_Button.png", 370, 95), ("Eye_Shadow_Button.png", 554, 95)]
YS = (686.628967, 590.88562, 491.035889, 395.292542, 299.333038)
MAKEUP += [("Panel_Lips_Button (%d).png" % (k + 1), 718.399353, y) for k, y in enumerate(YS)]
MAKEUP += [("Get_free_50.png", 718.399353, YS[k], 0.8, 0.8) for k in (1, 3)]
MAKEUP += [("more_one_More.png", 56.999359, 759.999878, 1.1, 1.1)]


def dressed(looks, worn):
    """The dress-up figure with makeup `looks` (lips, blush, shadow, lens, lash, brow) and `worn`
    items (shoes, dress, necklace, hair, net, earring, flower), on its background."""
    lips, blush, shadow, lens, lash, brow = looks
    shoes, dress, neck, hair, net, ear, flower = worn
    return [("dressup_bg.png", 384, 512), ("dressup_character.png", 384, 512),
         ("Lips_Use (%d).png" % lips, 391.078094, 753.627686, 0.26, 0.26),
         ("Blush_Use (%d).png" % blush, 392.050659, 768.540283, 0.28, 0.28),
         ("Eye_Shadow_Use (%d).png" % shadow, 392.050659, 799.446167, 0.28, 0.28),
         ("Eye.png", 400.047272, 787.559326, 0.29, 0.29),
         ("Eye_Lance_Use (%d).png" % lens, 392.050659, 794.475281, 0.28, 0.26),
         ("Eye_Lash_Use (%d).png" % lash, 393.023224, 799.446167, 0.28, 0.28),
         ("Eye_Brow_Use_(%d).png" % brow, 392.050659, 812.413696, 0.28, 0.28),
         ("Shoes_Use_(%d).png" % shoes, 384, 512), ("Dress_Use (%d).png" % dress, 384, 512),
         ("Necklace_Use (%d).png" % neck, 384, 512), ("Hair_Up_Use (%d).png" % hair, 384, 512),
         ("Hair_Net_Use (%d).png" % net, 384, 512), ("Earing-Use (%d).png" % ear, 384, 512),
         ("Flower_Use_(%d).png" % flower, 384, 512)]


def dressup(looks=(3, 2, 6, 2, 5, 3), worn=(9, 9, 8, 1, 1, 1, 2)):
    s = dressed(looks, worn)
    s += [("coman_next_Button.png", 708, 880), ("level_btn_final.png", 67, 880),
          ("Down_Button.png", 735, 185.651337), ("comman_Panel.png", 712, 479, 1.1, 1)]
    for k, (cat, y) in enumerate((("Dress", 778), ("Necklace", 669), ("Hair", 559), ("Earing", 449),
                                  ("Shoes", 338), ("Hair_Net", 228), ("Flower", 116))):
        s.append(("%s_Button.png" % cat, 67, y, 0.7, 0.7))
    for n, y in zip(range(1, 5), (671.716309, 526.048096, 396.157043, 277.504425)):
        s.append(("Panel_Dress_Button (%d).png" % n, 727.476562, y, 0.85, 0.85))
    s += [("Get_free_50.png", 727.476562, 526.048096, 0.8, 0.8), ("Get_free_50.png", 727.476562, 277.504425, 0.8, 0.8),
          ("more_one_More.png", 607.999084, 877.999817, 1.1, 1.1)]
    return s


TITLE = [("main_BG.png", 384, 512), ("Curtain_main_Scr.png", 384, 512), ("Tittle_01.png", 371, 762),
         ("Play.png", 545, 417), ("more_one_More.png", 546, 195, 1.1, 1.1), ("main_Character.png", 233, 317)]
LOADING = [("Portrait_BG.png", 384, 512), ("Portrait_Pic.png", 1, 465, 1, 1, 1, (0, 0.5)),
           ("Portrait_Tittle.png", 547, 735), ("Loading_screen_More_Games_Button.png", 657, 228),
           ("Play_Button.png", 657, 405)]
CHOOSER = [("level_BG.png", 384, 512), ("Curtain_Top.png", 384, 512), ("level_tittal.png", 389, 855.4),
           ("Spa.png", 187, 602), ("MakeUp.png", 563, 602), ("DeressUp.png", 378, 212),
           ("Back_Button.png", 50, 80), ("more_one_More.png", 681, 89, 1.1, 1.1)]
EXIT = CHOOSER + [("lt_Exit_trans-bg.png", 384, 512), ("Lt_exit_box.png", 368, 253),
                  ("Exit_PopUp_YES.png", 179, 77, 0.7, 0.7), ("Exit_PopUp_NO.png", 553, 77, 0.7, 0.7),
                  ("Exit_PopUp_MORE.png", 367, 77, 0.7, 0.7)]


def compose(assets, sprites, path):
    composite(assets, sprites).write_to_png(path)


def composite(assets, sprites):
    """The sprites stacked as the screens place them, on a 768 x 1024 surface."""
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, 768, 1024)
    ctx = cairo.Context(out)
    ctx.set_source_rgb(0.3, 0.3, 0.3)
    ctx.paint()
    for s in sprites:
        name, x, y = s[:3]
        sx = s[3] if len(s) > 3 else 1
        sy = s[4] if len(s) > 4 else 1
        alpha = s[5] if len(s) > 5 else 1
        ax, ay = s[6] if len(s) > 6 else (0.5, 0.5)
        img = cairo.ImageSurface.create_from_png(os.path.join(assets, name))
        w, h = img.get_width(), img.get_height()
        ctx.save()
        ctx.translate(x, 1024 - y)
        ctx.scale(sx, sy)
        ctx.translate(-ax * w, -(1 - ay) * h)
        ctx.set_source_surface(img, 0, 0)
        ctx.paint_with_alpha(alpha)
        ctx.restore()
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    screens = {"loading": LOADING, "title": TITLE, "chooser": CHOOSER, "exit": EXIT, "spa": SPA,
               "spa_tools": SPA_TOOLS, "makeup": MAKEUP, "dressup": dressup(),
               "dressup_reset": dressup((1, 11, 11, 1, 11, 10)),
               "dressup_b": dressup((7, 3, 2, 4, 8, 6), (2, 4, 3, 7, 3, 2, 6))}
    for name, sprites in screens.items():
        compose(args.assets, sprites, os.path.join(args.out, "preview_%s.png" % name))
    print("wrote %d previews to %s" % (len(screens), args.out))


if __name__ == "__main__":
    main()
