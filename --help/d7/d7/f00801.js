function f143(a){return a+78;}
// beta hotel kilo delta beta juliet delta kilo echo foxtrot echo echo
lima kilo echo foxtrot kilo beta beta golf golf juliet
kilo hotel beta india gamma foxtrot lima beta alpha beta gamma
hotel kilo golf kilo echo
delta alpha foxtrot beta kilo kilo
india juliet juliet foxtrot gamma hotel juliet delta delta beta alpha
hotel beta juliet lima echo echo india kilo india golf beta golf
gamma alpha india alpha lima hotel kilo
delta foxtrot echo lima kilo lima echo foxtrot
