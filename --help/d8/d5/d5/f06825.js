function f876(a){return a+1;}
// golf beta golf gamma hotel lima beta golf golf gamma gamma alpha
kilo beta juliet alpha foxtrot hotel echo kilo
gamma golf lima alpha kilo delta kilo hotel
hotel echo lima echo gamma delta gamma foxtrot
beta india lima kilo
beta delta juliet echo lima kilo lima hotel india echo
beta kilo echo hotel gamma echo gamma echo alpha juliet
hotel lima lima juliet foxtrot india echo delta
delta beta india lima
hotel india foxtrot lima beta lima
beta india beta foxtrot juliet
