/*
 * Looks up the Spanish wording of a fixed set of English texts, with the English text itself as
 * the key. tableOf picks the table for a language, and both public functions start from it:
 * phoneText turns one text into its translation or gives it back as it came, and phoneTranslations
 * copies out the whole table. The table is const once static initialization has filled it, so
 * lookups take no lock. The header's template looks a text up here before it puts the values in,
 * so keys and translations both carry their "{}" unfilled.
 */
#include "host/java/PhoneText.h"

#include <map>

namespace host {
namespace {

using Table = std::map<std::string_view, std::string_view>;

// Keys are compared whole, so a letter, a full stop or a "{}" changed in the calling code's
// English must change here too, or that text quietly stays English. Literals on neighbouring lines
// join into one key, including the space that ends the first. A translation needs as many "{}" as
// its key: with one too many, fmt throws for want of a value, and with one too few, a value is
// dropped unseen. If a key is entered twice, the map keeps the first. Views suffice because
// literals last as long as the program.
const Table kSpanish = {
    // Any dialog.
    {"OK", "Aceptar"},
    {"Cancel", "Cancelar"},
    {"Close", "Cerrar"},
    {"Send", "Enviar"},
    // The browser, the offer wall and the web view.
    {"On a phone, this page would open now in the browser, or in the app that it belongs to, and the game would wait "
     "behind it.",
     "En un teléfono, esta página se abriría ahora en el navegador, o en la aplicación a la que pertenece, y el juego "
     "esperaría detrás."},
    {"Back to the game", "Volver al juego"},
    {"Offers", "Ofertas"},
    {"On a phone, the browser would open a wall of offers here. One pays {} gems.",
     "En un teléfono, el navegador abriría aquí un muro de ofertas. Cada una paga {} gemas."},
    {"Complete an offer", "Completar una oferta"},
    {"Web view", "Vista web"},
    // The mail composer, whose fields are named as in the link.
    {"New message", "Mensaje nuevo"},
    {"Discard", "Descartar"},
    {"To", "Para"},
    {"Cc", "Cc"},
    {"Bcc", "Cco"},
    {"Subject", "Asunto"},
    {"Body", "Mensaje"},
    // The phone's questions.
    {"Allow Lumiq to send you notifications?", "¿Permitir que Lumiq te envíe notificaciones?"},
    {"Don't allow", "No permitir"},
    {"Allow", "Permitir"},
    {"Quit Lumiq?", "¿Salir de Lumiq?"},
    {"Your matches will be here when you come back.", "Tus parejas seguirán aquí cuando vuelvas."},
    {"Stay", "Quedarme"},
    {"Quit", "Salir"},
    {"Your privacy", "Tu privacidad"},
    {"Privacy preferences", "Preferencias de privacidad"},
    {"May Lumiq and its partners use data from this phone to choose ads and to learn how the game is played?",
     "¿Pueden Lumiq y sus socios usar datos de este teléfono para elegir anuncios y para saber cómo se juega?"},
    {"Disagree", "No acepto"},
    {"Agree", "Acepto"},
    {"Choose an account", "Elige una cuenta"},
    {"to continue to Lumiq with {}", "para continuar en Lumiq con {}"},
    // The store's sheet, the surveys and the ads.
    {"{} for {}", "{} por {}"},
    {"This is a pretend store: no money is taken.", "Esta tienda es de mentira: no se cobra nada."},
    {"Pay", "Pagar"},
    // The products as the store lists them: the developer gives a listing in each language.
    {"{} gems", "{} gemas"},
    {"{} messages", "{} mensajes"},
    {"Premium match", "Match premium"},
    {"Date night pass", "Pase de cita"},
    {"The Real Deal pass", "Pase The Real Deal"},
    {"Surveys", "Encuestas"},
    {"On a phone, a wall of surveys would open here. One pays {} gems.",
     "En un teléfono, aquí se abriría un muro de encuestas. Cada una paga {} gemas."},
    {"Take a survey", "Hacer una encuesta"},
    {"Advertisement", "Anuncio"},
    {"An ad plays here. Your reward is ready in {} s.",
     "Aquí se reproduce un anuncio. Tu recompensa estará lista en {} s."},
    {"An ad plays here. It ends in {} s.", "Aquí se reproduce un anuncio. Termina en {} s."},
    {"The ad is over. Close it to collect your reward.",
     "El anuncio ha terminado. Ciérralo para recoger tu recompensa."},
    {"The ad is over.", "El anuncio ha terminado."},
    // The support screens.
    {"Help Centre", "Centro de ayuda"},
    {"How can we help? Search the answers to what players ask most, or write to us.",
     "¿Cómo podemos ayudarte? Busca las respuestas a lo que más preguntan los jugadores, o escríbenos."},
    {"Contact Us", "Contáctanos"},
    {"Subject: {}", "Asunto: {}"},
    {"Your email: {}", "Tu correo: {}"},
    {"Sent with your message: {} details of your game and phone.",
     "Se envían con tu mensaje: {} datos de tu juego y de tu teléfono."},
    {"How can we help?", "¿Cómo podemos ayudarte?"},
    {"Tell us what happened, and what you were doing just before.",
     "Cuéntanos qué ha pasado y qué estabas haciendo justo antes."},
    {"Request sent", "Solicitud enviada"},
    {"Thank you! We will answer you here, in the help centre.",
     "¡Gracias! Te responderemos aquí, en el centro de ayuda."},
    {"Thank you! We will answer you at {}.", "¡Gracias! Te responderemos en {}."},
    // The web shop's pages.
    {"There is no such page on the Lumiq web shop.", "No existe esa página en la tienda web de Lumiq."},
    {"We could not find your game. Open the web shop from the game, and we will know you.",
     "No encontramos tu partida. Abre la tienda web desde el juego y sabremos quién eres."},
    {"You have claimed today's free gems. Another gift waits for you tomorrow.",
     "Ya has recogido las gemas gratis de hoy. Mañana te espera otro regalo."},
    {"Your daily gift of {} gems is ready.", "Tu regalo diario de {} gemas está listo."},
    {"Claim {} free gems", "Recoger {} gemas gratis"},
    {"More gems for your money than in the app:", "Más gemas por tu dinero que en la aplicación:"},
    {"{} gems for {}", "{} gemas por {}"},
    {"Your basket is empty.", "Tu cesta está vacía."},
    {"In your basket: {} gems, for {}.", "En tu cesta: {} gemas, por {}."},
    {"Pay {}", "Pagar {}"},
    {"You have claimed today's free gems already.", "Ya has recogido las gemas gratis de hoy."},
    {"Your {} free gems are on their way to your game.", "Tus {} gemas gratis van de camino a tu juego."},
    {"That package is no longer for sale.", "Ese paquete ya no está a la venta."},
    {"Thank you! {} gems are on their way to your game.", "¡Gracias! {} gemas van de camino a tu juego."},
};

// Only the exact code "es" matches: "ES" or "es-MX" gives null, which the callers take as having
// no translations. A further language needs its own table and a case here.
const Table* tableOf(std::string_view language) {
    return language == "es" ? &kSpanish : nullptr;
}

}  // namespace

// For example, the template call phoneText("es", "{} gems", 50) arrives here with "{} gems", gets
// "{} gemas" back and formats it to "50 gemas". With "en" there is no table, so the same call ends
// as "50 gems".
std::string phoneText(std::string_view language, std::string_view english) {
    if (const Table* table = tableOf(language)) {
        // A text without an entry falls through to the same return as a language without a table,
        // so a caller cannot tell the two apart.
        if (const auto found = table->find(english); found != table->end()) return std::string(found->second);
    }
    return std::string(english);
}

// The pairs come in the byte order of their English texts, since the map sorts them, and not in
// the order written above. A language without a table gives an empty vector. Entries that read the
// same in both languages, such as "Cc", are included.
std::vector<std::pair<std::string_view, std::string_view>> phoneTranslations(std::string_view language) {
    std::vector<std::pair<std::string_view, std::string_view>> translations;
    if (const Table* table = tableOf(language)) translations.assign(table->begin(), table->end());
    return translations;
}

}  // namespace host
