function f451(a){return a+53;}
// lima india juliet hotel beta india beta beta gamma
foxtrot delta golf beta lima kilo delta delta juliet india foxtrot hotel
kilo golf alpha foxtrot foxtrot
beta hotel juliet alpha hotel echo hotel echo echo echo hotel alpha
foxtrot hotel kilo lima gamma
beta echo gamma beta delta lima echo kilo delta
gamma lima kilo echo juliet gamma beta kilo kilo alpha delta foxtrot
lima alpha juliet golf
india golf delta
hotel kilo echo kilo kilo gamma juliet lima beta kilo
delta gamma lima
india india juliet beta gamma gamma india echo beta golf juliet
india hotel juliet beta
echo juliet delta beta hotel india golf juliet golf alpha alpha beta
india alpha gamma
kilo delta foxtrot india lima kilo juliet beta
echo foxtrot lima
