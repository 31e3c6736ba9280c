"""The banks that the game asks for by name. A story's own effects, ambience and voices lie with that story."""
from assets.kit import *

MENU_MUSIC_ID = 1000
CHAT_MUSIC_ID = 1101
CLOSET_MUSIC_ID = 1201


def song(notes, beat):
    return Tune(notes, beat, ring=1.6, volume=0.05)


def effects(prefix, **tunes):
    return [effect(f"{prefix}_{name}", tune) for name, tune in tunes.items()]


TICK = Tune("A5", ring=0.06, volume=0.07)
RISE = Tune("E5 A5", ring=0.15)
FALL = Tune("E5 A4", ring=0.15)
THUD = Tune("A3+E4", ring=0.2)
FLUTTER = Tune("E5 G5 E5 G5 E5 G5", beat=0.05, ring=0.06, volume=0.07)
SPARKLE = Tune("G5 C6 E6 G6", beat=0.05, ring=0.4)
CHIME = Tune("C5 E5 G5", ring=0.5)
FANFARE = Tune("G4 C5 E5 G5 . E5 C5+G5+C6", beat=0.1, ring=0.8)
SIGH = Tune("G4 F4 Eb4 C4", beat=0.16, ring=0.6)

sound_bank("w1000_init")
sound_bank("w1000_alwaysloaded",
           stopper("stopambience"),
           stopper("stopmedia"),
           *effects("uisfx", buttonclick=TICK, swiperight=RISE, swipeleft=FALL, textsend=Tune("G5 C6", 0.05, 0.1),
                    textreceive=Tune("E6 C6", 0.06, 0.2), match=FANFARE, premiumchoice=SPARKLE, inapp=SPARKLE))
sound_bank("w1000_defaultsoundbank",
           *effects("uisfx", aspirationcollectchapter=SPARKLE, aspirationunlockmenu=FANFARE, customdate=CHIME,
                    dailycollect3=SPARKLE, giftrewardappear=RISE, giftrewardgemappear=SPARKLE, giftrewardland=THUD,
                    giftrewardopen=CHIME, lovepointscollect=CHIME),
           *effects("mussfx", randompluck=Tune("D5+A5", ring=0.7)))
sound_bank("w1000_loadingscreen", effect("w1000_loadingscreen", Tune("F4 A4 C5 E5 . F4+C5+G5", 0.14, 1.2, 0.08)))

download_item(MENU_MUSIC_ID, sound_bank("w1000_menumusic", music(song(
    "F3+A4 C4 E4 . G4 . E4 . E3+G4 B3 D4 . . C5 B4 . D3+F4 A3 C4 . E4 . A4 . C3+E4 G3 B3 . D4 . . .", 0.5))))
download_item(CLOSET_MUSIC_ID, sound_bank("w1201_closet01", music(song(
    "D3+F4 . A4 C5 . A4 G3+B4 . D5 . B4 G4 C3+E4 . G4 B4 . G4 A3+C#5 . E5 . . .", 0.34),
    closetmusicversion="w1201_closet01", zone="closet")))
download_item(CHAT_MUSIC_ID, sound_bank("w1101_chat01", music(song("A3+E4 . . C5 . B4 F3+C4 . . A4 . . C3+G4 . . E4 . G4 G3+D4 . . . . .", 0.55),
                                 chatmusicversion="w1101_chat01", zone="chat")))

ARCADE = "C3+C5 G4 E5 G4 A3+C5 A4 E5 . F3+A4 C5 F5 C5 G3+B4 D5 G5 ."
sound_bank("w1000_arcade",
           music(song(ARCADE, 0.36), zone="arcade"),
           music(song(ARCADE, 0.22), zone="arcade", intensity="high"),
           *effects("arcadesfx", clockticking=Tune("A5 E5 A5 E5 A5", 1, 0.06, 0.07), gamefailed=SIGH,
                    gamesuccessful=FANFARE, shufflecards=FLUTTER, stepsuccessful=CHIME))

sound_bank("w1000_fanmusic",
           music(song("G3+B4 D5 . G5 . D5 E3+B4 . G4 . C3+E5 . C5 . D3+A4 F#5", 0.38), zone="fangifts"),
           music(song("E3 . B3 . E3 . C4 .", 0.3), zone="fangifts", mood="suspense"))
sound_bank("w1000_fansfx",
           *effects("fansfx", arrowx2=RISE, blindersclose=FALL, blindersopen=RISE, cardsshuffle=FLUTTER,
                    collectfinalrewards=FANFARE, collectreward=CHIME, flipcard=TICK, jackpotbounce=THUD,
                    jackpotcollectreward=FANFARE, jackpotflipcard=SPARKLE))

sound_bank("w1000_datingshow",
           music(song("Bb3+D5 . F5 D5 G3+Bb4 . D5 . Eb3+G4 Bb4 Eb5 . F3+A4 C5 F5 .", 0.36), zone="datingshow"))

parameters({"mainMenuMusicId": MENU_MUSIC_ID})
