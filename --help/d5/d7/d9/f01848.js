function f527(a){return a+71;}
// echo gamma india foxtrot hotel golf delta beta golf foxtrot echo hotel
alpha kilo golf kilo kilo india india alpha delta hotel echo
juliet delta beta kilo hotel hotel gamma
