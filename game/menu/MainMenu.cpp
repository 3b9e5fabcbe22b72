/*
 * Switches menu pages by setting the active state of each object group. No current page is stored,
 * so an operation has to set whatever differs from the page it is called on. Start shows the main
 * page, PLAY and Back move between it and the options, Creditss and UnCredits open and close the
 * credits, and GOOO shows the loading text and starts the delayed scene load.
 */
#include "game/menu/MainMenu.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "engine/render/QualitySettings.hpp"

namespace lh::game {

void MainMenu::Start() {
  Playbtn->SetActive(true);
  Quitbtn->SetActive(true);
  Toggles->SetActive(false);
  LogoBtn->SetActive(true);
  BackBtn->SetActive(false);
  GOBUTTON->SetActive(false);
  Tamberlo->SetActive(false);
  QualityToggles->SetActive(false);
  LoadingText->SetActive(false);
  QualitySettings::SetQualityLevel(1);
  EnemiesToggles->SetActive(false);
  Credits->SetActive(true);
}

// LogoBtn is left alone here and in Back; only the credits page and the start of loading hide it.
void MainMenu::PLAY() {
  Quitbtn->SetActive(false);
  Playbtn->SetActive(false);
  Toggles->SetActive(true);
  BackBtn->SetActive(true);
  Logo->Play("testanim");
  GOBUTTON->SetActive(true);
  QualityToggles->SetActive(true);
  EnemiesToggles->SetActive(true);
  Credits->SetActive(false);
}

// Reverses PLAY group by group, with "testanim2" in place of "testanim".
void MainMenu::Back() {
  BackBtn->SetActive(false);
  Toggles->SetActive(false);
  Playbtn->SetActive(true);
  Quitbtn->SetActive(true);
  Logo->Play("testanim2");
  GOBUTTON->SetActive(false);
  QualityToggles->SetActive(false);
  EnemiesToggles->SetActive(false);
  Credits->SetActive(true);
}

void MainMenu::GOOO() {
  Playbtn->SetActive(false);
  Quitbtn->SetActive(false);
  Toggles->SetActive(false);
  LogoBtn->SetActive(false);
  BackBtn->SetActive(false);
  // The string must match the r.routine entry below. The wait does not hold up this method, so the
  // loading text appears while the delay runs.
  StartRoutine("WaitForLoad");
  Tamberlo->SetActive(false);
  LoadingText->SetActive(true);
  QualityToggles->SetActive(false);
  EnemiesToggles->SetActive(false);
  Credits->SetActive(false);
}

void MainMenu::Creditss() {
  Playbtn->SetActive(false);
  Quitbtn->SetActive(false);
  LogoBtn->SetActive(false);
  Tamberlo->SetActive(true);
  Credits->SetActive(false);
  CreditMenu->SetActive(true);
}

void MainMenu::UnCredits() {
  Playbtn->SetActive(true);
  Quitbtn->SetActive(true);
  LogoBtn->SetActive(true);
  Tamberlo->SetActive(false);
  // The credits entry stays hidden until the options page is left with Back.
  Credits->SetActive(false);
  CreditMenu->SetActive(false);
}

void MainMenu::Quit() {
  Log::Write("QUIT!");
  engine().Quit();
}

// As a coroutine it hands control back to the engine at co_await, so the menu keeps running until
// scene 1 is loaded.
Routine MainMenu::WaitForLoad() {
  co_await Wait(2.f);
  engine().LoadScene(1);
}

// The menu buttons reach the operations through these names, so a renamed method should keep its
// string here.
LH_REGISTER_CLASS(MainMenu) {
  r.field("Playbtn", &MainMenu::Playbtn);
  r.field("Quitbtn", &MainMenu::Quitbtn);
  r.field("Logo", &MainMenu::Logo);
  r.field("BackBtn", &MainMenu::BackBtn);
  r.field("LogoBtn", &MainMenu::LogoBtn);
  r.field("Toggles", &MainMenu::Toggles);
  r.field("GOBUTTON", &MainMenu::GOBUTTON);
  r.field("Tamberlo", &MainMenu::Tamberlo);
  r.field("LoadingText", &MainMenu::LoadingText);
  r.field("QualityToggles", &MainMenu::QualityToggles);
  r.field("EnemiesToggles", &MainMenu::EnemiesToggles);
  r.field("Credits", &MainMenu::Credits);
  r.field("CreditMenu", &MainMenu::CreditMenu);
  r.op("PLAY", &MainMenu::PLAY);
  r.op("Back", &MainMenu::Back);
  r.op("GOOO", &MainMenu::GOOO);
  r.op("Creditss", &MainMenu::Creditss);
  r.op("UnCredits", &MainMenu::UnCredits);
  r.op("Quit", &MainMenu::Quit);
  r.routine("WaitForLoad", &MainMenu::WaitForLoad);
}

}  // namespace lh::game
