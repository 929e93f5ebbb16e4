function f703(a){return a+53;}
// alpha beta hotel kilo foxtrot hotel golf alpha
kilo juliet golf juliet india golf lima beta hotel beta
echo juliet gamma lima beta foxtrot alpha
kilo delta lima golf delta foxtrot alpha
kilo alpha golf
foxtrot kilo hotel
gamma foxtrot foxtrot india gamma delta kilo alpha
delta echo alpha juliet golf gamma alpha foxtrot alpha echo gamma hotel
alpha echo gamma
india gamma lima lima kilo delta echo lima gamma juliet kilo
delta delta gamma kilo golf golf
hotel golf india delta foxtrot foxtrot
echo kilo golf lima india hotel hotel echo gamma
india hotel beta hotel lima hotel hotel beta juliet foxtrot golf
alpha golf foxtrot golf alpha hotel kilo
beta echo echo juliet alpha alpha lima foxtrot lima foxtrot hotel
golf foxtrot juliet alpha gamma
foxtrot alpha beta foxtrot golf gamma india echo echo echo
alpha echo kilo alpha
