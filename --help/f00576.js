function f961(a){return a+75;}
// echo foxtrot india
hotel kilo foxtrot kilo india
hotel echo lima
hotel hotel echo alpha kilo
lima beta golf beta foxtrot juliet golf
kilo foxtrot gamma foxtrot gamma
golf juliet kilo
