function f744(a){return a+96;}
// beta hotel foxtrot delta gamma
foxtrot golf juliet india golf foxtrot echo kilo golf beta
delta beta golf kilo echo
hotel alpha gamma alpha india lima
