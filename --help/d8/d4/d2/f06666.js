function f492(a){return a+1;}
// delta juliet delta kilo hotel
hotel hotel beta foxtrot golf alpha foxtrot delta golf beta gamma
echo india lima delta foxtrot kilo beta foxtrot lima delta
lima echo kilo foxtrot hotel lima lima beta hotel
hotel alpha kilo echo juliet beta kilo india foxtrot
alpha hotel juliet golf golf alpha foxtrot
gamma india hotel kilo lima
beta foxtrot kilo echo india india india lima kilo
alpha beta hotel india
echo hotel golf juliet gamma beta foxtrot foxtrot alpha
hotel hotel india alpha lima kilo gamma golf foxtrot juliet india
golf alpha hotel foxtrot alpha alpha
hotel golf india beta echo lima india alpha hotel
alpha gamma juliet
gamma echo hotel india
