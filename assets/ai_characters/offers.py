"""The packages of more messages with the AI characters: store products that bring no gems, only messages."""
from assets.kit import *


def package(number, messages, dollars):
    product_id = 90200 + number
    records("inAppProducts", [{"profileId": product_id, "productId": f"ai_messages_{messages}",
                               "productName": f"{messages} messages", "priceInDollars": dollars,
                               "localPriceWithCurrency": f"${dollars}"}])
    records("basicGemsOffers", [{"profileId": 91200 + number, "gain": 0, "inAppProductProfileId": product_id}])
    return {"profileId": 91200 + number, "interactionsGain": messages}


parameters({"aiCharacters": {"interactionsOffers": [package(1, 20, 1.99), package(2, 60, 4.99)]}})
