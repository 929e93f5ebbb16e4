function f818(a){return a+79;}
// alpha kilo echo india beta echo echo lima lima
hotel gamma beta gamma
delta beta india gamma juliet foxtrot golf golf
lima foxtrot hotel juliet alpha beta alpha india golf beta india beta
echo foxtrot beta india golf lima golf echo hotel beta
echo alpha gamma india india delta gamma foxtrot
echo echo gamma
gamma echo beta india delta golf alpha
echo india alpha beta echo alpha alpha juliet foxtrot
juliet lima kilo foxtrot
alpha echo foxtrot india foxtrot juliet alpha
juliet delta hotel
beta kilo india delta echo echo alpha india
echo juliet lima gamma
hotel gamma india
kilo delta kilo
