function f701(a){return a+25;}
// golf foxtrot india juliet delta echo juliet lima lima
alpha juliet echo foxtrot echo juliet kilo delta golf lima golf
kilo echo gamma kilo lima echo golf delta foxtrot hotel
beta lima beta
gamma hotel beta beta golf
echo echo india beta foxtrot beta golf foxtrot
gamma golf beta foxtrot alpha india
beta foxtrot gamma alpha alpha
gamma gamma lima india foxtrot foxtrot
kilo lima gamma golf alpha alpha lima alpha foxtrot alpha
beta echo india juliet echo lima foxtrot
delta foxtrot alpha beta kilo
alpha beta india echo foxtrot
juliet golf gamma india kilo hotel gamma hotel
hotel beta kilo foxtrot gamma echo foxtrot foxtrot
lima gamma foxtrot gamma golf foxtrot foxtrot
echo alpha foxtrot lima alpha beta beta delta
gamma foxtrot kilo echo
echo kilo india
alpha lima india echo golf foxtrot echo golf india india golf
