#pragma once

// Catalogue keys of the product catalogue: "k_" and the store's product id, except the
// rewarded-video entry whose key and product id are the same text.
inline constexpr char k_5ab637adb743b[] = "k_5ab637adb743b";
inline constexpr char k_5ab637d3a2052[] = "k_5ab637d3a2052";
inline constexpr char k_5ab637fa25fb7[] = "k_5ab637fa25fb7";
inline constexpr char k_5ab6381d31bd1[] = "k_5ab6381d31bd1";
inline constexpr char k_5ab6384437ae8[] = "k_5ab6384437ae8";
inline constexpr char k_5ab638690fda8[] = "k_5ab638690fda8";
inline constexpr char k_5ab635ff5a6f6[] = "k_5ab635ff5a6f6";
inline constexpr char k_5ab6364d8e62f[] = "k_5ab6364d8e62f";
inline constexpr char k_5ab6367a117ba[] = "k_5ab6367a117ba";
inline constexpr char k_5b8645b8526b9[] = "k_5b8645b8526b9";
inline constexpr char k_5ab50654c79a5[] = "k_5ab50654c79a5";
inline constexpr char REWARD_VIDEO[] = "REWARD_VIDEO";
inline constexpr char k_5dc9964a531c0[] = "k_5dc9964a531c0";
inline constexpr char k_5dc9968ef00e7[] = "k_5dc9968ef00e7";
inline constexpr char k_5dc996b36ae72[] = "k_5dc996b36ae72";
inline constexpr char k_5cf75802207dc[] = "k_5cf75802207dc";
inline constexpr char k_5fb234c515edd[] = "k_5fb234c515edd";
inline constexpr char k_5fb234feb3679[] = "k_5fb234feb3679";
inline constexpr char k_5fb2352a9858e[] = "k_5fb2352a9858e";
inline constexpr char k_5fb2355ba6f8d[] = "k_5fb2355ba6f8d";
inline constexpr char k_5fb2358286ed6[] = "k_5fb2358286ed6";
inline constexpr char k_5fb235af55bfb[] = "k_5fb235af55bfb";

// Every catalogue key, in catalogue order.
inline constexpr const char* PRODUCT_KEYS[] = {
    k_5ab637adb743b, k_5ab637d3a2052, k_5ab637fa25fb7, k_5ab6381d31bd1, k_5ab6384437ae8,
    k_5ab638690fda8, k_5ab635ff5a6f6, k_5ab6364d8e62f, k_5ab6367a117ba, k_5b8645b8526b9,
    k_5ab50654c79a5, REWARD_VIDEO,    k_5dc9964a531c0, k_5dc9968ef00e7, k_5dc996b36ae72,
    k_5cf75802207dc, k_5fb234c515edd, k_5fb234feb3679, k_5fb2352a9858e, k_5fb2355ba6f8d,
    k_5fb2358286ed6, k_5fb235af55bfb,
};

// Product-list selectors of the shop popups: the full shop list and the top panel's short one.
inline constexpr char TYPE_SHOP[] = "type_shop";
inline constexpr char TYPE_TOPPANEL[] = "type_toppanel";
