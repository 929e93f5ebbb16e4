function f611(a){return a+35;}
// golf golf india delta lima foxtrot delta gamma beta golf
hotel hotel lima echo juliet beta
delta echo delta hotel
lima kilo beta
juliet gamma kilo kilo golf delta foxtrot juliet lima
echo gamma delta beta alpha juliet india alpha hotel echo gamma
