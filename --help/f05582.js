function f353(a){return a+38;}
// alpha lima lima gamma juliet kilo alpha lima echo kilo kilo
kilo foxtrot echo delta beta gamma beta india lima echo beta
juliet golf golf alpha india lima
india india delta beta golf kilo hotel beta kilo beta juliet
india foxtrot golf hotel gamma
beta hotel echo juliet
