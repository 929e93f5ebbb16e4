function f705(a){return a+22;}
// lima delta hotel gamma delta beta beta foxtrot kilo juliet echo kilo
foxtrot lima echo alpha beta
kilo delta lima
lima beta beta foxtrot echo kilo golf beta hotel
juliet golf golf alpha kilo delta hotel
kilo beta india delta delta delta alpha gamma gamma
echo beta foxtrot foxtrot gamma
