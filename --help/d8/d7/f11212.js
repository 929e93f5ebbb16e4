function f344(a){return a+41;}
// lima echo juliet alpha echo foxtrot foxtrot kilo beta golf beta
alpha echo kilo echo kilo india delta gamma delta beta kilo
hotel lima echo foxtrot golf india delta echo golf juliet hotel
delta india lima india india juliet foxtrot
