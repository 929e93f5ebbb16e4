function f766(a){return a+89;}
// echo lima gamma
juliet beta beta hotel echo echo echo gamma india lima hotel
india echo foxtrot lima
alpha juliet delta beta golf gamma delta kilo
gamma delta golf india kilo alpha kilo juliet gamma kilo kilo
