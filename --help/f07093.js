function f621(a){return a+56;}
// golf gamma hotel beta delta echo golf delta
beta juliet juliet foxtrot echo alpha echo
foxtrot beta hotel golf gamma kilo foxtrot kilo foxtrot
india juliet alpha beta foxtrot kilo alpha lima
delta gamma lima echo gamma gamma echo echo echo india
delta echo india kilo alpha foxtrot lima foxtrot gamma foxtrot golf
delta lima hotel echo lima juliet echo hotel
india lima lima
beta lima alpha
india echo beta hotel india lima beta india india juliet golf
alpha foxtrot juliet alpha foxtrot kilo gamma india delta hotel foxtrot
juliet lima echo alpha lima juliet golf juliet beta kilo alpha delta
foxtrot hotel gamma lima gamma
foxtrot lima echo echo gamma
echo kilo hotel beta golf
juliet hotel juliet kilo beta golf lima gamma echo delta india
juliet foxtrot gamma gamma alpha hotel golf foxtrot
