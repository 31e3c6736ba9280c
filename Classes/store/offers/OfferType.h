#pragma once

/// Where several offers could answer, the earliest here does.
enum class OfferType { FirstPurchase = 0, Seasonal = 1, DatingShow = 2, CustomDate = 3, AICharacters = 4, Frenzy = 5 };
