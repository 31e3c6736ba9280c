// The screens that the phone shows of its own, over the game: the browser, the web shop's page in it, the support
// form and the help centre. They speak the phone's language, which the game follows too, and fit both phones.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Settings.h"
#include "host/java/DesktopLanguage.h"
#include "host/java/DialogView.h"
#include "host/java/Dialogs.h"
#include "host/java/PhoneText.h"
#include "platform/support/SupportContext.h"
#include "platform/support/SupportController.h"
#include "store/hub/LumiqHubController.h"
#include "tests/settings/SettingsPageTest.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Each text of a screen, in English and in Spanish. The first is one line, which the screen is waited for by.
struct Words {
    const char* english;
    const char* spanish;
};

const Words kBrowser[] = {
    {"On a phone, this page would open now in the browser, or in the app that it belongs to, and the game would wait "
     "behind it.",
     "En un teléfono, esta página se abriría ahora en el navegador, o en la aplicación a la que pertenece, y el juego "
     "esperaría detrás."},
    {"Back to the game", "Volver al juego"},
};
const Words kWebShop[] = {
    {"Claim 30 free gems", "Recoger 30 gemas gratis"},
    {"Your daily gift of 30 gems is ready.\nMore gems for your money than in the app:",
     "Tu regalo diario de 30 gemas está listo.\nMás gemas por tu dinero que en la aplicación:"},
    {"260 gems for €9.99", "260 gemas por 9,99\u00a0€"},
    {"Back to the game", "Volver al juego"},
};
const Words kTicketForm[] = {
    {"Contact Us", "Contáctanos"},
    {"Subject: Lumiq support request (android)\nYour email: a@b.co\nSent with your message: 14 details of your game "
     "and "
     "phone.\n\nHow can we help?",
     "Asunto: Lumiq support request (android)\nTu correo: a@b.co\nSe envían con tu mensaje: 14 datos de tu juego y de "
     "tu "
     "teléfono.\n\n¿Cómo podemos ayudarte?"},
    {"Tell us what happened, and what you were doing just before.",
     "Cuéntanos qué ha pasado y qué estabas haciendo justo antes."},
    {"Close", "Cerrar"},
    {"Send", "Enviar"},
};
const Words kHelpCenter[] = {
    {"Help Centre", "Centro de ayuda"},
    {"How can we help? Search the answers to what players ask most, or write to us.",
     "¿Cómo podemos ayudarte? Busca las respuestas a lo que más preguntan los jugadores, o escríbenos."},
    {"Contact Us", "Contáctanos"},
    {"Close", "Cerrar"},
};
const Words kRequestSent[] = {
    {"Request sent", "Solicitud enviada"},
    {"Thank you! We will answer you at a@b.co.", "¡Gracias! Te responderemos en a@b.co."},
    {"Close", "Cerrar"},
};

/// The phone in either language, on either phone.
class PhoneScreens : public SettingsPageTest, public testing::WithParamInterface<std::tuple<Size, std::string>> {
protected:
    PhoneScreens() : SettingsPageTest(std::get<0>(GetParam())) { java.language = language(); }

    static const std::string& language() { return std::get<1>(GetParam()); }
    const char* inLanguage(const Words& words) const { return language() == "es" ? words.spanish : words.english; }

    /// What the phone's screen on top says, from its title down: the message, the box's words and the buttons.
    std::vector<std::string> shown() {
        const host::Dialog* dialog = java.dialogs().top();
        if (!dialog) return {};
        std::vector<std::string> texts{dialog->title, dialog->message};
        if (dialog->box) texts.push_back(*dialog->box);
        for (const host::Dialog::Button& button : dialog->buttons) texts.push_back(button.text);
        return texts;
    }

    void shoot(const std::string& shot) const {
        screenshot(fmt::format("phone_{}_{}{}", shot, std::get<0>(GetParam()).height > 1500 ? "tall" : "short",
                               language() == "en" ? "" : "_es"));
    }

    /// Once the screen is up, each of its texts shows in the phone's language, and none in English is left on it.
    template <std::size_t count>
    void expectScreen(const Words (&words)[count], const std::string& shot) {
        player.until(inLanguage(words[0]));
        player.wait(0.5);
        const std::vector<std::string> texts = shown();
        for (const Words& each : words) EXPECT_THAT(texts, Contains(inLanguage(each))) << shot;
        if (language() != "en") {
            for (const auto& [english, translation] : host::phoneTranslations(language())) {
                if (english != translation) {
                    EXPECT_THAT(texts, Not(Contains(std::string(english)))) << shot;
                }
            }
        }
        shoot(shot);
    }
};

TEST_P(PhoneScreens, SpeakThePhonesLanguageAndFitTheScreen) {
    start(returningPlayer().with([] { Settings::get().setString("orvalo_support_email", "a@b.co"); }));
    // The terms of service open in the browser, from the game's settings, which follow the phone's language too.
    openSettingsPage();
    EXPECT_TRUE(player.sees(language() == "en" ? "Privacy policy" : "Política de privacidad"));
    press("privacyPolicyButton");
    player.scrollTo("termsOfServiceItem");
    player.tap("termsOfServiceItem");
    expectScreen(kBrowser, "browser");
    player.tap(inLanguage(kBrowser[1]));
    player.back();
    player.untilGone("PrivacyPolicyMenu");

    // The web shop, as its button in the store opens it.
    LumiqHubController::get().openLumiqHub("shopButton");
    expectScreen(kWebShop, "web_shop");
    player.tap(inLanguage(kWebShop[3]));

    // The support form, which sends what the player wrote in it.
    press("contactButton");
    expectScreen(kTicketForm, "ticket_form");
    player.tap(host::DialogView::kBoxName);
    player.type(language() == "en" ? "My gems went missing after a restart." : "Mis gemas se perdieron al reiniciar.");
    player.wait(0.5);
    shoot("ticket_form_written");
    player.tap(inLanguage(kTicketForm[4]));
    expectScreen(kRequestSent, "request_sent");
    player.tap(inLanguage(kRequestSent[2]));
    player.untilGone(inLanguage(kRequestSent[0]));

    // The help centre, which the support library opens as well, leads to the same form.
    ASSERT_TRUE(corvane::support::SupportController::openHelpCenter(corvane::support::SupportContext(), {}));
    expectScreen(kHelpCenter, "help_center");
    player.tap(inLanguage(kHelpCenter[2]));
    player.until(inLanguage(kTicketForm[0]));
    player.tap(inLanguage(kTicketForm[3]));
    player.untilGone(inLanguage(kTicketForm[0]));
}

INSTANTIATE_TEST_SUITE_P(, PhoneScreens,
                         testing::Combine(testing::Values(Size(828, 1792), Size(750, 1334)),
                                          testing::Values(std::string("en"), std::string("es"))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).height > 1500 ? "Tall" : "Short") +
                                    (std::get<1>(info.param) == "en" ? "" : "_Spanish");
                         });

// A translation keeps the places of its English text's values, so that formatting it cannot throw or lose a value.
TEST(PhoneTexts, EveryTranslationKeepsItsTextsValues) {
    const auto places = [](std::string_view text) {
        std::size_t count = 0;
        for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++count;
        return count;
    };
    const auto spanish = host::phoneTranslations("es");
    ASSERT_THAT(spanish, Not(IsEmpty()));
    for (const auto& [english, translation] : spanish) EXPECT_EQ(places(translation), places(english)) << english;
    EXPECT_EQ(host::phoneText("es", "{} gems for {}", 260, "€9.99"), "260 gemas por €9.99");
    EXPECT_EQ(host::phoneText("de", "{} gems for {}", 260, "€9.99"), "260 gems for €9.99");
    EXPECT_EQ(host::phoneText("es", "A text of no table"), "A text of no table");
}

// On the desktop the phone is set to the desktop's language, as the locale's variables for messages give it: LC_ALL
// over LC_MESSAGES over LANG, an empty one counting as none.
TEST(PhoneLanguage, IsTheDesktopsAsTheLocalesVariablesGiveIt) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    const std::string longest(100000, 'e');
    const std::string longTerritory = "es_" + std::string(100000, 'X') + ".UTF-8";
    const Case cases[] = {
        {"", "", "", "en"},
        {"", "", "es_ES.UTF-8", "es"},
        {"", "", "es", "es"},
        {"", "", "es_MX", "es"},
        {"", "", "es.UTF-8", "es"},
        {"", "", "es@euro", "es"},
        {"", "", "ES_ES.UTF-8", "es"},
        {"", "", "en_GB.UTF-8", "en"},
        {"", "", "C", "en"},
        {"", "", "C.UTF-8", "en"},
        {"", "", "POSIX", "en"},
        // A language that the phone has no words for, as a phone offers none such.
        {"", "", "de_DE.UTF-8", "en"},
        {"", "", "xyz", "en"},
        // The order.
        {"C", "", "es_ES.UTF-8", "en"},
        {"en_US.UTF-8", "es_ES.UTF-8", "es_ES.UTF-8", "en"},
        {"es_ES.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "es"},
        {"", "es_ES.UTF-8", "en_US.UTF-8", "es"},
        {"", "C", "es_ES.UTF-8", "en"},
        {"", "", "es_ES.UTF-8:en_US.UTF-8", "es"},
        // Odd values: no language, marks only, other writings, a single letter.
        {"", "", "_ES.UTF-8", "en"},
        {"", "", ".UTF-8", "en"},
        {"", "", "@", "en"},
        {"", "", "e", "en"},
        {"", "", "es-ES", "en"},
        {"", "", " es_ES", "en"},
        {"", "", "e5_ES", "en"},
        {"", "", "../es", "en"},
        {"", "", "!?.:", "en"},
        {"", "", "español", "en"},
        {"", "", "\xc3\xa9s", "en"},
        // The longest: a name without end, and a language with a long rest.
        {"", "", longest.c_str(), "en"},
        {"", "", longTerritory.c_str(), "es"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(host::phoneLanguageOfLocale(each.lcAll, each.lcMessages, each.lang), each.language)
            << "LC_ALL=" << each.lcAll << " LC_MESSAGES=" << each.lcMessages << " LANG=" << each.lang;
    }
}

// The program reads them from its environment, where one that is missing counts as empty.
TEST(PhoneLanguage, IsReadFromTheEnvironment) {
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> kept[] = {keep("LC_ALL"), keep("LC_MESSAGES"), keep("LANG")};
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "", 1);
    ::setenv("LANG", "es_ES.UTF-8", 1);
    EXPECT_EQ(host::desktopLanguage(), "es");
    ::setenv("LC_ALL", "POSIX", 1);
    EXPECT_EQ(host::desktopLanguage(), "en");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANG");
    EXPECT_EQ(host::desktopLanguage(), "en");
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int index = 0; index < 3; ++index) {
        if (kept[index]) ::setenv(names[index], kept[index]->c_str(), 1);
    }
}

// The phone's English spells as the game's does, one way for every word: "help centre", and not "Help Center" beside
// it.
TEST(PhoneTexts, TheEnglishSpellsEachWordTheBritishWay) {
    const std::string_view american[] = {"center", "color", "favorite", "organiz", "cancele"};
    for (const auto& [english, translation] : host::phoneTranslations("es")) {
        std::string lower(english);
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const std::string_view word : american) EXPECT_EQ(lower.find(word), std::string::npos) << english;
    }
}

}  // namespace
