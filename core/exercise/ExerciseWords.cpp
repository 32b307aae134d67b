// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseWords.h"

namespace {

// German words a class knows, in UTF-8, every character in Windows-1252.
// The tasks take them in an order of their own (Exercise.cpp), so the order
// here does not matter; a new word shifts the numbers of the tasks after it.
// clang-format off
constexpr const char* kWords[] = {
    "Kuh", "Hut", "Ast", "Uhr", "Rad", "Tor", "Bär", "Öl", "Ei", "See", "Tee", "Zoo", "Hof", "Mut", "Bus", "Weg",
    "Ziel", "Baum", "Haus", "Maus", "Buch", "Tisch", "Stuhl", "Brot", "Käse", "Milch", "Apfel", "Birne", "Blume",
    "Sonne", "Mond", "Stern", "Wolke", "Regen", "Schnee", "Wind", "Wald", "Berg", "Fluss", "Meer", "Insel",
    "Strand", "Hafen", "Schiff", "Boot", "Zug", "Auto", "Fahrrad", "Straße", "Brücke", "Turm", "Burg", "Schloss",
    "König", "Königin", "Prinz", "Ritter", "Drache", "Hexe", "Zauber", "Märchen", "Katze", "Hund", "Pferd", "Vogel",
    "Fisch", "Frosch", "Igel", "Fuchs", "Hase", "Eule", "Biene", "Ameise", "Schnecke", "Spinne", "Löwe", "Tiger",
    "Affe", "Zebra", "Giraffe", "Elefant", "Schule", "Klasse", "Tafel", "Kreide", "Heft", "Stift", "Lineal",
    "Schere", "Kleber", "Pause", "Lehrer", "Lehrerin", "Schüler", "Schülerin", "Ferien", "Sommer", "Winter",
    "Herbst", "Frühling", "Januar", "Montag", "Freitag", "Woche", "Jahr", "Tag", "Nacht", "Abend", "Morgen",
    "Mittag", "Zeit", "Musik", "Lied", "Tanz", "Spiel", "Ball", "Kino", "Film", "Bild", "Farbe", "Rot", "Blau",
    "Grün", "Gelb", "Weiß", "Schwarz", "Braun", "Rosa", "Glück", "Freude", "Liebe", "Freund", "Familie", "Mutter",
    "Vater", "Bruder", "Schwester", "Oma", "Opa", "Kind", "Baby", "Name", "Brief", "Post", "Karte", "Geld", "Markt",
    "Laden", "Küche", "Bad", "Tür", "Fenster", "Dach", "Garten", "Zaun", "Wiese", "Feld", "Acker", "Bauer",
    "Kartoffel", "Gemüse", "Obst", "Suppe", "Nudel", "Pizza", "Kuchen", "Keks", "Zucker", "Salz", "Wasser", "Saft",
    "Kakao", "Kaffee", "Butter", "Honig", "Nuss", "Computer", "Daten", "Code", "Bit", "Byte", "Zahl", "Ziffer",
    "Zeichen", "Text", "Wort", "Satz", "Seite", "Netz", "Datei", "Taste", "Bildschirm", "Drucker", "Programm",
    "Rätsel", "Würfel", "Größe", "Höhe", "Fuß", "Gruß", "Spaß", "Soße", "Füße", "Ohr", "Arm", "Bein", "Hand",
    "Kopf", "Nase", "Mund", "Auge", "Zahn", "Herz", "Luft", "Feuer", "Erde", "Stein", "Sand", "Eis", "Wolf", "Ente",
    "Gans", "Schaf", "Ziege", "Esel", "Wal", "Hai", "Muschel", "Gold", "Silber", "Kalender", "Rakete", "Planet",
    "Geschenk", "Überraschung", "Kerze", "Laterne", "Mütze", "Schal", "Jacke", "Hose", "Schuh", "Ring",
    // The last tasks are the longest words that end in "==", the other cases
    // having none left: two of them, so that decoding can take them the other way round.
    "Regenbogen",
};
// clang-format on

} // namespace

// Hands out a read-only view of the table above without copying it. Both the array and the string
// literals it points to have static storage, so a caller may keep the span or a single pointer for
// the whole run and must not free either. The entries are UTF-8 bytes, so strlen is not the letter
// count: "Bär" is three letters but four bytes, since ä takes two. Windows1252Of turns such a word
// into one byte per letter, and throws for a word it cannot map, so a new entry has to stay within
// Windows-1252.
std::span<const char* const> ExerciseWords()
{
    // The span takes its length from the array type, so a new word needs no count changed
    // elsewhere. No null pointer ends the table; loops have to stop at size().
    return kWords;
}
