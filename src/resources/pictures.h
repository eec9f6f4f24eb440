// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Resource paths of the compiled-in pictures: message box icons, button pictures, window star.
#pragma once

#include <array>

// 32 x 32 message box pictures, in the order of the message box's icon indexes 0 to 8.
inline constexpr char kPicQuestion[] = ":/pictures/msg_question.svg";
inline constexpr char kPicExclamation[] = ":/pictures/msg_exclamation.svg";
inline constexpr char kPicInformation[] = ":/pictures/msg_information.svg";
inline constexpr char kPicError[] = ":/pictures/msg_error.svg";
inline constexpr char kPicCritical[] = ":/pictures/msg_critical.svg";
inline constexpr char kPicHappy[] = ":/pictures/msg_happy.svg";
inline constexpr char kPicTrash[] = ":/pictures/msg_trash.svg";
inline constexpr char kPicPrint[] = ":/pictures/msg_print.svg";
inline constexpr char kPicLightOn[] = ":/pictures/msg_lighton.svg";

inline constexpr std::array<const char*, 9> kMessagePictures{
    kPicQuestion, kPicExclamation, kPicInformation, kPicError,  kPicCritical,
    kPicHappy,    kPicTrash,       kPicPrint,       kPicLightOn};

// 16 x 16 box button pictures.
inline constexpr char kPicNewSheet[] = ":/pictures/btn_new_sheet.svg";
inline constexpr char kPicTick[] = ":/pictures/btn_tick.svg";
inline constexpr char kPicCircularArrows[] = ":/pictures/btn_circular_arrows.svg";
inline constexpr char kPicOpenFolder[] = ":/pictures/btn_open_folder.svg";

// The black five-pointed star of the window icons; it scales to any size.
inline constexpr char kPicStar[] = ":/pictures/star.svg";
