#pragma once

// The purpose codes (PUR_CD) the program's own rules name: fee heads, queue
// purposes and transactions share them.
inline constexpr int kNoc = 1;
inline constexpr int kReAssignment = 9;
inline constexpr int kProvisional = 15;
inline constexpr int kNewRegistration = 19;
inline constexpr int kRenewal = 20;
inline constexpr int kDuplicateRC = 29;
inline constexpr int kTransfer = 39;
inline constexpr int kConversion = 49;
inline constexpr int kAddition = 50;
inline constexpr int kTermination = 51;
inline constexpr int kChangeOfAddress = 54;
inline constexpr int kRoadTax = 58;
inline constexpr int kAdditionalTax = 59;
inline constexpr int kChoiceNumber = 60;
inline constexpr int kSurrender = 65;
inline constexpr int kRelease = 66;
inline constexpr int kDuplicateTaxCard = 72;
inline constexpr int kTransferOnDeath = 74;
inline constexpr int kSmartCard = 88;
inline constexpr int kSpecialTax = 97;
inline constexpr int kFeeless = 888;
