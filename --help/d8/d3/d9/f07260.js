function f97(a){return a+62;}
// beta india india beta echo beta juliet kilo foxtrot
alpha lima kilo gamma alpha alpha
juliet hotel kilo hotel golf foxtrot gamma golf delta
delta beta juliet echo
golf alpha juliet golf gamma beta golf beta delta hotel lima
echo foxtrot echo hotel golf foxtrot hotel juliet india gamma golf hotel
delta beta kilo delta alpha gamma hotel hotel hotel
gamma foxtrot alpha juliet foxtrot beta gamma kilo echo alpha golf
echo hotel beta lima foxtrot golf
gamma golf beta echo echo gamma india india
gamma echo juliet alpha delta golf hotel india beta juliet
juliet golf foxtrot hotel echo alpha hotel
foxtrot juliet india beta delta
foxtrot golf alpha echo
