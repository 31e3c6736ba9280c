"""The words of the staged scene that are no part of any story."""
from assets.kit import *

translations("es", {"texts": {
    "Gift": "Regalo", "You like [NPCShortName]’s answer!": "¡Te gusta la respuesta de [NPCShortName]!",
    "Me": "Yo", "Have fun!": "¡Diviértete!", "Keep the spark going": "Que no se apague la chispa",
    "Someone is online and waiting for you.": "Alguien está en línea y te espera.",
    "Meet someone new": "Conoce a alguien", "[NPCShortName] is offline!": "¡[NPCShortName] no está en línea!",
    "[NPCFullName] will write to you soon. Why not say hello to somebody else?":
        "[NPCFullName] te escribirá pronto. ¿Por qué no saludas a alguien más?"}})
